// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

namespace daybrook {

// The dates of the month view's 37 day cells: a grid whose weeks start on firstWeekday
// (0 = Sunday .. 6 = Saturday) and that starts in the week of the shown month's 1st.
class MonthGrid {
public:
    static constexpr int kCells = 37;

    MonthGrid(int year, int month, int firstWeekday = 0);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int FirstWeekday() const { return m_firstWeekday; }
    // The day of the week a column 0..6 shows (0 = Sunday).
    int WeekdayOfColumn(int column) const { return (m_firstWeekday + column) % 7; }
    // The date of the first cell.
    const CalDate& First() const { return m_first; }
    // The date a cell 0..36 shows.
    CalDate DateAt(int index) const;
    // The cell showing date, or -1 when the grid does not show it.
    int IndexOf(const CalDate& date) const;
    // Whether the cell shows a day of the shown month (not of the months around it).
    bool InShownMonth(int index) const;

    // Month steps with carry into the year.
    static void StepMonth(int& year, int& month, int months);

private:
    int m_year;
    int m_month;
    int m_firstWeekday;
    int m_offset; // cells before the 1st
    int m_days;
    CalDate m_first;
};

} // namespace daybrook
