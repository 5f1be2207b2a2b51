#include "gui/calendar/CalendarFeature.h"

#include "base/CommandIds.h"
#include "calendar/SpecialEventList.h"
#include "gui/calendar/EventEditorDialog.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Prompt.h"

namespace daybrook {

AppView* CalendarFeature::CreateView(QWidget* parent)
{
    m_view = new ViewCalendar(parent);
    QObject::connect(m_view, &ViewCalendar::NoteChanged, m_view,
                     [this](const CalDate&) { TellDataChanged(); });
    return m_view;
}

void CalendarFeature::Attach(MainWindow& frame)
{
    m_frame = &frame;
}

void CalendarFeature::Detach()
{
    m_frame = nullptr;
}

std::vector<int> CalendarFeature::Commands() const
{
    return {cmd::kEditEvents};
}

void CalendarFeature::RunCommand(int command)
{
    if (command != cmd::kEditEvents)
        return;
    EventEditorDialog dialog(m_frame);
    if (Prompts().RunDialog(dialog) != QDialog::Accepted)
        return;
    SpecialEventList::Instance().Reload();
    TellDataChanged();
}

void CalendarFeature::TellDataChanged()
{
    if (m_frame)
        PostAppMessage(m_frame, msg::kDataChanged);
    else if (m_view)
        PostAppMessage(m_view, msg::kDataChanged);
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
