// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/HolidayRule.h"

#include "calendar/DateUtils.h"

namespace daybrook {

// Works in integer division and remainder only, and the month comes out as 3 or 4. For 2024: a =
// 10, b = 20, h = 4, l = 5 and m = 0, so 4 + 5 + 114 = 123 gives month 123 / 31 = 3 and day 123 %
// 31 + 1 = 31.
CalDate EasterSunday(int year)
{
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return CalDate(year, month, day);
}

// Steps one day at a time through CalDate's NextDay or PrevDay, so the cost grows with the size of
// days; zero returns date unchanged.
CalDate AddDays(CalDate date, int days)
{
    for (; days > 0; --days)
        date.NextDay();
    for (; days < 0; ++days)
        date.PrevDay();
    return date;
}

std::optional<CalDate> HolidayRule::DateIn(int year) const
{
    // Both limits are inclusive and 0 leaves that side open, so a rule with 2017 and 2017 answers
    // only in 2017.
    if ((firstYear != 0 && year < firstYear) || (lastYear != 0 && year > lastYear))
        return std::nullopt;
    switch (kind) {
    case Kind::Fixed:
    // A Substitute rule answers its plain calendar day here; HolidaySet::NamesOn alone moves it
    // off a weekend.
    case Kind::Substitute:
        return CalDate(year, month, day);
    case Kind::NthWeekday: {
        const int found = n == 0 ? LastWeekdayOfMonth(weekday, month, year)
                                 : NthWeekdayOfMonth(n, weekday, month, year);
        // A day past the month's length means the month has no such n-th weekday.
        if (found > DaysInMonth(month, year))
            return std::nullopt;
        return CalDate(year, month, found);
    }
    case Kind::FromEaster:
        return AddDays(EasterSunday(year), n);
    case Kind::WeekdayBefore: {
        // back is always 1..7, so the date itself never counts. For weekday 1 when month/day falls
        // on a day numbered 1, back = PositiveMod(-1, 7) + 1 = 7, a week earlier; when it falls on
        // a 2, back = 1.
        const int back = PositiveMod(DayOfWeek(month, day, year) - weekday - 1, 7) + 1;
        return AddDays(CalDate(year, month, day), -back);
    }
    case Kind::SaturdayIfSunday: {
        const CalDate date(year, month, day);
        return date.DayOfWeek() == 0 ? AddDays(date, -1) : date;
    }
    case Kind::FridayOrNextMonday: {
        const CalDate date(year, month, day);
        const int dow = date.DayOfWeek();
        // Moves forward to the next day numbered 1: from 6 PositiveMod(-5, 7) = 2 days, from 1
        // none, from 2 six.
        return dow == 5 ? date : AddDays(date, PositiveMod(1 - dow, 7));
    }
    }
    // Reached only by a kind value outside the enum's listed ones.
    return std::nullopt;
}

} // namespace daybrook
