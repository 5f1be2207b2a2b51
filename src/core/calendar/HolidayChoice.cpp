// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/HolidayChoice.h"

#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"

#include <cstdlib>

namespace daybrook {

std::string ChosenHolidayCode(SettingsStore& settings, std::string_view localeName)
{
    std::string code = settings.Get(setting::kHolidays);
    if (code.empty()) {
        code = HolidaySet::CodeForLocale(localeName);
        settings.Set(setting::kHolidays, code);
    }
    return HolidaySet(code).Code();
}

void ApplyHolidays(SpecialEventList& events, SettingsStore& settings, std::string_view localeName,
                   const std::string& zoneName)
{
    events.SetHolidays(std::make_shared<const HolidaySet>(ChosenHolidayCode(settings, localeName)),
                       std::make_shared<const ClockChanges>(zoneName));
}

std::string DateLocaleName()
{
    // The user's wish as the environment states it, in POSIX order, whether or not the C
    // library has that locale installed.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

} // namespace daybrook
