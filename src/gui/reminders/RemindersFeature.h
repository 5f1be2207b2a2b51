#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

// The reminders: their view in the right pane, told when reminders or notes changed.
class RemindersFeature : public Feature {
public:
    std::optional<ViewId> View() const override { return ViewId::Reminders; }
    AppView* CreateView(QWidget* parent) override;
    void Attach(CMainFrame& frame) override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

private:
    AppView* m_view = nullptr;
};

} // namespace daybrook
