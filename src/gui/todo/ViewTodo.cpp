// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/todo/ViewTodo.h"

#include "gui/platform/Prompt.h"
#include "gui/theme/NavigationTheme.h"
#include "gui/todo/LimitedTextEdit.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace daybrook {

namespace {

// Button sizes and the left inset of the button rows, as the view has always had them.
constexpr int kWideButton = 137;
constexpr int kNarrowButton = 75;
constexpr int kButtonInset = 10;
constexpr int kNotesHeight = 80;

// Text the pane shows and text the table holds compare equal when only line ends differ.
std::string PlainLineEnds(std::string text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        plain += text[i];
    }
    return plain;
}

} // namespace

ViewTodo::ViewTodo(TodoModel& model, Theme& theme, Prompter& prompter, QWidget* parent)
    : AppView(parent), m_theme(theme), m_prompter(prompter),
      m_list(new TodoListView(model, prompter, this)), m_notes(new LimitedTextEdit(kNotesChars)),
      m_notesLabel(new QLabel(tr("Notes:")))
{
    setObjectName(QStringLiteral("todoView"));

    m_deleteCompleted =
        AddButton(tr("Delete Completed..."), tr("Delete all Todo items that are 100% completed"),
                  "deleteCompleted", "deleteCompletedTodos", &TodoListView::DeleteCompleted);
    m_moveCompleted =
        AddButton(tr("Move Completed"),
                  tr("Move Todo items to the bottom of the list if they are 100% completed"),
                  "moveCompleted", "moveCompletedTodos", &TodoListView::MoveCompleted);
    m_add = AddButton(tr("Add..."), tr("Add a new Todo"), "add", "addTodo", &TodoListView::AddTodo);
    m_edit = AddButton(tr("Edit..."), tr("Edit the selected Todo"), "edit", "editTodo",
                       &TodoListView::EditTodo);
    m_delete = AddButton(tr("Delete..."), tr("Delete the selected Todo(s)"), "delete", "deleteTodo",
                         &TodoListView::DeleteTodo);
    // The usual widths, wider where a language's text needs more.
    const auto fit = [](QPushButton* button, int width) {
        const QStyle* style = button->style();
        const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                         style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        button->setFixedWidth(std::max(width, text));
    };
    for (QPushButton* button : {m_deleteCompleted, m_moveCompleted})
        fit(button, kWideButton);
    for (QPushButton* button : {m_add, m_edit, m_delete})
        fit(button, kNarrowButton);

    auto* completedRow = new QHBoxLayout;
    completedRow->setContentsMargins(kButtonInset, 0, 0, 0);
    completedRow->addWidget(m_deleteCompleted);
    completedRow->addWidget(m_moveCompleted);
    completedRow->addStretch();
    auto* itemRow = new QHBoxLayout;
    itemRow->setContentsMargins(kButtonInset, 0, 0, 0);
    itemRow->addWidget(m_add);
    itemRow->addWidget(m_edit);
    itemRow->addWidget(m_delete);
    itemRow->addStretch();

    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setFixedHeight(kNotesHeight);
    m_notes->installEventFilter(this);
    m_notesLabel->setObjectName(QStringLiteral("notesLabel"));
    m_notesLabel->setContentsMargins(4, 0, 0, 0);
    m_notesLabel->setBuddy(m_notes);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 4);
    layout->setSpacing(8);
    layout->addLayout(completedRow);
    layout->addLayout(itemRow);
    layout->addWidget(m_list, 1);
    auto* notesArea = new QVBoxLayout;
    notesArea->setSpacing(2);
    notesArea->addWidget(m_notesLabel);
    notesArea->addWidget(m_notes);
    layout->addLayout(notesArea);

    // The keyboard lands in the list when the view takes the focus (F6 from the navigation).
    setFocusProxy(m_list);
    // After the selection's own event: showing other notes may select the previous row again
    // when its notes could not be kept.
    connect(
        m_list, &TodoListView::selectedItemChanged, this,
        [this] {
            ShowNotes();
            UpdateButtons();
        },
        Qt::QueuedConnection);
    connect(&model, &QAbstractItemModel::dataChanged, this, &ViewTodo::OnItemChanged);
    // The list has selected a row again by then.
    connect(&model, &TodoModel::reloaded, this, &ViewTodo::UpdateButtons);

    ApplyTheme();
    ShowNotes();
    UpdateButtons();
}

QPushButton* ViewTodo::AddButton(const QString& text, const QString& tip, const char* name,
                                 const char* action, void (TodoListView::*run)())
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    // The button runs the list's command at once and is enabled when the list's action is.
    connect(button, &QPushButton::clicked, m_list, run);
    QAction* command = m_list->Action(action);
    connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    button->setEnabled(command->isEnabled());
    return button;
}

void ViewTodo::ApplyTheme()
{
    // The view's background, its label and the list take the theme; the notes and the buttons
    // keep the desktop's colours.
    const NavigationTheme theme = NavigationTheme::FromTheme(m_theme);
    m_backColor = theme.backColor;
    QPalette label = m_notesLabel->palette();
    label.setColor(QPalette::WindowText, theme.textColor);
    m_notesLabel->setPalette(label);
    ApplyListColours(*m_list, theme);
    update();
}

void ViewTodo::OnActivateView(bool active)
{
    if (!active)
        KeepNotes();
}

void ViewTodo::OnItemChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    UpdateButtons();
    if (m_keeping)
        return; // the notes the pane holds went to the store
    const int selected = m_list->SelectedRow();
    if (selected >= topLeft.row() && selected <= bottomRight.row())
        ShowNotes();
}

void ViewTodo::UpdateButtons()
{
    // The buttons follow the list's actions.
    m_list->UpdateActions();
}

void ViewTodo::ShowNotes()
{
    const int selected = m_list->SelectedId();
    if (selected >= 0 && selected == m_notesId && m_notes->document()->isModified())
        return; // still the item being typed into
    const TodoModel& model = m_list->Model();
    if (!KeepNotes() && model.RowOf(m_notesId) >= 0) {
        // Stay with the item whose notes could not be saved, so the text is not lost.
        m_list->SelectRow(model.RowOf(m_notesId));
        return;
    }
    TodoItem item;
    if (model.Store().GetById(m_list->SelectedId(), item)) {
        m_notesId = item.id;
        m_notes->SetText(QString::fromStdString(item.notes));
    } else {
        m_notesId = -1;
        m_notes->SetText({});
    }
}

bool ViewTodo::KeepNotes()
{
    if (m_notesId < 0 || !m_notes->document()->isModified())
        return true;
    TodoStore& store = m_list->Model().Store();
    TodoItem item;
    if (!store.GetById(m_notesId, item))
        return true; // the item is gone
    const std::string text = m_notes->toPlainText().toStdString();
    m_keeping = true;
    const bool kept = PlainLineEnds(item.notes) == text || store.SetNotes(m_notesId, text);
    m_keeping = false;
    if (kept) {
        m_notes->document()->setModified(false);
        return true;
    }
    // The pane keeps the text, so that the user can try again.
    m_prompter.Ask(this, tr("The notes could not be saved."), tr("Error"), Prompter::Buttons::Ok,
                   Prompter::Icon::Error);
    return false;
}

void ViewTodo::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_backColor);
}

bool ViewTodo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_notes && event->type() == QEvent::FocusOut)
        KeepNotes();
    return AppView::eventFilter(watched, event);
}

} // namespace daybrook
