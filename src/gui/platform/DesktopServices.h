// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

class DesktopNotification;
class Prompter;
class ShellOpener;
class SoundPlayer;
class TrayAvailability;

// The desktop's services Daybrook's windows use: questions and file choices, opening addresses,
// sounds, notifications and the tray's presence. The program makes the interactive ones once
// and hands them out with its other process-wide objects; tests hand out their own (scripted
// answers, recorded addresses and sounds, a private bus, a tray that counts as present).
struct DesktopServices {
    Prompter& prompter;
    ShellOpener& shell;
    SoundPlayer& sound;
    DesktopNotification& notifications;
    TrayAvailability& tray;
};

} // namespace daybrook
