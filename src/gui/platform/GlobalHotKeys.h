// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "desktop/HotKeyText.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <map>
#include <memory>

namespace daybrook {

class SettingsStore;

// System-wide hot keys: each combination is grabbed on the X11 root window, so its key press
// reaches Daybrook whatever window has the focus, and is reported as hotKeyPressed(id).
// Without X11 (Wayland without XWayland, offscreen) nothing can be registered.
class GlobalHotKeys : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit GlobalHotKeys(QObject* parent = nullptr);
    ~GlobalHotKeys() override;

    // True when the program talks to an X server that can grab keys.
    static bool Available();

    // Grabs the combination (HotKeyText::kReg... flags) for id, replacing what id had.
    // False when there is no X11, the key has no key symbol, another action of Daybrook holds
    // the combination or another program has grabbed it.
    bool Register(int id, const HotKey& combo);
    void Unregister(int id);
    void UnregisterAll();
    // Unregisters everything, then registers the hot keys stored in settings
    // ("System_HotKeys") in their order, each under its index in HotKeyText::Actions();
    // returns how many were registered.
    int RegisterStored(const SettingsStore& settings);
    bool IsRegistered(int id) const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void hotKeyPressed(int id);

private:
    struct Grab;
    std::map<int, std::unique_ptr<Grab>> m_grabs;
    struct Connection;
    std::unique_ptr<Connection> m_x;
};

} // namespace daybrook
