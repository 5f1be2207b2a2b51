// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>

namespace daybrook {

// A local wall-clock date and time, the shape the clock hands out. Fields are plain numbers;
// callers keep them in range.
struct SystemTime {
    int year = 0;
    int month = 0;     // 1..12
    int dayOfWeek = 0; // 0 = Sunday .. 6 = Saturday
    int day = 0;       // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;

    bool operator==(const SystemTime&) const = default;
};

// 100-nanosecond units since 1 January 1601 of the local wall clock. Computed by calendar
// arithmetic only, so daylight-saving changes never move a comparison or a difference.
using FileTime = std::int64_t;

constexpr FileTime kFileTimeUnitsPerSecond = 10'000'000;

// Days since 1 January 1970 of a proleptic Gregorian date (negative before).
std::int64_t DaysFromCivil(int year, int month, int day);
// The inverse of DaysFromCivil.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

FileTime ToFileTime(const SystemTime& time);
SystemTime FromFileTime(FileTime fileTime);

} // namespace daybrook
