#include "gui/desktop/DesktopFeature.h"

#include "gui/desktop/CTrayIcon.h"
#include "gui/mainwindow/AppMessages.h"
#include "gui/mainwindow/CMainFrame.h"

namespace daybrook {

void DesktopFeature::Attach(CMainFrame& frame)
{
    m_frame = &frame;
}

void DesktopFeature::Detach()
{
    m_frame = nullptr;
}

std::vector<int> DesktopFeature::Messages() const
{
    return {msg::kWeatherArrived};
}

void DesktopFeature::OnMessage(int, qintptr, const QString&)
{
    if (m_frame)
        m_frame->TrayIcon()->SetTooltip(QString()); // the tray texts fill it from the weather
}

} // namespace daybrook
