// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/TrayIconText.h"

#include <algorithm>

namespace daybrook {

namespace {

// How one tray value is built from expand codes: the value, then a sign, then a unit. Its index in
// kValues is the value's number, and 0 is None.
struct ValueParts {
    const char* name;
    const char* value;
    const char* sign; // literal text
    const char* unit;
};

// The degree sign in UTF-8.
constexpr const char* kDegree = "\xC2\xB0";

constexpr ValueParts kValues[] = {
    {"None", "", "", ""},
    {"Temperature", "%T", kDegree, "%t"},
    {"Feels Like", "%F", kDegree, "%t"},
    {"Humidity", "%H", "%", ""},
    {"Barometer", "%B", "", ""},
    {"Visibility", "%V", "%d", ""},
    {"UV Index", "%U", "uv", ""},
    {"Dew Point", "%D", kDegree, "%t"},
    {"Wind Direction", "%Wd", "", ""},
    {"Wind Speed", "%Ws", "%s", ""},
};
constexpr int kValueCount = static_cast<int>(std::size(kValues));

// The largest size from 14 down to 7 points at which text fits width x height; 0 when none.
int LargestFitting(const std::string& text, const std::string& face, int width, int height,
                   const MeasureText& measure)
{
    // Tries sizes from the largest down and takes the first one that fits both ways.
    for (int points = TrayIconText::kMaxPoints; points >= TrayIconText::kMinPoints; --points) {
        const TextExtent extent = measure(text, face, points);
        if (extent.width <= width && extent.height <= height)
            return points;
    }
    return 0;
}

} // namespace

const char* TrayIconText::ValueName(int number)
{
    return number >= 0 && number < kValueCount ? kValues[number].name : "";
}

std::string TrayIconText::LineText(int number, bool twoLine, const ExpandFormat& expand,
                                   const MeasureText& measure)
{
    // Number 0 (None) and out-of-range numbers give no line.
    if (number < 1 || number >= kValueCount)
        return {};
    const ValueParts& parts = kValues[number];
    const std::string value = expand(parts.value);
    if (value.empty())
        return {};
    // The sign is literal except for the two values whose sign is a unit code.
    std::string sign = parts.sign;
    // Visibility and Wind Speed take their sign text from expand.
    if (sign == "%d" || sign == "%s")
        sign = expand(sign);
    // In a two-line icon the degree sign is dropped to save width.
    if (twoLine && sign == kDegree)
        sign.clear();
    const std::string unit = parts.unit[0] ? expand(parts.unit) : std::string();
    const std::string face = twoLine ? kTwoLineFace : kOneLineFace;
    const int points = twoLine ? 7 : 8;
    // Tries value, sign and unit first, then value and sign, and takes the first that fits the
    // icon width at 7 or 8 points; the bare value is returned even when it is too wide.
    for (const std::string& text : {value + sign + unit, value + sign}) {
        if (measure(text, face, points).width <= kIconSize)
            return text;
    }
    return value;
}

std::pair<std::string, std::string>
TrayIconText::Lines(int info1, int info2, const ExpandFormat& expand, const MeasureText& measure)
{
    std::string line1 = LineText(info1, true, expand, measure);
    std::string line2 = LineText(info2, !line1.empty(), expand, measure);
    return {std::move(line1), std::move(line2)};
}

TrayIconFont TrayIconText::Fit(const std::string& line1, const std::string& line2,
                               const MeasureText& measure)
{
    // A single line gets the full icon height and tries the one-line face first; if nothing fits
    // even at the smallest size, the two-line face is used at kMinPoints anyway.
    if (line1.empty() || line2.empty()) {
        const std::string& line = line1.empty() ? line2 : line1;
        int points = LargestFitting(line, kOneLineFace, kIconSize, kIconSize, measure);
        if (points != 0)
            return {kOneLineFace, points};
        points = LargestFitting(line, kTwoLineFace, kIconSize, kIconSize, measure);
        return {kTwoLineFace, std::max(points, kMinPoints)};
    }
    // Two lines each get half the icon height and share one size, the smaller of their best fits,
    // so they match.
    const int half = kIconSize / 2;
    const int first = LargestFitting(line1, kTwoLineFace, kIconSize, half, measure);
    const int second = LargestFitting(line2, kTwoLineFace, kIconSize, half, measure);
    // A 0 from a line that never fits is raised to kMinPoints.
    return {kTwoLineFace, std::max(std::min(first, second), kMinPoints)};
}

} // namespace daybrook
