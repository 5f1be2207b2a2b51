#pragma once

#include "gui/mainwindow/Feature.h"

#include <memory>

namespace daybrook {

struct AppContext;
struct FindMatch;
class FindDialog;
class Finder;
class MainWindow;

// "Find..." (Ctrl+F) of the Notes menu: the find dialog over the notes, reminders, todo items
// and special events, and going to the item chosen in it.
class FindFeature : public Feature {
public:
    explicit FindFeature(AppContext& context);
    ~FindFeature() override;

    void Attach(MainWindow& frame) override;
    void Detach() override;

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

    // Made at the first Find; nullptr before.
    FindDialog* Dialog() const { return m_dialog; }

private:
    void GoTo(const FindMatch& match);
    void ReadSpecialEvents();

    AppContext& m_context;
    std::unique_ptr<Finder> m_finder;
    MainWindow* m_frame = nullptr;
    FindDialog* m_dialog = nullptr;
};

} // namespace daybrook
