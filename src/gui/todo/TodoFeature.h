#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

class ViewTodo;

// The todo list: its view in the right pane, the list's five commands, and the list told when
// the list or one item changed. The list announces its changes to the main window, which
// passes them on to every todo list (this view and the desklet's).
class TodoFeature : public Feature {
public:
    std::optional<ViewId> View() const override { return ViewId::Todo; }
    AppView* CreateView(QWidget* parent) override;
    void Attach(MainWindow& frame) override;
    // Keeps notes still being typed when the window closes without the pane losing the focus.
    void Detach() override;

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

private:
    ViewTodo* m_view = nullptr;
};

} // namespace daybrook
