#pragma once

#include "gui/mainwindow/AppView.h"

namespace daybrook {

// A plain month grid with the today frame: it stands in the calendar pane until the full
// month view with notes, reminders, events and forecasts takes its place.
class MonthGridView : public CalendarViewBase {
    Q_OBJECT

public:
    explicit MonthGridView(QWidget* parent = nullptr);

    CalDate ShownMonth() const override { return m_shown; }
    void ShowMonth(const CalDate& date) override;
    CalDate Today() const override { return m_today; }
    void OnDateChanged(const CalDate& today) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CalDate m_shown;
    CalDate m_today;
};

} // namespace daybrook
