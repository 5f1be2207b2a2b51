// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "Gazetteer.h"

#include <cstdint>

namespace daybrook::weatherd {

// A wall-clock time at one place.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int dayOfWeek = 0; // 0 = Sunday
};

// Minutes east of UTC in force at the place at that moment (summer time included).
int UtcOffsetAt(const City& city, std::int64_t unixSeconds);
LocalTime ToLocal(const City& city, std::int64_t unixSeconds);
// The moment a local wall-clock time names (in the hour a clock change skips or repeats, the
// offset in force just before it is used).
std::int64_t FromLocal(const City& city, int year, int month, int day, int hour, int minute);

// Days since 1970-01-01 of a local date, and back.
std::int64_t DayNumber(const LocalTime& time);
LocalTime DateOfDayNumber(std::int64_t dayNumber);

struct SunDay {
    bool rises = true;        // false in polar night or polar day
    std::int64_t sunrise = 0; // unix seconds
    std::int64_t sunset = 0;
};

// Sunrise and sunset on a local date, from the sun's position for the latitude and date.
SunDay SunTimesOn(const City& city, int year, int month, int day);
// Height of the sun's centre above the horizon, degrees.
double SunElevation(const City& city, std::int64_t unixSeconds);

} // namespace daybrook::weatherd
