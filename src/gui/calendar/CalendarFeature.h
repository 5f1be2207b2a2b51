#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

struct AppContext;
class MainWindow;

// The calendar: the month view in the right pane and the Event Editor behind
// "&Edit Events...". The view listens to the stores it shows by itself.
class CalendarFeature : public Feature {
public:
    explicit CalendarFeature(AppContext& context);

    std::optional<ViewId> View() const override { return ViewId::Calendar; }
    AppView* CreateView(QWidget* parent) override;

    void Attach(MainWindow& frame) override;
    void Detach() override;

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

private:
    AppContext& m_context;
    MainWindow* m_frame = nullptr;
};

} // namespace daybrook
