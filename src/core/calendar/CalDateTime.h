// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "platform/SystemTime.h"

#include <cstdint>
#include <string>

namespace daybrook {

// A calendar day with an hour and a minute; no seconds.
class CalDateTime {
public:
    CalDateTime() = default;
    CalDateTime(int year, int month, int day, int hour, int minute)
        : year(year), month(month), day(day), hour(hour), minute(minute)
    {
    }
    explicit CalDateTime(const SystemTime& time)
        : CalDateTime(time.year, time.month, time.day, time.hour, time.minute)
    {
    }

    static CalDateTime Now();
    void SetNow();
    void SetAll(int n) { year = month = day = hour = minute = n; }
    // Seconds and milliseconds 0; the day of week filled in.
    SystemTime ToSystemTime() const;
    CalDate Date() const { return CalDate(year, month, day); }

    void NextDay();
    // hour + 1; at 24 the hour becomes 0 and the day steps on.
    void AddHour();
    // For 0 <= n < 60.
    void AddMinutes(int n);

    bool IsEarlierThan(const CalDateTime& other) const;
    // (this - other) in seconds, by calendar arithmetic.
    std::int64_t SecondsBetween(const CalDateTime& other) const;
    // Minutes since 1 January 1970 of this wall-clock time: a key that orders date-times.
    std::int64_t MinuteNumber() const;
    // The wall-clock time minutes later (earlier when negative), across days and months.
    CalDateTime PlusMinutes(std::int64_t minutes) const;
    bool operator==(const CalDateTime& other) const = default;

    // The locale's short time: "3:45 PM".
    std::string TimeText() const;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

} // namespace daybrook
