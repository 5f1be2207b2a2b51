// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// What a day cell's text box says and which of its lines fit.
class DayCellText {
public:
    // The width of a text in pixels in the font the lines are drawn with. Wrapping asks for
    // single words and the blank; a line's width is the sum of its parts.
    using Measure = std::function<int(std::string_view)>;

    // The day's note, then (when shown) each reminder line on a line of its own.
    static std::string Compose(const std::string& note, const std::vector<std::string>& reminders,
                               bool showReminders);

    // The text split at its line breaks and each part word-wrapped to width, stopping at the
    // last line that still fits in height (lines of lineHeight, drawn top down). A word wider
    // than the box is broken between characters.
    static std::vector<std::string> FittingLines(std::string_view text, int width, int height,
                                                 int lineHeight, const Measure& measure);

    // The most lines FittingLines can give for the box: every reminder line takes at least one,
    // so a cell needs no more reminders than this.
    static std::size_t MaxLines(int width, int height, int lineHeight);

    // Every wrapped line of the text, however many (the pop-up's wrapped height).
    static std::vector<std::string> WrapAll(std::string_view text, int width,
                                            const Measure& measure);
};

} // namespace daybrook
