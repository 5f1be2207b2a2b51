// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/MonthLayout.h"

#include <string>
#include <vector>

namespace daybrook {

// The pop-up listing a day's reminders when the mouse rests on the day's corner: its text,
// its font size and where it goes inside the view.
class ReminderPopup {
public:
    static constexpr int kMaxLines = 15;
    static constexpr int kLineHeight = 17;
    static constexpr int kMaxWidth = 480;
    static constexpr int kMaxHeight = 400;

    // "Reminders for January 5, 2007" and the first 15 lines, then "..." when there are more.
    static std::string Text(const CalDate& day, const std::vector<std::string>& lines);
    // The font size for the [Calendar] "PopupFontSize" setting: 8, 10, 12, 14, 18 or 24; any
    // other value counts as 10, and 0 (no pop-up) stays 0.
    static int FontPoints(int setting);
    // The box for a text of lineCount lines whose widest line is widestLine pixels and which
    // needs wrappedHeight pixels word-wrapped at that width, shown for the mouse at (x, y):
    // 16 px right of the mouse, pulled back inside the client's right and bottom edges. Lines
    // take 17 px, or the font's line height when a large font needs more.
    static CalRect Place(int x, int y, int widestLine, int lineCount, int wrappedHeight,
                         const CalRect& client, int fontLineHeight = 0);
};

} // namespace daybrook
