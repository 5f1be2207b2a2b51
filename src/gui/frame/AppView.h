// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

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
    // Prints the month shown (Ctrl+P in the main window).
    virtual void PrintMonth() = 0;
};

} // namespace daybrook
