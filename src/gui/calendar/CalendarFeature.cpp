#include "gui/calendar/CalendarFeature.h"

#include "gui/calendar/MonthGridView.h"
#include "gui/mainwindow/AppMessage.h"

namespace daybrook {

AppView* CalendarFeature::CreateView(QWidget* parent)
{
    m_view = new MonthGridView(parent);
    return m_view;
}

std::vector<int> CalendarFeature::Messages() const
{
    return {msg::kDataChanged, msg::kWeatherArrived};
}

void CalendarFeature::OnMessage(int message, qintptr wParam, const QString&)
{
    if (!m_view)
        return;
    if (message == msg::kWeatherArrived)
        m_view->RefreshWeather();
    else
        PostAppMessage(m_view, message, wParam);
}

} // namespace daybrook
