// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/BalloonsAvailable.h"

#include "gui/platform/DesktopNotification.h"
#include "gui/platform/TrayIcon.h"

#include <QSystemTrayIcon>

namespace daybrook {

bool TrayBalloonsAvailable(const TrayIcon* tray)
{
    // A null tray, a hidden icon or a tray without message support each rule out a tray balloon.
    return tray && tray->IsShown() && QSystemTrayIcon::supportsMessages();
}

bool BalloonsAvailable(const TrayIcon* tray, DesktopNotification& notifications)
{
    return TrayBalloonsAvailable(tray) || notifications.Available();
}

bool ShowBalloon(TrayIcon* tray, DesktopNotification& notifications, const QString& title,
                 const QString& text)
{
    // The tray is tried first; only when it declines does the desktop notification get the same
    // title and text, with kBalloonTimeoutMs.
    if (tray && tray->ShowBalloon(title, text))
        return true;
    return notifications.Show(title, text, kBalloonTimeoutMs);
}

} // namespace daybrook
