// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/SystemTime.h"

#include <cstdint>
#include <string_view>

namespace daybrook {

bool IsLeapYear(int year);
// Month 0 is December of the year before, month 13 January of the year after.
int DaysInMonth(int month, int year);
// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(int month, int day, int year);
// 1 = Sunday .. 7 = Saturday.
int FirstWeekdayOfMonth(int month, int year);
// The n-th (1..5) weekday of the month; for n = 5 the result may pass the month's end.
int NthWeekdayOfMonth(int n, int weekday, int month, int year);
int LastWeekdayOfMonth(int weekday, int month, int year);
// The first day shown in a Sunday-first month grid; month and year step back when it lies in
// the month before.
int GridStartDay(int& month, int& year);
int PositiveMod(int value, int divisor);
// 1..12 for an English month name or abbreviation in any letter case, else 0.
int MonthFromName(std::string_view text);

// -1, 0 or 1 as time is earlier than, equal to or later than the clock's present time.
int CompareWithNow(const SystemTime& time);
// (a - b) in whole seconds, truncated toward zero.
std::int64_t SecondsBetween(const SystemTime& a, const SystemTime& b);
void AddToFileTime(FileTime& fileTime, std::int64_t days, std::int64_t hours, std::int64_t minutes,
                   std::int64_t seconds);
// minute + 1 with carry into hour, day, month and year; dayOfWeek is left as it was.
void AddMinute(SystemTime& time);

} // namespace daybrook
