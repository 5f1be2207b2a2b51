#include "gui/reminders/RemindersFeature.h"

#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/TitledView.h"

namespace daybrook {

AppView* RemindersFeature::CreateView(QWidget* parent)
{
    m_view = new TitledView(QStringLiteral("Reminders"),
                            QStringLiteral("Your reminders with their next alarm times."), parent);
    m_view->setObjectName(QStringLiteral("remindersView"));
    return m_view;
}

void RemindersFeature::Attach(CMainFrame&)
{
    // The view refreshes at once instead of waiting for its first minute.
    PostAppMessage(m_view, msg::kTimer, 2);
}

std::vector<int> RemindersFeature::Messages() const
{
    return {msg::kDataChanged};
}

void RemindersFeature::OnMessage(int message, qintptr wParam, const QString&)
{
    PostAppMessage(m_view, message, wParam);
}

} // namespace daybrook
