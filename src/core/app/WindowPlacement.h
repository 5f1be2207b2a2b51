// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <optional>
#include <string>

namespace daybrook {

// Show states as stored in [General] "Window".
namespace show {
constexpr int kHide = 0;
constexpr int kNormal = 1;
constexpr int kMinimized = 2;
constexpr int kMaximized = 3;
constexpr int kMinimize = 6;
constexpr int kMinNoActive = 7;
constexpr int kForceMinimize = 11;
} // namespace show

// The main window's placement: the normal (restored) rectangle and the show state.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int showState = show::kNormal;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const WindowPlacement&) const = default;
};

// Reads "left top right bottom show". Nothing when the text does not hold five integers or the
// rectangle is empty, so that a damaged value acts like a first start instead of a 0 x 0 window.
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text);

// The show state to store for a window closing in showState: a minimised window is stored as
// maximised when it goes back to maximised on restore, else as normal.
int ShowStateToStore(int showState, bool restoresMaximized);

// "%d %d %d %d %d" with the show state already made storable.
std::string WindowPlacementText(const WindowPlacement& placement, bool restoresMaximized);

} // namespace daybrook
