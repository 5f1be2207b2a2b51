// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

// What the windowing system lets a program do with its own windows.
class WindowSystem {
public:
    // False on Wayland, where the compositor alone places windows: a program's move() and
    // stacking requests are ignored there, and the user moves a window through the compositor.
    static bool ProgramPlacesWindows();
};

} // namespace daybrook
