// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

// "Run at login" of the General options page: the autostart entry of the running program.
class RunAtLogin {
public:
    // On when the user's autostart entry starts this very program hidden.
    static bool IsOn();
    // Writes or removes the entry; false when it cannot be written or removed.
    static bool Set(bool on);
};

} // namespace daybrook
