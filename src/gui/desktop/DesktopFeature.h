#pragma once

#include "gui/mainwindow/Feature.h"

namespace daybrook {

class CMainFrame;

// What Daybrook shows outside its main window: the tray icon's weather text.
class DesktopFeature : public Feature {
public:
    void Attach(CMainFrame& frame) override;
    void Detach() override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

private:
    CMainFrame* m_frame = nullptr;
};

} // namespace daybrook
