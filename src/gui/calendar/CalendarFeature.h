#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

class CalendarViewBase;

// The calendar: the month view in the right pane, told of changed data and new weather.
class CalendarFeature : public Feature {
public:
    std::optional<ViewId> View() const override { return ViewId::Calendar; }
    AppView* CreateView(QWidget* parent) override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

private:
    CalendarViewBase* m_view = nullptr;
};

} // namespace daybrook
