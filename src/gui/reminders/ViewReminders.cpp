// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ViewReminders.h"

#include "base/AppLog.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/ElidedText.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/OccurrenceCommands.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "gui/reminders/ReminderFilterModel.h"
#include "gui/reminders/ReminderListModel.h"
#include "gui/theme/NavigationTheme.h"
#include "gui/theme/ThemeColour.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"
#include "themes/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace daybrook {

namespace {

// "50 50 125 120 65 0": the last column takes the rest of the width.
constexpr int kColumnWidths[] = {50, 50, 125, 120, 65};
// The minimum section size applies to every column, so the stretched Description column keeps at
// least 15 pixels as the view narrows.
constexpr int kMinLastColumn = 15;

} // namespace

ViewReminders::ViewReminders(ReminderStore& reminders, SettingsStore& settings, Theme& theme,
                             DesktopServices& services, QWidget* parent)
    : AppView(parent), m_store(reminders), m_settings(settings), m_services(services),
      m_theme(theme), m_rows(new ReminderListModel(reminders, this)),
      m_shown(new ReminderFilterModel(*m_rows, this)),
      m_showOneTime(new QCheckBox(tr("Show One-Time Reminders"), this)),
      m_showRecurring(new QCheckBox(tr("Show Recurring Reminders"), this)),
      m_add(new QPushButton(tr("Add..."), this)), m_edit(new QPushButton(tr("Edit..."), this)),
      m_delete(new QPushButton(tr("Delete..."), this)), m_list(new QTreeView(this))
{
    setObjectName(QStringLiteral("remindersView"));
    m_showOneTime->setObjectName(QStringLiteral("showOneTime"));
    m_showOneTime->setToolTip(tr("Filter list to show/hide one-time reminders"));
    // Both filters start checked, which matches the filter model's own starting flags.
    m_showOneTime->setChecked(true);
    m_showRecurring->setObjectName(QStringLiteral("showRecurring"));
    m_showRecurring->setToolTip(tr("Filter list to show/hide recurring reminders"));
    m_showRecurring->setChecked(true);
    m_add->setObjectName(QStringLiteral("add"));
    m_add->setToolTip(tr("Add a new Reminder"));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setToolTip(tr("Edit the selected Reminder"));
    m_delete->setObjectName(QStringLiteral("delete"));
    m_delete->setToolTip(tr("Delete the selected Reminder(s)"));
    for (QPushButton* button : {m_add, m_edit, m_delete})
        button->setAutoDefault(false);

    m_list->setObjectName(QStringLiteral("list"));
    m_list->setAccessibleName(tr("Reminders"));
    // The view shows the proxy, so selected rows are proxy rows and must go through mapToSource
    // before reaching the list model.
    m_list->setModel(m_shown);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Nothing is edited in place; the Enable check box reaches the store through setData.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The view's own sorting stays off: header clicks go to SortByColumn, which keeps the
    // direction itself.
    m_list->setSortingEnabled(false);
    m_list->header()->setSectionsClickable(true);
    // No sort indicator is shown until the first header click.
    m_list->header()->setSortIndicatorShown(false);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setMinimumSectionSize(kMinLastColumn);
    ApplyColumnWidths();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    // Margins only on the left and top; the list runs to the right and bottom edges.
    layout->setContentsMargins(10, 10, 0, 0);
    layout->addWidget(m_showOneTime);
    layout->addWidget(m_showRecurring);
    layout->addLayout(buttons);
    layout->addWidget(m_list, 1);
    setAutoFillBackground(true);

    connect(m_showOneTime, &QCheckBox::clicked, this, &ViewReminders::SetShowOneTime);
    connect(m_showRecurring, &QCheckBox::clicked, this, &ViewReminders::SetShowRecurring);
    connect(m_add, &QPushButton::clicked, this, &ViewReminders::AddReminder);
    connect(m_edit, &QPushButton::clicked, this, &ViewReminders::EditSelected);
    connect(m_delete, &QPushButton::clicked, this, &ViewReminders::DeleteSelected);
    connect(m_list, &QAbstractItemView::clicked, this, &ViewReminders::OnClicked);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &ViewReminders::OnDoubleClicked);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ViewReminders::UpdateButtons);
    // Rows read again start without a selection.
    connect(m_shown, &QAbstractItemModel::modelReset, this, &ViewReminders::UpdateButtons);
    connect(m_list, &QWidget::customContextMenuRequested, this, &ViewReminders::ShowContextMenu);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &ViewReminders::SortByColumn);
    // The filter catches the Delete key on the list.
    m_list->installEventFilter(this);

    ApplyTheme();
    // The rows are read when the view is first shown: at start-up another view is current and
    // a long list would hold up the main window's first paint.
    m_rows->SetHeld(true);
    // Nothing is selected yet, so Edit and Delete start disabled.
    UpdateButtons();
}

ViewReminders::~ViewReminders() = default;

QTreeView* ViewReminders::List()
{
    // Callers get a filled list even when the view has never been shown.
    if (m_rows->IsStale())
        m_rows->Refresh();
    return m_list;
}

void ViewReminders::showEvent(QShowEvent* event)
{
    // Releasing reads the rows if they went stale while hidden, or were never read.
    m_rows->SetHeld(false);
    AppView::showEvent(event);
}

void ViewReminders::hideEvent(QHideEvent* event)
{
    // A hidden list is read again when it is shown.
    m_rows->SetHeld(true);
    AppView::hideEvent(event);
}

void ViewReminders::ApplyTheme()
{
    // The filter area wears the navigation panel's colours, as the rest of the window's frame.
    const ThemeFields& fields = m_theme.Fields();
    QPalette look = palette();
    look.setColor(QPalette::Window, ToQColor(fields.navBackColor, Qt::black));
    look.setColor(QPalette::WindowText, ToQColor(fields.navTextColor, Qt::white));
    setPalette(look);
    // The list's rows and their text wear the panel's colours too; the buttons keep the
    // desktop's own.
    for (QWidget* child : {static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_edit),
                           static_cast<QWidget*>(m_delete)})
        child->setPalette(QPalette());
    ApplyListColours(*m_list, NavigationTheme::FromTheme(m_theme));
    update();
}

void ViewReminders::Refresh()
{
    m_rows->Refresh();
}

void ViewReminders::UpdateButtons()
{
    const bool selected = m_list->selectionModel()->hasSelection();
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

std::vector<int> ViewReminders::SelectedSourceRows() const
{
    // selectedRows() gives one index per fully selected row.
    std::vector<int> shownRows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        shownRows.push_back(index.row());
    // Sorted by shown row, so the front is the topmost row in the list, not the first one clicked.
    std::sort(shownRows.begin(), shownRows.end());
    std::vector<int> rows;
    for (int row : shownRows)
        rows.push_back(m_shown->mapToSource(m_shown->index(row, 0)).row());
    return rows;
}

void ViewReminders::RunAction(ListAction action)
{
    switch (action) {
    case ListAction::Add:
        AddReminder();
        break;
    case ListAction::Edit:
        EditSelected();
        break;
    case ListAction::Delete:
        DeleteSelected();
        break;
    case ListAction::ShowOneTime:
        SetShowOneTime(!m_showOneTime->isChecked());
        break;
    case ListAction::ShowRecurring:
        SetShowRecurring(!m_showRecurring->isChecked());
        break;
    case ListAction::SkipOccurrence:
    case ListAction::MoveOccurrence: {
        const std::vector<int> rows = SelectedSourceRows();
        // Skip and Move act only when exactly one row is selected.
        if (rows.size() != 1)
            break;
        const int id = m_rows->IdAt(rows.front());
        // A reminder with no next occurrence gives an empty optional, and nothing happens.
        if (const std::optional<CalDate> day = OccurrenceCommands::NextOccurrence(m_store, id)) {
            if (action == ListAction::SkipOccurrence)
                OccurrenceCommands::Skip(this, m_services.prompter, m_store, id, *day);
            else
                OccurrenceCommands::Move(this, m_services.prompter, m_store, id, *day);
        }
        break;
    }
    }
}

void ViewReminders::AddReminder()
{
    // Id -1 opens the editor on a new reminder.
    ReminderEditorDialog::Edit(this, m_store, m_settings, m_services, -1);
}

void ViewReminders::EditSelected()
{
    // The first selected row in the list's order, not in the order of selecting.
    const std::vector<int> rows = SelectedSourceRows();
    if (!rows.empty())
        ReminderEditorDialog::Edit(this, m_store, m_settings, m_services,
                                   m_rows->IdAt(rows.front()));
}

void ViewReminders::DeleteSelected()
{
    const std::vector<int> rows = SelectedSourceRows();
    if (rows.empty())
        return;
    // One question covers every selected row.
    if (m_services.prompter.Ask(
            this, tr("Are you sure you want to delete the selected reminder(s)?"), tr("Delete?"),
            Prompter::Buttons::OkCancel, Prompter::Icon::Question) != Prompter::Answer::Ok)
        return;
    // The ids are read before the store is touched, since each Delete announces a change to the
    // list model.
    std::vector<int> ids;
    for (int row : rows)
        ids.push_back(m_rows->IdAt(row));
    for (int id : ids) {
        // A failed delete is logged, and the remaining ids are still deleted.
        if (!m_store.Delete(id))
            Log("ViewReminders::DeleteSelected()", Format("Reminder %d was not deleted", id));
    }
}

void ViewReminders::SetShowOneTime(bool show)
{
    // Needed when called from the context menu; after a click on the box it is already in this
    // state.
    m_showOneTime->setChecked(show);
    m_shown->SetShown(show, m_showRecurring->isChecked());
    // Hidden rows may take the selection with them, so the buttons are checked again.
    UpdateButtons();
}

void ViewReminders::SetShowRecurring(bool show)
{
    m_showRecurring->setChecked(show);
    m_shown->SetShown(m_showOneTime->isChecked(), show);
    UpdateButtons();
}

void ViewReminders::SortByColumn(int column)
{
    // The same column again flips the direction; a new column starts ascending. For example, Time
    // gives ascending, Time again gives descending, then Recur gives ascending.
    m_sortDescending = column == m_sortColumn ? !m_sortDescending : false;
    m_sortColumn = column;
    const Qt::SortOrder order = m_sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_list->header()->setSortIndicatorShown(true);
    m_list->header()->setSortIndicator(column, order);
    // Equal keys keep their present order, since the proxy sorts stably.
    m_shown->sort(column, order);
}

void ViewReminders::OnClicked(const QModelIndex& index)
{
    // A single click on a Display cell toggles that reminder's calendar flag in the store.
    if (index.isValid() && index.column() == ReminderListModel::kDisplayColumn)
        m_rows->ToggleDisplay(m_shown->mapToSource(index).row());
}

void ViewReminders::OnDoubleClicked(const QModelIndex& index)
{
    // A double-click on Display is not taken as a request to edit.
    if (!index.isValid() || index.column() == ReminderListModel::kDisplayColumn)
        return;
    // Opens the first selected row in the list's order.
    EditSelected();
}

std::unique_ptr<QMenu> ViewReminders::BuildContextMenu()
{
    auto menu = std::make_unique<QMenu>(tr("Reminder"));
    const bool selected = m_list->selectionModel()->hasSelection();
    // Each item calls RunAction, so the menu and other callers share one path per command.
    const auto add = [&](const QString& text, ListAction action, bool enabled) {
        QAction* item = menu->addAction(text);
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, [this, action] { RunAction(action); });
        return item;
    };
    add(tr("&Add Reminder..."), ListAction::Add, true);
    add(tr("&Edit Reminder..."), ListAction::Edit, selected);
    add(tr("&Delete Reminder..."), ListAction::Delete, selected);
    menu->addSeparator();
    // The selected repeating reminder's next occurrence.
    const std::vector<int> rows = SelectedSourceRows();
    // The optional counts as true when the reminder has a next occurrence.
    const bool repeating =
        rows.size() == 1 && OccurrenceCommands::NextOccurrence(m_store, m_rows->IdAt(rows.front()));
    add(tr("S&kip This Occurrence"), ListAction::SkipOccurrence, repeating);
    add(tr("&Move This Occurrence..."), ListAction::MoveOccurrence, repeating);
    menu->addSeparator();
    QAction* oneTime = add(tr("Show One-Time Reminders"), ListAction::ShowOneTime, true);
    // These items mirror the check boxes; choosing one flips the filter through RunAction.
    oneTime->setCheckable(true);
    oneTime->setChecked(m_showOneTime->isChecked());
    QAction* recurring = add(tr("Show Recurring Reminders"), ListAction::ShowRecurring, true);
    recurring->setCheckable(true);
    recurring->setChecked(m_showRecurring->isChecked());
    return menu;
}

void ViewReminders::ShowContextMenu(const QPoint& at)
{
    // exec blocks until the menu closes, and the unique_ptr then deletes it.
    std::unique_ptr<QMenu> menu = BuildContextMenu();
    // The position from customContextMenuRequested is in viewport coordinates, so it is mapped
    // from the viewport to the screen.
    menu->exec(m_list->viewport()->mapToGlobal(at));
}

void ViewReminders::ApplyColumnWidths()
{
    // A column is never narrower than its title needs in the language shown.
    for (int column = 0; column < ReminderListModel::kDescriptionColumn; ++column)
        m_list->setColumnWidth(
            column, std::max(kColumnWidths[column], ColumnTitleWidth(*m_list->header(), column)));
}

bool ViewReminders::eventFilter(QObject* watched, QEvent* event)
{
    // Delete on the list deletes the selection after asking, and returning true keeps the view
    // from handling the key as well.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteSelected();
        return true;
    }
    return AppView::eventFilter(watched, event);
}

void ViewReminders::resizeEvent(QResizeEvent* event)
{
    AppView::resizeEvent(event);
    // Applied after the base class has resized the view.
    ApplyColumnWidths();
}

} // namespace daybrook
