// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "gui/frame/ViewId.h"
#include "gui/theme/NavigationTheme.h"
#include "weather/ConditionsTexts.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPainter;
class QPushButton;

namespace daybrook {

struct AppContext;
class CalendarViewBase;
class NavButton;
class SegmentClock;

// The left column of the main window: the four view buttons, the clock, the current weather,
// the alert line, "Update Weather" and the weather service's logo and link.
class ViewNavigation : public QWidget {
    Q_OBJECT

public:
    static constexpr int kInitialWidth = 130;

    // The panel shows context's current conditions in its theme's colours.
    explicit ViewNavigation(AppContext& context, QWidget* parent = nullptr);
    ~ViewNavigation() override;

    void SetCalendar(CalendarViewBase* calendar) { m_calendar = calendar; }

    // Draws the view's button selected and the others normal.
    void SetSelectedView(ViewId view);
    ViewId SelectedView() const { return m_selected; }

    // Re-reads the current conditions into the panel.
    void RefreshConditions();
    // Re-reads the theme's colours and background image.
    void ApplyTheme();
    // Timer 1: the clock text and the date change at midnight.
    void OnClockTick();

    // Detail line n (1..4), as shown; empty lines are hidden.
    QString LineText(int line) const;

signals:
    void viewRequested(ViewId view);
    // "Update Weather" was clicked.
    void updateWeatherRequested();
    // The local date changed (at midnight or after a suspend).
    void dateChanged(const CalDate& today);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Relayout();
    void OpenServicePage();
    void VeilTexts(QPainter& painter, const QRect& dirty);

    AppContext& m_context;
    CalendarViewBase* m_calendar = nullptr;
    std::array<NavButton*, 4> m_buttons{};
    SegmentClock* m_clock;
    QPushButton* m_updateButton;
    QLabel* m_icon;
    QLabel* m_condition;
    QLabel* m_temperature;
    std::array<QLabel*, 4> m_lines{};
    std::array<QString, 4> m_lineTexts; // the full detail lines; the labels may show them elided
    QLabel* m_alert;
    QWidget* m_separator;
    QLabel* m_logo;
    QLabel* m_providedBy;
    QLabel* m_serviceName;

    ViewId m_selected = ViewId::Calendar;
    CalDate m_today;
    ConditionsTexts m_conditions;
    NavigationTheme m_theme;
    QPixmap m_background;
    QImage m_backdrop; // the picture at the panel's size
};

} // namespace daybrook
