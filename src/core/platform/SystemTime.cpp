// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/SystemTime.h"

namespace daybrook {

namespace {
// Days between 1 January 1601 and 1 January 1970.
constexpr std::int64_t kDays1601To1970 = 134774;

// Rounds toward negative infinity, where "/" truncates: FloorDiv(-7, 2) gives -4, while -7 / 2
// gives -3. Dates before 1970 and times before 1601 depend on this.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
} // namespace

// Howard Hinnant's days_from_civil; exact for every Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, so the leap day is the last day of the year; January and
    // February belong to the year before.
    std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // March maps to 0, December to 9, January to 10 and February to 11.
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Trace for 1970-01-01: y 1969, era 4, yoe 369, mp 10, doy 306, doe 135080; then 4 × 146097 +
    // 135080 − 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day)
{
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months 1 and 2 end the internal March-based year, so they belong to the next civil year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

FileTime ToFileTime(const SystemTime& time)
{
    const std::int64_t days = DaysFromCivil(time.year, time.month, time.day) + kDays1601To1970;
    const std::int64_t seconds =
        days * 86400 + time.hour * 3600LL + time.minute * 60LL + time.second;
    return seconds * kFileTimeUnitsPerSecond + time.milliseconds * 10'000LL;
}

SystemTime FromFileTime(FileTime fileTime)
{
    // Floor division keeps every remainder non-negative, so a time before 1601 still gets an hour,
    // minute and second in range.
    const std::int64_t totalMs = FloorDiv(fileTime, 10'000);
    const std::int64_t totalSeconds = FloorDiv(totalMs, 1000);
    const std::int64_t days = FloorDiv(totalSeconds, 86400);
    const std::int64_t secondOfDay = totalSeconds - days * 86400;

    SystemTime time;
    CivilFromDays(days - kDays1601To1970, time.year, time.month, time.day);
    // The "+ 7" lifts C++'s negative remainder: day −1 (1969-12-31) gives (−1 + 7 + 4) % 7 = 3, a
    // Wednesday.
    time.dayOfWeek =
        static_cast<int>(((days - kDays1601To1970) % 7 + 7 + 4) % 7); // 1970-01-01 was a Thursday
    time.hour = static_cast<int>(secondOfDay / 3600);
    time.minute = static_cast<int>(secondOfDay % 3600 / 60);
    time.second = static_cast<int>(secondOfDay % 60);
    // Units below one millisecond are dropped.
    time.milliseconds = static_cast<int>(totalMs - totalSeconds * 1000);
    return time;
}

} // namespace daybrook
