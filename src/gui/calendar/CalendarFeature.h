#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

class MainWindow;
class ViewCalendar;

// The calendar: the month view in the right pane, told of changed data and new weather, and
// the Event Editor behind "&Edit Events...".
class CalendarFeature : public Feature {
public:
    std::optional<ViewId> View() const override { return ViewId::Calendar; }
    AppView* CreateView(QWidget* parent) override;

    void Attach(MainWindow& frame) override;
    void Detach() override;

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

private:
    // Notes or events changed here: every window that shows them (the desklet too) reloads.
    void TellDataChanged();

    ViewCalendar* m_view = nullptr;
    MainWindow* m_frame = nullptr;
};

} // namespace daybrook
