// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>

namespace daybrook {

// What the options pages ask of the desktop integration: the login start entry, the global hot
// keys, the desklet and the tray's weather texts. The desktop feature implements it and the
// options feature is handed it; without one the pages store their settings and the matching
// controls that need the desktop are disabled.
class DesktopLink {
public:
    virtual ~DesktopLink() = default;

    // The login start entry exists and starts this copy of Daybrook minimised.
    virtual bool RunsAtLogin() const = 0;
    // Writes or removes the login start entry.
    virtual void SetRunAtLogin(bool on) = 0;

    // Releases the four global hot keys, so pressing them only types them into the page.
    virtual void UnregisterHotKeys() = 0;
    // Registers the four global hot keys from [System_HotKeys].
    virtual void RegisterHotKeys() = 0;
    // Whether this desktop lets a program have global hot keys at all: X11 does, and a Wayland
    // desktop whose portal offers global shortcuts.
    virtual bool GlobalHotKeysAvailable() const = 0;
    // Whether the desktop's portal holds the hot keys, so that the user sets the keys in the
    // desktop's shortcut settings (the stored ones are only offered to it).
    virtual bool HotKeysSetByDesktop() const = 0;

    // Whether the desklet can be translucent; without it the desklet and its lock are unusable.
    virtual bool LayeredWindowsAvailable() const = 0;
    // Shows colour (32-bit, red in the low byte) and translucency (10..100) on the running
    // desklet at once, without storing them.
    virtual void PreviewDesklet(std::uint32_t colour, int translucency) = 0;
    // Destroys the desklet and creates it again from the [Desklet] settings.
    virtual void RecreateDesklet() = 0;

    // Formats the tray tooltip and the icon's two lines anew from the [TrayIcon] settings.
    virtual void RefreshTray() = 0;
};

} // namespace daybrook
