#pragma once

#include "calendar/CalDate.h"
#include "gui/mainwindow/AppMessage.h"

#include <QWidget>

namespace daybrook {

// The common face of the four views in the main window's right pane.
class AppView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The view became the shown one (true) or stopped being it (false).
    virtual void OnActivateView(bool active) { Q_UNUSED(active); }
    // Take the current theme's fonts, colours and images.
    virtual void ApplyTheme() { update(); }
    // New weather data arrived.
    virtual void RefreshWeather() { update(); }
    // A message passed on by the main window (data changed, todo changed, timers).
    virtual void OnAppMessage(int message, qintptr wParam)
    {
        Q_UNUSED(message);
        Q_UNUSED(wParam);
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != AppMessage::EventType())
            return QWidget::customEvent(event);
        const auto* message = static_cast<AppMessage*>(event);
        OnAppMessage(message->Message(), message->WParam());
    }
};

// What the main window and the navigation panel ask of the month view.
class CalendarViewBase : public AppView {
    Q_OBJECT

public:
    using AppView::AppView;

    // The first day of the month shown.
    virtual CalDate ShownMonth() const = 0;
    // Shows the month of date (and tells the theme pack the month changed).
    virtual void ShowMonth(const CalDate& date) = 0;
    // The date the view frames as today; follows the clock.
    virtual CalDate Today() const = 0;
    // The local date changed: move the today frame.
    virtual void OnDateChanged(const CalDate& today) = 0;
};

} // namespace daybrook
