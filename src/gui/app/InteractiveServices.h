// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/platform/DesktopNotification.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/MessageBoxPrompter.h"
#include "gui/platform/ShellOpener.h"
#include "gui/platform/SoundPlayer.h"
#include "gui/platform/TrayAvailability.h"

namespace daybrook {

// The desktop's services as the program uses them: message boxes, the desktop's default
// applications, the sound module, the session bus's notifications and the desktop's own answer
// about the tray. Made after the application object and ended before it.
class InteractiveServices {
public:
    InteractiveServices() = default;
    InteractiveServices(const InteractiveServices&) = delete;
    InteractiveServices& operator=(const InteractiveServices&) = delete;

    DesktopServices& Services() { return m_services; }

private:
    MessageBoxPrompter m_prompter;
    ShellOpener m_shell;
    SoundPlayer m_sound;
    DesktopNotification m_notifications;
    TrayAvailability m_tray;
    DesktopServices m_services{m_prompter, m_shell, m_sound, m_notifications, m_tray};
};

} // namespace daybrook
