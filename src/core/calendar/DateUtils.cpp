// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/DateUtils.h"

#include "platform/Clock.h"
#include "platform/Text.h"

namespace daybrook {

bool IsLeapYear(int year)
{
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year)
{
    // Wraps by one year only, so DaysInMonth(0, 2024) reads December 2023 and gives 31.
    if (month <= 0) {
        month += 12;
        --year;
    } else if (month >= 13) {
        month -= 12;
        ++year;
    }
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 30;
    }
}

int DayOfWeek(int month, int day, int year)
{
    // January and February count as months 11 and 12 of the year before (a = 1), so the leap day
    // ends the shifted year. For 1 January 2000 this gives y = 1999, m = 11 and a sum of 2512,
    // which is 6, Saturday.
    const int a = (14 - month) / 12;
    const int y = year - a;
    const int m = month + 12 * a - 2;
    // PositiveMod keeps the result in 0..6 when the sum is negative.
    return PositiveMod((day + y + y / 4 - y / 100 + y / 400 + (31 * m) / 12) % 7, 7);
}

int FirstWeekdayOfMonth(int month, int year)
{
    return DayOfWeek(month, 1, year) + 1;
}

int NthWeekdayOfMonth(int n, int weekday, int month, int year)
{
    // Adds the days from the 1st to the first wanted weekday, plus 7 for each later week. Monday
    // (1) in a month starting Wednesday (3) is first on 5 + 1 = 6, so the second Monday is the
    // 13th.
    return 7 * n - 6 + PositiveMod(weekday - DayOfWeek(month, 1, year), 7);
}

int LastWeekdayOfMonth(int weekday, int month, int year)
{
    const int last = DaysInMonth(month, year);
    // Steps back from the last day by how far its weekday lies past the wanted one.
    return last - PositiveMod(DayOfWeek(month, last, year) - weekday, 7);
}

int GridStartDay(int& month, int& year)
{
    // A month starting on weekday w shows w days of the month before: a Tuesday start (2) after a
    // 31-day month begins the grid on the 30th.
    const int firstWeekday = DayOfWeek(month, 1, year);
    if (firstWeekday == 0)
        return 1;
    if (--month < 1) {
        month = 12;
        --year;
    }
    return DaysInMonth(month, year) - firstWeekday + 1;
}

int PositiveMod(int value, int divisor)
{
    // A divisor of zero or below gives 0 instead of dividing.
    if (divisor <= 0)
        return 0;
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

int MonthFromName(std::string_view text)
{
    static constexpr std::string_view kNames[][3] = {
        {"Jan", "January", ""}, {"Feb", "February", ""}, {"Mar", "March", ""},
        {"Apr", "April", ""},   {"May", "", ""},         {"Jun", "June", ""},
        {"Jul", "July", ""},    {"Aug", "August", ""},   {"Sept", "Sep", "September"},
        {"Oct", "October", ""}, {"Nov", "November", ""}, {"Dec", "December", ""}};
    for (int month = 0; month < 12; ++month) {
        for (std::string_view name : kNames[month]) {
            if (!name.empty() && EqualsIgnoreCase(text, name))
                return month + 1;
        }
    }
    return 0;
}

int CompareWithNow(const SystemTime& time)
{
    const FileTime when = ToFileTime(time);
    const FileTime now = ToFileTime(Clock::Now());
    return when < now ? -1 : (when > now ? 1 : 0);
}

std::int64_t SecondsBetween(const SystemTime& a, const SystemTime& b)
{
    return (ToFileTime(a) - ToFileTime(b)) / kFileTimeUnitsPerSecond;
}

void AddToFileTime(FileTime& fileTime, std::int64_t days, std::int64_t hours, std::int64_t minutes,
                   std::int64_t seconds)
{
    fileTime += (days * 86400 + hours * 3600 + minutes * 60 + seconds) * kFileTimeUnitsPerSecond;
}

void AddMinute(SystemTime& time)
{
    if (++time.minute < 60)
        return;
    time.minute = 0;
    if (++time.hour < 24)
        return;
    time.hour = 0;
    if (++time.day <= DaysInMonth(time.month, time.year))
        return;
    time.day = 1;
    if (++time.month <= 12)
        return;
    time.month = 1;
    ++time.year;
}

} // namespace daybrook
