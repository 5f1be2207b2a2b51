// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>

namespace daybrook {

class DesktopNotification;
class TrayIcon;

// Whether Daybrook can show a balloon: the tray icon is shown and the tray takes messages, or
// the desktop's notification service stands in for it. This decides the defaults of the
// [Reminder] and [Severe] "Balloon" and "Popup" settings, so that an announcement stays visible
// where no balloon can be shown. tray may be null (no tray icon made).
bool BalloonsAvailable(const TrayIcon* tray, DesktopNotification& notifications);

// Whether the tray itself can show a balloon beside its icon now.
bool TrayBalloonsAvailable(const TrayIcon* tray);

// Shows a balloon beside the tray icon, or, where the tray cannot, a desktop notification.
// False when neither could be handed on.
bool ShowBalloon(TrayIcon* tray, DesktopNotification& notifications, const QString& title,
                 const QString& text);

// How long a balloon or its notification stays up.
inline constexpr int kBalloonTimeoutMs = 3000;

} // namespace daybrook
