#pragma once

#include "gui/mainwindow/Feature.h"

#include <QPointer>

namespace daybrook {

class MainWindow;
class ViewReminders;

// The reminders: their list view in the right pane, which also carries the alarm clock, the
// Quick Reminder command, and the list's refresh when reminders or notes changed.
class RemindersFeature : public Feature {
public:
    std::optional<ViewId> View() const override { return ViewId::Reminders; }
    AppView* CreateView(QWidget* parent) override;
    void Attach(MainWindow& frame) override;
    void Detach() override;

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

private:
    QPointer<ViewReminders> m_view;
    MainWindow* m_frame = nullptr;
};

} // namespace daybrook
