#pragma once

#include "gui/desktop/DeskletWindow.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class QWidget;

namespace daybrook {

// Owns the desklet for the whole session and answers the calls of the rest of Daybrook; each
// call does nothing while the desklet does not exist ([Desklet] "Enabled" 0).
class DeskletManager {
public:
    DeskletManager();
    ~DeskletManager();
    DeskletManager(const DeskletManager&) = delete;
    DeskletManager& operator=(const DeskletManager&) = delete;

    // Opens the desklet when "Enabled" is 1: colour, translucency, layout, position, lock and
    // content from the settings.
    void Create();
    void Destroy();
    // Writes "Enabled" and opens or closes the desklet.
    void SetEnabled(bool enabled);
    DeskletWindow* Window() const { return m_window; }

    // The main window that receives the desklet's menu commands.
    void SetMainWindow(QWidget* mainWindow);

    void ToggleLock();
    void ApplyColour(std::uint32_t colour, int translucency);
    // The colour for the severe-weather state: "rgbDesklet" while an alert is active and
    // [Severe] "Desklet" is 1, else "rgbBack".
    void ApplyAlertColour();
    void RefreshContent();
    // The start of Daybrook is complete: the desklet's todo list (and that of every desklet
    // opened later) is filled from now on.
    void StartComplete();
    void RefreshReminderLine();
    void DayChanged();

    // Makes the todo feature's list control for each desklet that opens (and the open one).
    void SetTodoControlFactory(std::function<DeskletTodoControl()> factory);

    // The colour the settings and the current alert ask for.
    static std::uint32_t StoredColour();

private:
    QPointer<DeskletWindow> m_window;
    QPointer<QWidget> m_mainWindow;
    std::function<DeskletTodoControl()> m_todoFactory;
    bool m_startComplete = false;
};

} // namespace daybrook
