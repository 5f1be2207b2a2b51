// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <optional>

namespace daybrook {

// How one shipped holiday finds its day in a year. These rules live only in the shipped sets:
// the user's events file keeps its two kinds, so older copies still read it.
struct HolidayRule {
    enum class Kind : unsigned char {
        Fixed,             // month/day
        NthWeekday,        // the n-th (1..5) weekday of month, n = 0 the last one
        FromEaster,        // n days after Easter Sunday (negative: before)
        Substitute,        // month/day, and the next free weekday when it falls on a weekend
        WeekdayBefore,     // the last weekday strictly before month/day
        SaturdayIfSunday,  // month/day, the day before when it falls on a Sunday
        FridayOrNextMonday // month/day when it is a Friday, else the first Monday on or after it
    };

    Kind kind = Kind::Fixed;
    int month = 0;
    int day = 0;
    int weekday = 0; // 0 = Sunday .. 6 = Saturday
    int n = 0;
    const char* name = "";
    int firstYear = 0; // 0: no limit
    int lastYear = 0;

    // The rule's own day in the year, nothing outside its years (or for a fifth weekday the
    // month does not have). A Substitute rule answers its calendar day; the set moves it.
    std::optional<CalDate> DateIn(int year) const;
};

// Easter Sunday of the Gregorian calendar.
CalDate EasterSunday(int year);
// The day `days` after date (before when negative).
CalDate AddDays(CalDate date, int days);

} // namespace daybrook
