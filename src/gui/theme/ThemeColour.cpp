// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/theme/ThemeColour.h"

#include "base/IniFile.h"

namespace daybrook {

QColor ToQColor(std::uint32_t value)
{
    // Example: 0x00336699 gives red 0x99, green 0x66, blue 0x33; bits above 23 are masked off.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QColor ToQColor(std::uint32_t value, const QColor& noColour)
{
    return value == kNoColor ? noColour : ToQColor(value);
}

std::uint32_t FromQColor(const QColor& colour)
{
    // The inverse of ToQColor for an opaque colour: red 0x99, green 0x66, blue 0x33 packs back to
    // 0x336699.
    return static_cast<std::uint32_t>(colour.red()) |
           (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

} // namespace daybrook
