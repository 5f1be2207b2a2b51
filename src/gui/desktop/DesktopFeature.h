// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"
#include "gui/options/DesktopLink.h"
#include "weather/WeatherFeeds.h"

#include <QCoreApplication>
#include <memory>

class QAction;

namespace daybrook {

struct AppContext;
class FeatureHost;
class DeskletManager;
class DeskletWindow;
class GlobalHotKeys;
class ShortcutsPortal;
class TrayIcon;

// What Daybrook shows and hears outside its main window: the desklet, the tray icon (made and
// owned here) with its weather text and tooltip, the global hot keys and the login start entry. It
// is the options pages' link to all of them.
class DesktopFeature : public Feature, public DesktopLink {
    Q_DECLARE_TR_FUNCTIONS(DesktopFeature)

public:
    explicit DesktopFeature(AppContext& context);
    ~DesktopFeature() override;

    // The desklet opens in Started, after the main window's first paint.
    void Start() override;
    // Makes the tray icon, a child of owner, with the desklet's actions.
    void CreateActions(QWidget& owner) override;
    TrayIcon* Tray() const override { return m_tray; }
    void Attach(FeatureHost& frame) override;
    void Started() override;
    void Detach() override;

    // The tooltip and the weather picture of the tray icon, anew from the settings and the
    // current conditions (at start, after each download and after the tray options).
    void RefreshTray() override;
    // Registers the four stored hot keys again (after the Hot Keys options are applied or
    // cancelled); UnregisterHotKeys frees them while the options page takes key presses.
    void RegisterHotKeys() override;
    void UnregisterHotKeys() override;
    bool GlobalHotKeysAvailable() const override;
    bool HotKeysSetByDesktop() const override;

    bool RunsAtLogin() const override;
    void SetRunAtLogin(bool on) override;
    bool LayeredWindowsAvailable() const override;
    void PreviewDesklet(std::uint32_t colour, int translucency) override;
    void RecreateDesklet() override;

    GlobalHotKeys* HotKeys() const { return m_hotKeys; }
    // The desktop's shortcuts portal, asked where X11 cannot grab keys; nullptr under X11.
    ShortcutsPortal* Portal() const { return m_portal; }
    DeskletManager* Desklet() const { return m_desklet.get(); }

private:
    // "Show Desklet" turns the desklet on or off; "Hide Desklet" (its own menu) turns it off.
    void ToggleDesklet();
    void HideDesklet();
    void ToggleLock();
    // The desklet actions' checked state from the desklet.
    void CheckShowDesklet();
    // A global hot key: the action its [System_HotKeys] entry names.
    void OnHotKey(int index);
    // The four actions with their descriptions and stored keys, as the portal binds them.
    void BindPortalShortcuts();
    // Connects the tray and the desklet to the stores they show, for as long as frame lives.
    void ConnectStores(FeatureHost& frame);
    void OnWeatherChanged(WeatherChange::Kind kind);
    // The desklet's window, nullptr while it is closed.
    DeskletWindow* OpenDesklet() const;

    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
    GlobalHotKeys* m_hotKeys = nullptr;  // owned by the main window
    ShortcutsPortal* m_portal = nullptr; // owned by the main window
    std::unique_ptr<DeskletManager> m_desklet;
    TrayIcon* m_tray = nullptr; // the tray and the actions are the main window's children
    QAction* m_showDesklet = nullptr;
    QAction* m_hideDesklet = nullptr;
    QAction* m_lockDesklet = nullptr;
};

} // namespace daybrook
