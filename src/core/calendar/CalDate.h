// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/SystemTime.h"

#include <string>

namespace daybrook {

// A calendar day of the proleptic Gregorian calendar. Not validated; callers keep it in range.
class CalDate {
public:
    CalDate() = default;
    CalDate(int year, int month, int day) : m_year(year), m_month(month), m_day(day) {}
    explicit CalDate(const SystemTime& time) : CalDate(time.year, time.month, time.day) {}

    static CalDate Today();
    void SetToday();
    // Day of week filled in, time fields 0.
    SystemTime ToSystemTime() const;

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    void Set(int year, int month, int day);

    bool IsLaterThan(const CalDate& other) const;
    bool operator==(const CalDate& other) const = default;
    // this - other in days: positive when this is later.
    int DaysBetween(const CalDate& other) const;

    void NextDay();
    void PrevDay();
    // month + 1 (13 becomes 1 of the next year); the day is not adjusted.
    void NextMonth();
    void NextYear() { ++m_year; }

    int DayOfWeek() const;
    // strftime of the 15th of this month in 2000: "%B" the full name, "%b" the short one.
    std::string MonthName(const char* format) const;
    // "January 5, 2007".
    std::string LongDateText() const;

private:
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
};

} // namespace daybrook
