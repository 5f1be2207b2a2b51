// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "themes/ThemeContrast.h"

#include "base/IniFile.h"
#include "base/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace daybrook {

namespace {

// The linear light of each 8-bit channel value, worked out once: veils measure whole pictures.
const std::array<double, 256> kLinear = [] {
    // Converts each 0..255 channel value to linear light: a straight segment below 0.03928 and a
    // 2.4 power curve above it. For example, 0 maps to 0, 255 to 1, and 128 to about 0.216.
    std::array<double, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double c = static_cast<double>(i) / 255.0;
        table[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
}();

// Looks at the low byte only; callers shift the colour right by 8 or 16 to reach green or blue.
double Channel(std::uint32_t value)
{
    return kLinear[value & 0xFFu];
}

// Moves each of the three low bytes linearly from `from` toward `to` and rounds the result, so
// share 0 returns from and share 1 returns to, apart from the top byte, which is always 0. For
// example, black mixed with white at 0.5 gives 127.5, which rounds to 128 in every channel.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, double share)
{
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double a = static_cast<double>((from >> shift) & 0xFFu);
        const double b = static_cast<double>((to >> shift) & 0xFFu);
        mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
    }
    return mixed;
}

} // namespace

double RelativeLuminance(std::uint32_t colour)
{
    // Weights the linear channels, so white gives 0.2126 + 0.7152 + 0.0722 = 1 and black gives 0.
    return 0.2126 * Channel(colour) + 0.7152 * Channel(colour >> 8) +
           0.0722 * Channel(colour >> 16);
}

double ContrastRatio(std::uint32_t a, std::uint32_t b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The argument order does not matter. For example, black on white gives (1 + 0.05) / (0 +
    // 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t SofterTextColour(std::uint32_t text, std::uint32_t back, double floor)
{
    // Halfway to the background at most, so the text still reads as text; less where the floor
    // stops it sooner.
    std::uint32_t softest = text;
    // Steps of 1% from the text toward the background. The first step that falls below the floor
    // ends the search, and the last passing step is kept; if the 1% step already fails, the text
    // is returned unchanged.
    for (int step = 1; step <= 50; ++step) {
        const std::uint32_t candidate = Mix(text, back, step / 100.0);
        if (ContrastRatio(candidate, back) < floor)
            break;
        softest = candidate;
    }
    return softest;
}

std::uint32_t ReadableTextColour(std::uint32_t text, std::uint32_t back, double floor)
{
    // A background with luminance above 0.18 pushes the text toward black, a darker one toward
    // white.
    const std::uint32_t away = RelativeLuminance(back) > 0.18 ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
    // Step 0 tests the text as it is, so text that already reaches the floor comes back unchanged.
    // If even step 100, the pure target colour, fails, that target is returned anyway.
    for (int step = 0; step <= 100; ++step) {
        const std::uint32_t candidate = Mix(text, away, step / 100.0);
        if (ContrastRatio(candidate, back) >= floor)
            return candidate;
    }
    return away;
}

std::uint32_t VeilColour(std::uint32_t text, std::uint32_t preferred, double floor)
{
    if (preferred != kNoColor && ContrastRatio(text, preferred) >= floor)
        return preferred;
    const std::uint32_t black = Rgb(0, 0, 0);
    const std::uint32_t white = Rgb(255, 255, 255);
    // On a tie, black wins.
    return ContrastRatio(text, black) >= ContrastRatio(text, white) ? black : white;
}

int VeilAlpha(const std::vector<std::uint32_t>& backs, std::uint32_t text, std::uint32_t veil,
              double floor)
{
    // A little above the floor: the painter's blend rounds each channel its own way.
    const double wanted = floor * 1.02;
    // Alpha is carried from one pixel to the next and only ever grows, so the result is enough for
    // the hardest pixel. It rises in steps of 8, capped at 255, and an empty list gives 0.
    int alpha = 0;
    for (const std::uint32_t back : backs) {
        while (alpha < 255 && ContrastRatio(text, Mix(back, veil, alpha / 255.0)) < wanted)
            alpha = std::min(255, alpha + 8);
    }
    return alpha;
}

std::vector<ThemeTextRole> ThemeTextRoles(const ThemeFields& f)
{
    // Without a body colour the calendar is drawn on black (or on its picture).
    const std::uint32_t body = f.bodyBackColor == kNoColor ? Rgb(0, 0, 0) : f.bodyBackColor;
    const std::vector<ThemeTextRole> all = {
        {"day numbers", f.curMonthColor, body, kTextContrast},
        {"neighbouring months' days", f.nonMonthColor, body, kTextContrast},
        {"notes", f.notesColor, body, kTextContrast},
        {"special events", f.eventsColor, body, kTextContrast},
        {"forecasts", f.forecastColor, body, kTextContrast},
        {"detail panel date", f.notesDateColor, body, kTextContrast},
        {"detail panel weather", f.notesWxColor, body, kTextContrast},
        {"week-day names", f.dowTextColor, f.dowBackColor, kTextContrast},
        {"month title", f.monthColor, f.headerBackColor, kLargeTextContrast},
        {"year title", f.yearColor, f.headerBackColor, kLargeTextContrast},
        {"small months' names", f.miniColor, f.headerBackColor, kTextContrast},
        {"small months' days", f.miniDaysColor, f.headerBackColor, kTextContrast},
        {"navigation text", f.navTextColor, f.navBackColor, kTextContrast},
        {"severe weather", f.severeColor, f.navBackColor, kTextContrast},
        {"navigation highlight", f.navHiliteColor, f.navBackColor, kTextContrast},
        {"list rows", f.navTextColor, f.navBackColor, kTextContrast},
        {"completed list rows", SofterTextColour(f.navTextColor, f.navBackColor), f.navBackColor,
         kTextContrast},
        {"desklet special event",
         ReadableTextColour(f.eventsColor, setting::kDeskletColour.defaultValue),
         setting::kDeskletColour.defaultValue, kTextContrast},
    };
    std::vector<ThemeTextRole> drawn;
    // Drops a role when its text or its background is kNoColor. The body colour was replaced
    // above, so the body roles are only dropped for their text colour.
    std::copy_if(all.begin(), all.end(), std::back_inserter(drawn), [](const ThemeTextRole& role) {
        return role.text != kNoColor && role.back != kNoColor;
    });
    return drawn;
}

} // namespace daybrook
