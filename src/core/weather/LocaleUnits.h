// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

class SettingsStore;

// Whether the locale of that name ("de_DE.UTF-8", "en_US", "C") measures in metric units. The
// C and POSIX locales and an empty name keep the program's default (not metric), as do the
// countries that measure in inches and miles.
bool LocaleMeasuresMetric(std::string_view localeName);

// The name of the locale the program measures in (LC_MEASUREMENT as set at start).
std::string MeasurementLocaleName();

// On the first start, when no unit is stored yet, stores the unit of the locale named; a unit
// stored once is never changed here. True when it stored one.
bool TakeLocaleUnitsIfUnset(SettingsStore& settings, std::string_view localeName);

} // namespace daybrook
