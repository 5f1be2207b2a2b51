#pragma once

#include "app/ConditionsTexts.h"
#include "calendar/CalDate.h"
#include "gui/app/Subsystems.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace daybrook {

class CalendarViewBase;
class NavButton;
class SegmentClock;
class WeatherUpdater;

// The left column of the main window: the four view buttons, the clock, the current weather,
// the alert line, "Update Weather" and the weather service's logo and link.
class ViewNavigation : public QWidget {
    Q_OBJECT

public:
    static constexpr int kInitialWidth = 130;

    // frame receives the weather updater's messages.
    explicit ViewNavigation(QWidget* frame, QWidget* parent = nullptr);
    ~ViewNavigation() override;

    void SetCalendar(CalendarViewBase* calendar) { m_calendar = calendar; }

    // Draws view n's button selected and the others normal.
    void SetSelectedView(int view);
    int SelectedView() const { return m_selected; }

    // Re-reads the current conditions into the panel.
    void RefreshConditions();
    // Re-reads the theme's colours and background image.
    void ApplyTheme();
    // Timer 1: the clock text and the date change at midnight.
    void OnClockTick();
    // Reads [Weather] "UpdateTime" and (re)starts or stops the weather update timer.
    void ArmWeatherTimer();

    // The weather updates run here; their notices go to the main window.
    WeatherUpdater& Updater() { return *m_updater; }
    // Starts a weather update unless one runs; quiet ones never ask for a location.
    void BeginUpdate(bool quiet);
    // Stops a running update and waits for it (before the main window goes away).
    void StopWeather();

    // Detail line n (1..4), as shown; empty lines are hidden.
    QString LineText(int line) const;

signals:
    void viewRequested(int view);

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Relayout();
    void OpenServicePage();

    QWidget* m_frame;
    CalendarViewBase* m_calendar = nullptr;
    std::array<NavButton*, 4> m_buttons{};
    SegmentClock* m_clock;
    QPushButton* m_updateButton;
    QLabel* m_icon;
    QLabel* m_condition;
    QLabel* m_temperature;
    std::array<QLabel*, 4> m_lines{};
    QLabel* m_alert;
    QWidget* m_separator;
    QLabel* m_logo;
    QLabel* m_providedBy;
    QLabel* m_serviceName;
    QTimer* m_clockTimer;
    QTimer* m_weatherTimer;

    int m_selected = 0;
    CalDate m_today;
    ConditionsTexts m_conditions;
    NavigationTheme m_theme;
    QPixmap m_background;
    std::unique_ptr<WeatherUpdater> m_updater;
};

} // namespace daybrook
