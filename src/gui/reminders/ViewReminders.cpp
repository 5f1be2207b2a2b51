#include "gui/reminders/ViewReminders.h"

#include "base/AppLog.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "platform/Text.h"
#include "reminders/AlarmScheduler.h"
#include "reminders/ReminderStore.h"
#include "themes/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace daybrook {

namespace {

constexpr int kIdRole = Qt::UserRole;
// "50 50 125 120 65 0": the last column takes the rest of the width.
constexpr int kColumnWidths[] = {50, 50, 125, 120, 65};
constexpr int kMinLastColumn = 15;

// A row with the sort keys of its reminder.
class ReminderItem : public QTreeWidgetItem {
public:
    explicit ReminderItem(const ReminderEntry& entry)
        : m_enabled(entry.enabled), m_next(entry.next.MinuteNumber()),
          m_kind(static_cast<int>(entry.kind)),
          m_time(Format("%02d%02d", entry.hour, entry.minute)), m_text(entry.text)
    {
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto& that = static_cast<const ReminderItem&>(other);
        switch (treeWidget() ? treeWidget()->sortColumn() : -1) {
        case ViewReminders::kEnableColumn:
            return m_enabled < that.m_enabled;
        case ViewReminders::kNextColumn:
            return m_next < that.m_next;
        case ViewReminders::kRecurColumn:
            return m_kind < that.m_kind;
        case ViewReminders::kTimeColumn:
            return m_time < that.m_time;
        case ViewReminders::kDescriptionColumn:
            // Byte by byte, a shorter text first when one begins the other.
            return m_text < that.m_text;
        default:
            return false; // "Display" does not sort
        }
    }

private:
    int m_enabled;
    std::int64_t m_next;
    int m_kind;
    std::string m_time;
    std::string m_text;
};

QString DisplayText(std::int32_t flags)
{
    return (flags & ReminderEntry::kShowOnCalendar) ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

ViewReminders::ViewReminders(QWidget* parent)
    : AppView(parent),
      m_showOneTime(new QCheckBox(QStringLiteral("Show One-Time Reminders"), this)),
      m_showRecurring(new QCheckBox(QStringLiteral("Show Recurring Reminders"), this)),
      m_add(new QPushButton(QStringLiteral("Add..."), this)),
      m_edit(new QPushButton(QStringLiteral("Edit..."), this)),
      m_delete(new QPushButton(QStringLiteral("Delete..."), this)), m_list(new QTreeWidget(this)),
      m_alarmTimer(new QTimer(this)), m_announceTimer(new QTimer(this)), m_announcer(this)
{
    setObjectName(QStringLiteral("remindersView"));
    m_showOneTime->setObjectName(QStringLiteral("showOneTime"));
    m_showOneTime->setToolTip(QStringLiteral("Filter list to show/hide one-time reminders"));
    m_showOneTime->setChecked(true);
    m_showRecurring->setObjectName(QStringLiteral("showRecurring"));
    m_showRecurring->setToolTip(QStringLiteral("Filter list to show/hide recurring reminders"));
    m_showRecurring->setChecked(true);
    m_add->setObjectName(QStringLiteral("add"));
    m_add->setToolTip(QStringLiteral("Add a new Reminder"));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setToolTip(QStringLiteral("Edit the selected Reminder"));
    m_delete->setObjectName(QStringLiteral("delete"));
    m_delete->setToolTip(QStringLiteral("Delete the selected Reminder(s)"));
    for (QPushButton* button : {m_add, m_edit, m_delete})
        button->setAutoDefault(false);

    m_list->setObjectName(QStringLiteral("list"));
    m_list->setColumnCount(kColumnCount);
    m_list->setHeaderLabels({QStringLiteral("Enable"), QStringLiteral("Display"),
                             QStringLiteral("Next Active Time"), QStringLiteral("Recur"),
                             QStringLiteral("Time"), QStringLiteral("Description")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setSectionsClickable(true);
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
    connect(m_list, &QTreeWidget::itemChanged, this, &ViewReminders::OnItemChanged);
    connect(m_list, &QTreeWidget::itemClicked, this, &ViewReminders::OnItemClicked);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &ViewReminders::OnItemDoubleClicked);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &ViewReminders::UpdateButtons);
    connect(m_list, &QWidget::customContextMenuRequested, this, &ViewReminders::ShowContextMenu);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &ViewReminders::SortByColumn);
    m_list->installEventFilter(this);

    m_alarmTimer->setObjectName(QStringLiteral("alarmTimer"));
    m_alarmTimer->setSingleShot(true);
    m_alarmTimer->setTimerType(Qt::PreciseTimer);
    connect(m_alarmTimer, &QTimer::timeout, this, &ViewReminders::OnAlarmTimer);
    m_announceTimer->setObjectName(QStringLiteral("announceTimer"));
    m_announceTimer->setSingleShot(true);
    m_announceTimer->setTimerType(Qt::PreciseTimer);
    connect(m_announceTimer, &QTimer::timeout, this, &ViewReminders::OnAnnounceTimer);

    ApplyTheme();
    // The rows are filled when the view is first shown: at start-up another view is current
    // and a long list would hold up the main window's first paint.
    m_stale = true;
}

ViewReminders::~ViewReminders() = default;

QTreeWidget* ViewReminders::List()
{
    if (m_stale)
        Refresh();
    return m_list;
}

void ViewReminders::showEvent(QShowEvent* event)
{
    if (m_stale)
        Refresh();
    AppView::showEvent(event);
}

void ViewReminders::SetTrayIcon(TrayIcon* tray)
{
    m_announcer.SetTrayIcon(tray);
}

void ViewReminders::SetMessageTarget(QObject* target)
{
    m_target = target;
    m_announcer.SetMessageTarget(target);
}

QObject* ViewReminders::MessageTarget()
{
    return m_target ? m_target.data() : window();
}

void ViewReminders::PostChanged()
{
    PostAppMessage(MessageTarget(), msg::kDataChanged);
}

void ViewReminders::OnAppMessage(int message, qintptr wParam)
{
    switch (message) {
    case msg::kTimer:
        if (wParam == kAlarmTimerId)
            OnAlarmTimer();
        break;
    case msg::kDataChanged:
        // A hidden list is rebuilt when it is shown again.
        if (isVisible())
            Refresh();
        else
            m_stale = true;
        break;
    default:
        break;
    }
}

void ViewReminders::ApplyTheme()
{
    if (!Theme::Exists())
        return;
    // The filter area wears the navigation panel's colours, as the rest of the window's frame.
    const ThemeFields& fields = Theme::Instance().Fields();
    const auto color = [](std::uint32_t value, const QColor& fallback) {
        if (value == 0xFFFFFFFFu)
            return fallback;
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    };
    QPalette look = palette();
    look.setColor(QPalette::Window, color(fields.navBackColor, Qt::black));
    look.setColor(QPalette::WindowText, color(fields.navTextColor, Qt::white));
    setPalette(look);
    // The list and the buttons keep the desktop's own colours.
    for (QWidget* child : {static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_add),
                           static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_delete)})
        child->setPalette(QPalette());
    update();
}

void ViewReminders::Refresh()
{
    m_stale = false;
    m_filling = true;
    m_list->clear();
    std::vector<ReminderEntry> entries;
    ReminderStore::Instance().BuildPending(entries, false, false);
    const CalDateTime now = CalDateTime::Now();
    for (const ReminderEntry& entry : entries) {
        const bool once = entry.kind == RecurKind::Once;
        if ((once && !m_showOneTime->isChecked()) || (!once && !m_showRecurring->isChecked()))
            continue;
        auto* item = new ReminderItem(entry);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(kEnableColumn, entry.enabled ? Qt::Checked : Qt::Unchecked);
        item->setText(kDisplayColumn, DisplayText(entry.flags));
        item->setText(kNextColumn, QString::fromStdString(entry.NextActiveText(now)));
        item->setText(kRecurColumn, QString::fromStdString(entry.RecurrenceText()));
        item->setText(kTimeColumn, QString::fromStdString(entry.TimeText()));
        item->setText(kDescriptionColumn, QString::fromStdString(entry.text));
        item->setData(kEnableColumn, kIdRole, entry.id);
        m_list->addTopLevelItem(item);
    }
    m_filling = false;
    if (m_sortColumn >= 0)
        m_list->sortItems(m_sortColumn,
                          m_sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    UpdateButtons();
}

void ViewReminders::UpdateButtons()
{
    const bool selected = !m_list->selectedItems().isEmpty();
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

void ViewReminders::RunCommand(int command)
{
    switch (command) {
    case kAdd:
        AddReminder();
        break;
    case kEdit:
        EditSelected();
        break;
    case kDelete:
        DeleteSelected();
        break;
    case kShowOneTime:
        SetShowOneTime(!m_showOneTime->isChecked());
        break;
    case kShowRecurring:
        SetShowRecurring(!m_showRecurring->isChecked());
        break;
    default:
        break;
    }
}

void ViewReminders::AddReminder()
{
    ReminderEditorDialog::Edit(this, -1, MessageTarget());
}

void ViewReminders::EditSelected()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // The first selected row in the list's order, not in the order of selecting.
    QTreeWidgetItem* first = selected.front();
    for (QTreeWidgetItem* item : selected) {
        if (m_list->indexOfTopLevelItem(item) < m_list->indexOfTopLevelItem(first))
            first = item;
    }
    ReminderEditorDialog::Edit(this, first->data(kEnableColumn, kIdRole).toInt(), MessageTarget());
}

void ViewReminders::DeleteSelected()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (!selected.isEmpty()) {
        if (Prompts().Ask(this,
                          QStringLiteral("Are you sure you want to delete the selected "
                                         "reminder(s)?"),
                          QStringLiteral("Delete?"), Prompter::Buttons::OkCancel,
                          Prompter::Icon::Question) != Prompter::kOk)
            return;
        std::vector<int> ids;
        for (QTreeWidgetItem* item : selected)
            ids.push_back(item->data(kEnableColumn, kIdRole).toInt());
        for (int id : ids) {
            if (!ReminderStore::Instance().Delete(id))
                AppLog::Instance().Add("ViewReminders::DeleteSelected()",
                                       Format("Reminder %d was not deleted", id));
        }
    }
    PostChanged();
}

void ViewReminders::SetShowOneTime(bool show)
{
    m_showOneTime->setChecked(show);
    Refresh();
}

void ViewReminders::SetShowRecurring(bool show)
{
    m_showRecurring->setChecked(show);
    Refresh();
}

void ViewReminders::SortByColumn(int column)
{
    m_sortDescending = column == m_sortColumn ? !m_sortDescending : false;
    m_sortColumn = column;
    m_list->header()->setSortIndicatorShown(true);
    m_list->sortItems(column, m_sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ViewReminders::OnItemChanged(QTreeWidgetItem* item, int column)
{
    if (m_filling || column != kEnableColumn)
        return;
    const int id = item->data(kEnableColumn, kIdRole).toInt();
    const int enabled = item->checkState(kEnableColumn) == Qt::Checked ? 1 : 0;
    if (!ReminderStore::Instance().SetEnabled(id, enabled)) {
        AppLog::Instance().Add("ViewReminders::OnItemChanged()",
                               Format("Reminder %d was not changed", id));
    }
    // The refresh that follows shows what the store holds, also when it refused.
    PostChanged();
}

void ViewReminders::OnItemClicked(QTreeWidgetItem* item, int column)
{
    if (column != kDisplayColumn)
        return;
    const int id = item->data(kEnableColumn, kIdRole).toInt();
    ReminderStore& store = ReminderStore::Instance();
    // A refused change keeps the stored flags, which the cell shows again below.
    static_cast<void>(store.ToggleFlags(id, ReminderEntry::kShowOnCalendar));
    ReminderEntry entry;
    if (store.Get(id, entry))
        item->setText(kDisplayColumn, DisplayText(entry.flags));
    PostChanged();
}

void ViewReminders::OnItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (column == kDisplayColumn || !item)
        return;
    EditSelected();
}

std::unique_ptr<QMenu> ViewReminders::BuildContextMenu()
{
    auto menu = std::make_unique<QMenu>(QStringLiteral("Reminder"));
    const bool selected = !m_list->selectedItems().isEmpty();
    const auto add = [&](const QString& text, int command, bool enabled) {
        QAction* action = menu->addAction(text);
        action->setData(command);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        return action;
    };
    add(QStringLiteral("&Add Reminder..."), kAdd, true);
    add(QStringLiteral("&Edit Reminder..."), kEdit, selected);
    add(QStringLiteral("&Delete Reminder..."), kDelete, selected);
    menu->addSeparator();
    QAction* oneTime = add(QStringLiteral("Show One-Time Reminders"), kShowOneTime, true);
    oneTime->setCheckable(true);
    oneTime->setChecked(m_showOneTime->isChecked());
    QAction* recurring = add(QStringLiteral("Show Recurring Reminders"), kShowRecurring, true);
    recurring->setCheckable(true);
    recurring->setChecked(m_showRecurring->isChecked());
    return menu;
}

void ViewReminders::ShowContextMenu(const QPoint& at)
{
    std::unique_ptr<QMenu> menu = BuildContextMenu();
    menu->exec(m_list->viewport()->mapToGlobal(at));
}

void ViewReminders::ApplyColumnWidths()
{
    for (int column = 0; column < kDescriptionColumn; ++column)
        m_list->setColumnWidth(column, kColumnWidths[column]);
}

bool ViewReminders::eventFilter(QObject* watched, QEvent* event)
{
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
    ApplyColumnWidths();
}

void ViewReminders::OnAlarmTimer()
{
    if (m_stopped)
        return;
    if (!m_scheduler)
        m_scheduler = std::make_unique<AlarmScheduler>(ReminderStore::Instance(), m_announcer);
    const AlarmScheduler::TickResult result = m_scheduler->Tick();
    m_alarmTimer->start(result.nextTickMs);
    if (result.startAnnouncing)
        m_announceTimer->start(0);
}

void ViewReminders::StopAlarms()
{
    m_alarmTimer->stop();
    m_announceTimer->stop();
    m_stopped = true;
}

void ViewReminders::OnAnnounceTimer()
{
    // A message box shown here runs its own event loop; later ticks go on inside it.
    const int waitMs = m_scheduler->AnnounceNext();
    if (waitMs >= 0)
        m_announceTimer->start(waitMs);
}

} // namespace daybrook
