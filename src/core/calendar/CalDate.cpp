// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/CalDate.h"

#include "calendar/DateUtils.h"
#include "platform/Clock.h"
#include "platform/LocaleText.h"

namespace daybrook {

CalDate CalDate::Today()
{
    return CalDate(Clock::Now());
}

void CalDate::SetToday()
{
    *this = Today();
}

SystemTime CalDate::ToSystemTime() const
{
    SystemTime time;
    time.year = m_year;
    time.month = m_month;
    time.day = m_day;
    time.dayOfWeek = DayOfWeek();
    return time;
}

void CalDate::Set(int year, int month, int day)
{
    m_year = year;
    m_month = month;
    m_day = day;
}

// Compares year, then month, then day; this orders dates correctly only while month and day stay
// in their ranges.
bool CalDate::IsLaterThan(const CalDate& other) const
{
    if (m_year != other.m_year)
        return m_year > other.m_year;
    if (m_month != other.m_month)
        return m_month > other.m_month;
    return m_day > other.m_day;
}

int CalDate::DaysBetween(const CalDate& other) const
{
    if (*this == other)
        return 0;
    // Counts from the earlier date to the later one and applies the sign at the end.
    const bool thisLater = IsLaterThan(other);
    const CalDate& from = thisLater ? other : *this;
    const CalDate& to = thisLater ? *this : other;

    int days;
    if (from.m_year == to.m_year && from.m_month == to.m_month) {
        days = to.m_day - from.m_day;
    } else {
        // Takes the rest of the first month including its own day, then each whole month between,
        // then the days before to's day: 30 January to 2 March 2024 gives 2 + 29 + 1 = 32.
        days = DaysInMonth(from.m_month, from.m_year) - from.m_day + 1;
        int month = from.m_month;
        int year = from.m_year;
        for (;;) {
            if (++month > 12) {
                month = 1;
                ++year;
            }
            if (month == to.m_month && year == to.m_year)
                break;
            days += DaysInMonth(month, year);
        }
        days += to.m_day - 1;
    }
    return thisLater ? days : -days;
}

void CalDate::NextDay()
{
    if (++m_day <= DaysInMonth(m_month, m_year))
        return;
    m_day = 1;
    if (++m_month > 12) {
        m_month = 1;
        ++m_year;
    }
}

void CalDate::PrevDay()
{
    if (--m_day >= 1)
        return;
    if (--m_month < 1) {
        m_month = 12;
        --m_year;
    }
    // The day becomes the last of the month stepped back to, so 1 March 2024 goes to 29 February
    // and 1 January 2024 to 31 December 2023.
    m_day = DaysInMonth(m_month, m_year);
}

void CalDate::NextMonth()
{
    if (++m_month > 12) {
        m_month = 1;
        ++m_year;
    }
}

int CalDate::DayOfWeek() const
{
    return daybrook::DayOfWeek(m_month, m_day, m_year);
}

std::string CalDate::MonthName(const char* format) const
{
    // Only the month comes from this date; the fixed year and the 15th, a day every month has,
    // keep the text depending on the month alone.
    return FormatDateText(format, 2000, m_month, 15);
}

std::string CalDate::LongDateText() const
{
    return DateText(m_year, m_month, m_day, false);
}

} // namespace daybrook
