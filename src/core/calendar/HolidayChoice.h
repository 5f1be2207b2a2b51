// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

class SettingsStore;
class SpecialEventList;

// The chosen holiday set's code from [Calendar] "Holidays". The first time, when none is
// stored, it is chosen from the locale's name ("de_DE.UTF-8") and stored.
std::string ChosenHolidayCode(SettingsStore& settings, std::string_view localeName);

// Gives the list the chosen holidays and the clock changes of the zone (an Olson name).
void ApplyHolidays(SpecialEventList& events, SettingsStore& settings, std::string_view localeName,
                   const std::string& zoneName);

// The name of the locale the user's dates are in ("de_DE.UTF-8"): LC_ALL, LC_TIME or LANG.
std::string DateLocaleName();

} // namespace daybrook
