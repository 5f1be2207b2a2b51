// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/MonthGrid.h"

#include "calendar/DateUtils.h"

namespace daybrook {

// PositiveMod keeps m_firstWeekday and m_offset within 0..6, so a firstWeekday of -1 acts as 6.
// m_offset can read m_firstWeekday because that member is declared, and so set, before it.
MonthGrid::MonthGrid(int year, int month, int firstWeekday)
    : m_year(year), m_month(month), m_firstWeekday(PositiveMod(firstWeekday, 7)),
      m_offset(PositiveMod(FirstWeekdayOfMonth(month, year) - 1 - m_firstWeekday, 7)),
      m_days(DaysInMonth(month, year))
{
    // DateAt needs m_offset and m_days, so m_first is set in the body, after them.
    m_first = m_offset == 0 ? CalDate(year, month, 1) : DateAt(0);
}

CalDate MonthGrid::DateAt(int index) const
{
    if (index < m_offset) {
        int month = m_month;
        int year = m_year;
        StepMonth(year, month, -1);
        // Leading cells show the previous month's last days. With an offset of 3 and a 30-day
        // previous month, cell 0 shows the 28th.
        return CalDate(year, month, DaysInMonth(month, year) - (m_offset - index) + 1);
    }
    if (index < m_offset + m_days)
        return CalDate(m_year, m_month, index - m_offset + 1);
    int month = m_month;
    int year = m_year;
    StepMonth(year, month, 1);
    // Trailing cells appear only when offset + days < 37. A 31-day month with an offset of 6 fills
    // all 37 cells.
    return CalDate(year, month, index - m_offset - m_days + 1);
}

int MonthGrid::IndexOf(const CalDate& date) const
{
    const int index = date.DaysBetween(m_first);
    return index >= 0 && index < kCells ? index : -1;
}

bool MonthGrid::InShownMonth(int index) const
{
    return index >= m_offset && index < m_offset + m_days;
}

void MonthGrid::StepMonth(int& year, int& month, int months)
{
    // Counts months from year 0, so the carry falls out of the division. For 2026, month 12, +1:
    // 24311 + 1 = 24312 gives 2027, month 1. For 2026, month 1, -1: 24311 gives 2025, month 12.
    const int index = year * 12 + (month - 1) + months;
    year = index / 12;
    month = index % 12 + 1;
}

} // namespace daybrook
