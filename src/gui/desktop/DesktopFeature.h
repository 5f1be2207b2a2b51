#pragma once

#include "gui/mainwindow/Feature.h"
#include "gui/options/DesktopLink.h"

#include <QPointer>
#include <memory>

namespace daybrook {

class MainWindow;
class DeskletManager;
class GlobalHotKeys;
class TodoListCtrl;

// What Daybrook shows and hears outside its main window: the desklet, the tray icon's weather
// text and tooltip, the global hot keys and the login start entry. It is the options pages'
// link to all of them.
class DesktopFeature : public Feature, public DesktopLink {
public:
    DesktopFeature();
    ~DesktopFeature() override;

    void Start(ProcessObjects& objects) override;
    void Attach(MainWindow& frame) override;
    void Started() override;
    void Detach() override;

    std::vector<int> Commands() const override;
    void RunCommand(int command) override;

    std::vector<int> Messages() const override;
    void OnMessage(int message, qintptr wParam, const QString& text) override;

    // The tooltip and the weather picture of the tray icon, anew from the settings and the
    // current conditions (at start, after each update and after the tray options).
    void RefreshTray() override;
    // Registers the four stored hot keys again (after the Hot Keys options are applied or
    // cancelled); UnregisterHotKeys frees them while the options page takes key presses.
    void RegisterHotKeys() override;
    void UnregisterHotKeys() override;

    bool RunsAtLogin() const override;
    void SetRunAtLogin(bool on) override;
    bool LayeredWindowsAvailable() const override;
    void PreviewDesklet(std::uint32_t colour, int translucency) override;
    void RecreateDesklet() override;

    GlobalHotKeys* HotKeys() const { return m_hotKeys; }
    DeskletManager* Desklet() const { return m_desklet; }

private:
    void CheckShowDesklet();

    MainWindow* m_frame = nullptr;
    GlobalHotKeys* m_hotKeys = nullptr;  // owned by the main window
    DeskletManager* m_desklet = nullptr; // owned by the process objects
    QPointer<TodoListCtrl> m_todoList;   // the desklet's, owned by it
};

} // namespace daybrook
