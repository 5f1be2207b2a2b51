// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/WindowPlacement.h"

#include "platform/Text.h"

#include <cstdio>

namespace daybrook {

std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text)
{
    WindowPlacement placement;
    char rest = 0;
    // The trailing " %c" catches any non-blank text after the fifth number. sscanf then reports 6
    // and the text is rejected, so "0 0 800 600 1 x" fails while trailing spaces are accepted.
    const int read = std::sscanf(text.c_str(), "%d %d %d %d %d %c", &placement.left, &placement.top,
                                 &placement.right, &placement.bottom, &placement.showState, &rest);
    // Both sides must be positive, so "10 10 10 500 1" is rejected because its width is 0.
    if (read != 5 || placement.Width() <= 0 || placement.Height() <= 0)
        return std::nullopt;
    return placement;
}

int ShowStateToStore(int showState, bool restoresMaximized)
{
    switch (showState) {
    case show::kMinimized:
    case show::kMinimize:
    case show::kForceMinimize:
        // A minimised state is never stored, so a saved window never reopens minimised.
        return restoresMaximized ? show::kMaximized : show::kNormal;
    default:
        return showState;
    }
}

std::string WindowPlacementText(const WindowPlacement& placement, bool restoresMaximized)
{
    return Format("%d %d %d %d %d", placement.left, placement.top, placement.right,
                  placement.bottom, ShowStateToStore(placement.showState, restoresMaximized));
}

} // namespace daybrook
