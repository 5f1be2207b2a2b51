#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

class MainWindow;

// "Import iCalendar..." and "Export iCalendar..." of the File menu: a file dialog, the
// transfer, then the report dialog. After an import every view shows the new items.
class IcalFeature : public Feature {
public:
    void Attach(MainWindow& frame) override { m_frame = &frame; }
    void Detach() override { m_frame = nullptr; }

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

private:
    void Import();
    void Export();
    // Reads the stores that hold what an import added and tells the views.
    void ReloadStores();

    MainWindow* m_frame = nullptr;
};

} // namespace daybrook
