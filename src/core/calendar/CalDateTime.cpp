// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/CalDateTime.h"

#include "calendar/DateUtils.h"
#include "platform/Clock.h"
#include "platform/LocaleText.h"

namespace daybrook {

CalDateTime CalDateTime::Now()
{
    return CalDateTime(Clock::Now());
}

void CalDateTime::SetNow()
{
    *this = Now();
}

SystemTime CalDateTime::ToSystemTime() const
{
    SystemTime time = Date().ToSystemTime();
    time.hour = hour;
    time.minute = minute;
    return time;
}

void CalDateTime::NextDay()
{
    // Goes through CalDate so the step carries across month and year ends the same way.
    CalDate date = Date();
    date.NextDay();
    year = date.Year();
    month = date.Month();
    day = date.Day();
}

void CalDateTime::AddHour()
{
    if (++hour < 24)
        return;
    hour = 0;
    NextDay();
}

void CalDateTime::AddMinutes(int n)
{
    // Carries at most one hour, which is why n must stay below 60: minute 50 plus 20 gives minute
    // 10 and one AddHour.
    minute += n;
    if (minute < 60)
        return;
    minute -= 60;
    AddHour();
}

bool CalDateTime::IsEarlierThan(const CalDateTime& other) const
{
    return ToFileTime(ToSystemTime()) < ToFileTime(other.ToSystemTime());
}

std::int64_t CalDateTime::SecondsBetween(const CalDateTime& other) const
{
    return daybrook::SecondsBetween(ToSystemTime(), other.ToSystemTime());
}

std::int64_t CalDateTime::MinuteNumber() const
{
    // Each day is 1440 minutes, so a later wall-clock time gives a larger number while hour and
    // minute stay in range.
    return DaysFromCivil(year, month, day) * 1440 + hour * 60 + minute;
}

CalDateTime CalDateTime::PlusMinutes(std::int64_t minutes) const
{
    const std::int64_t number = MinuteNumber() + minutes;
    // Floor division, so negative minute numbers land on the day before: number -1 gives days -1
    // and ofDay 1439, that is 23:59 of the day before day 0.
    const std::int64_t days = number >= 0 ? number / 1440 : (number - 1439) / 1440;
    const std::int64_t ofDay = number - days * 1440;
    CalDateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(ofDay / 60);
    result.minute = static_cast<int>(ofDay % 60);
    return result;
}

std::string CalDateTime::TimeText() const
{
    return daybrook::TimeText(hour, minute);
}

} // namespace daybrook
