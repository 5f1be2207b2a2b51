#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

// The todo list: its view in the right pane, told when the list or one item changed.
class TodoFeature : public Feature {
public:
    std::optional<ViewId> View() const override { return ViewId::Todo; }
    AppView* CreateView(QWidget* parent) override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

private:
    AppView* m_view = nullptr;
};

} // namespace daybrook
