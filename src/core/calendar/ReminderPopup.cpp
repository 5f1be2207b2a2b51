// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/ReminderPopup.h"

#include "base/TextTranslator.h"

#include <algorithm>

namespace daybrook {

std::string ReminderPopup::Text(const CalDate& day, const std::vector<std::string>& lines)
{
    std::string text = Filled(Translate("ReminderPopup", "Reminders for %1"), {day.LongDateText()});
    // Only the first kMaxLines (15) lines are appended. With 20 lines, shown is 15 and the "..."
    // line follows them.
    const std::size_t shown = std::min<std::size_t>(lines.size(), kMaxLines);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + lines[i];
    if (lines.size() > kMaxLines)
        text += "\n...";
    return text;
}

int ReminderPopup::FontPoints(int setting)
{
    // Only the listed sizes pass through unchanged, and 0 is among them. Any other value, such as
    // 9, gives 10.
    switch (setting) {
    case 0:
    case 8:
    case 10:
    case 12:
    case 14:
    case 18:
    case 24:
        return setting;
    default:
        return 10;
    }
}

CalRect ReminderPopup::Place(int x, int y, int widestLine, int lineCount, int wrappedHeight,
                             const CalRect& client, int fontLineHeight)
{
    // fontLineHeight defaults to 0, so the 17 px line height applies unless the font asks for
    // more.
    const int perLine = std::max(kLineHeight, fontLineHeight);
    const int width = std::min(widestLine + 4, kMaxWidth);
    // Takes the smallest of the per-line estimate, the 400 px cap and the wrapped height. For
    // example, 3 lines at 17 px give 51, and with a wrapped height of 60 the result is 51.
    const int height = std::min({perLine * lineCount, kMaxHeight, wrappedHeight});
    CalRect box{x + 16, y, x + 16 + width, y + height};
    // With client.right 800, x 700 and width 200, right is 916 and overRight is 916 - 795 = 121.
    // The box moves left by 121 and also drops 20 px.
    const int overRight = box.right - (client.right - 5);
    if (overRight > 0) {
        box.left -= overRight;
        box.right -= overRight;
        box.top += 20;
        box.bottom += 20;
    }
    // Runs after the right-edge shift, so the 20 px drop is also pulled back if it crosses the
    // bottom margin.
    const int overBottom = box.bottom - (client.bottom - 5);
    if (overBottom > 0) {
        box.top -= overBottom;
        box.bottom -= overBottom;
    }
    return box;
}

} // namespace daybrook
