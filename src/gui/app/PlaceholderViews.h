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

// A view pane with its title and a line about what it will hold.
class TitledView : public AppView {
    Q_OBJECT

public:
    TitledView(const QString& title, const QString& text, QWidget* parent = nullptr);

    bool IsActive() const { return m_active; }
    void OnActivateView(bool active) override { m_active = active; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_text;
    bool m_active = false;
};

} // namespace daybrook
