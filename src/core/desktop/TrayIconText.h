// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <functional>
#include <string>

namespace daybrook {

// The size of a text drawn in a face at a point size, in pixels. The gui measures with the
// real fonts; tests give fixed widths.
struct TextExtent {
    int width = 0;
    int height = 0;
};
using MeasureText =
    std::function<TextExtent(const std::string& text, const std::string& face, int points)>;
// Expands a tray format ("%T", "%t", ...) against the current conditions; empty without data.
using ExpandFormat = std::function<std::string(const std::string& format)>;

// The face and size of the weather text drawn into the tray icon.
struct TrayIconFont {
    std::string face;
    int points = 0;
    bool operator==(const TrayIconFont&) const = default;
};

// The one or two short lines of current weather drawn into the 16 x 16 tray icon instead of
// the program's picture, and the font that makes them fit.
class TrayIconText {
public:
    static constexpr int kIconSize = 16;
    static constexpr int kMaxPoints = 14;
    static constexpr int kMinPoints = 7;
    static constexpr const char* kTwoLineFace = "Terminal";
    static constexpr const char* kOneLineFace = "MS Sans Serif";

    // The names of the weather values 0..9 as the option lists show them.
    static const char* ValueName(int number);

    // The text of weather value number (1..9, else empty): value, sign and unit, cut back to
    // value and sign, then to the value, until it is no wider than the icon. In two-line mode
    // the degree sign is left out.
    static std::string LineText(int number, bool twoLine, const ExpandFormat& expand,
                                const MeasureText& measure);
    // Both lines of [TrayIcon] "Info1"/"Info2": line 2 is in two-line mode only when line 1
    // has a text.
    static std::pair<std::string, std::string>
    Lines(int info1, int info2, const ExpandFormat& expand, const MeasureText& measure);
    // One line fills the whole icon; two share it, 8 pixels each. The largest size from 14
    // down to 7 points at which every line fits its box; a single line that does not fit even
    // at 7 points is tried again in the two-line face.
    static TrayIconFont Fit(const std::string& line1, const std::string& line2,
                            const MeasureText& measure);
};

} // namespace daybrook
