// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "themes/Theme.h"

#include <cstdint>
#include <vector>

namespace daybrook {

// The floors text must reach against its background: body text 4.5:1, large titles 3:1.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

// The relative luminance of a colour (red in the low byte), 0 for black to 1 for white.
double RelativeLuminance(std::uint32_t colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(std::uint32_t a, std::uint32_t b);

// A softer colour for text that is done with (completed todo items): the text colour moved
// toward the background as far as the floor still allows. Text that does not reach the floor
// itself stays as it is.
std::uint32_t SofterTextColour(std::uint32_t text, std::uint32_t back,
                               double floor = kTextContrast);

// The text colour, moved toward black or white (away from the background) until it reaches
// the floor: for text whose background the user chooses (the desklet's colour).
std::uint32_t ReadableTextColour(std::uint32_t text, std::uint32_t back,
                                 double floor = kTextContrast);

// Text drawn over a picture gets a veil behind it. The veil's colour: the preferred one (the
// header's own colour) when the text reaches the floor on it, else black or white, whichever
// lies further from the text.
std::uint32_t VeilColour(std::uint32_t text, std::uint32_t preferred, double floor);

// How opaque (0 none .. 255 the veil alone) the veil must be over the pixels behind a text for
// the text to reach the floor against every one of them.
int VeilAlpha(const std::vector<std::uint32_t>& backs, std::uint32_t text, std::uint32_t veil,
              double floor);

// One text of a theme against the background it is drawn on.
struct ThemeTextRole {
    const char* name;
    std::uint32_t text;
    std::uint32_t back;
    double floor;
};

// Every text role a theme colours, with its background: the day cells and the detail panel
// on the body, the week-day row, the titles and small months on the header, the navigation
// panel and the lists it colours (completed items included), the desklet's special event on the
// desklet's default colour. Roles a theme leaves undrawn are left out.
std::vector<ThemeTextRole> ThemeTextRoles(const ThemeFields& fields);

} // namespace daybrook
