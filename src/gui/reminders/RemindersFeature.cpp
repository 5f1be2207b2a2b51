#include "gui/reminders/RemindersFeature.h"

#include "base/CommandIds.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/reminders/QuickSetDialog.h"
#include "gui/reminders/ViewReminders.h"

namespace daybrook {

AppView* RemindersFeature::CreateView(QWidget* parent)
{
    m_view = new ViewReminders(parent);
    return m_view;
}

void RemindersFeature::Attach(MainWindow& frame)
{
    m_frame = &frame;
    m_view->SetTrayIcon(frame.TrayIcon());
    m_view->SetMessageTarget(&frame);
    // The first tick runs as soon as the event loop does, and arms the minute timer.
    PostAppMessage(m_view, msg::kTimer, ViewReminders::kAlarmTimerId);
}

void RemindersFeature::Detach()
{
    if (m_view)
        m_view->StopAlarms();
    m_frame = nullptr;
}

std::vector<int> RemindersFeature::Commands() const
{
    return {cmd::kQuickReminder};
}

void RemindersFeature::RunCommand(int command)
{
    if (command == cmd::kQuickReminder && m_frame)
        QuickSetDialog::Run(m_frame, m_frame);
}

std::vector<int> RemindersFeature::Messages() const
{
    return {msg::kDataChanged};
}

void RemindersFeature::OnMessage(int message, qintptr wParam, const QString&)
{
    if (m_view)
        PostAppMessage(m_view, message, wParam);
}

} // namespace daybrook
