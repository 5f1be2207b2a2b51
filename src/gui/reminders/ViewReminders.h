#pragma once

#include "gui/mainwindow/AppView.h"
#include "gui/reminders/GuiReminderAnnouncer.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace daybrook {

class AlarmScheduler;
class TrayIcon;

// The reminders list of the main window, and the alarm clock: its minute timer takes the due
// reminders from the store and announces them, one every 1.5 seconds, without holding up the
// event loop. The view lives from start-up to exit even while another view is shown.
class ViewReminders : public AppView {
    Q_OBJECT

public:
    // Control and menu command numbers.
    enum Command {
        kAdd = 1027,
        kEdit = 1029,
        kDelete = 1032,
        kShowOneTime = 1114,
        kShowRecurring = 1115,
    };
    // The timer number the main window posts once at start-up to run the first tick at once.
    static constexpr int kAlarmTimerId = 2;

    enum Column {
        kEnableColumn,
        kDisplayColumn,
        kNextColumn,
        kRecurColumn,
        kTimeColumn,
        kDescriptionColumn,
        kColumnCount
    };

    explicit ViewReminders(QWidget* parent = nullptr);
    ~ViewReminders() override;

    void SetTrayIcon(TrayIcon* tray);
    // Where changes are announced (the main window); without one, this view's window.
    void SetMessageTarget(QObject* target);

    void OnAppMessage(int message, qintptr wParam) override;
    void ApplyTheme() override;

    // Rebuilds the rows from the store with the filters and the sort.
    void Refresh();
    void RunCommand(int command);
    void AddReminder();
    void EditSelected();
    void DeleteSelected();
    void SetShowOneTime(bool show);
    void SetShowRecurring(bool show);
    // Sorts by the column: the same column again reverses the direction.
    void SortByColumn(int column);
    // The context menu "Reminder", as it would show now.
    std::unique_ptr<QMenu> BuildContextMenu();

    // One tick of the minute timer: arms the next one and starts the announcements.
    void OnAlarmTimer();
    // No further ticks or announcements (the main window is going away).
    void StopAlarms();

    // The rows, filled first when they wait for the view to be shown.
    QTreeWidget* List();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAnnounceTimer();
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void OnItemClicked(QTreeWidgetItem* item, int column);
    void OnItemDoubleClicked(QTreeWidgetItem* item, int column);
    void ShowContextMenu(const QPoint& at);
    void UpdateButtons();
    void ApplyColumnWidths();
    void PostChanged();
    QObject* MessageTarget();

    QCheckBox* m_showOneTime;
    QCheckBox* m_showRecurring;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QTreeWidget* m_list;
    bool m_stale = false; // the rows wait for the view to be shown
    QTimer* m_alarmTimer;
    QTimer* m_announceTimer;
    GuiReminderAnnouncer m_announcer;
    std::unique_ptr<AlarmScheduler> m_scheduler;
    QPointer<QObject> m_target;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    // Set while the rows are rebuilt: their check boxes change without the user.
    bool m_filling = false;
    bool m_stopped = false;
};

} // namespace daybrook
