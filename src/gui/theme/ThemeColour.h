// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QColor>
#include <cstdint>

namespace daybrook {

// Colours as the settings and the themes keep them: 32-bit values with red in the low byte,
// then green, then blue; the high byte is ignored.

// The colour of value's low three bytes.
QColor ToQColor(std::uint32_t value);
// As above, but a theme's "no colour" (kNoColor) gives noColour instead.
QColor ToQColor(std::uint32_t value, const QColor& noColour);
// The value a colour is stored as (its alpha is dropped).
std::uint32_t FromQColor(const QColor& colour);

} // namespace daybrook
