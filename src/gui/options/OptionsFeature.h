#pragma once

#include "gui/mainwindow/Feature.h"
#include "gui/options/OptionsContext.h"

#include <memory>

class QWidget;

namespace daybrook {

class MainWindow;
class OptionsSheet;

// The "Options" sheet (F9): every setting not edited in place, on nine pages.
class OptionsFeature : public Feature {
public:
    void Attach(MainWindow& frame) override;
    void Detach() override;

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

    // The sheet with its nine pages in tree order, each page having read its settings.
    static std::unique_ptr<OptionsSheet> MakeSheet(const OptionsContext& context,
                                                     QWidget* parent);
    // What the pages need of the main window frame.
    static OptionsContext ContextFor(MainWindow& frame);

private:
    MainWindow* m_frame = nullptr;
};

} // namespace daybrook
