// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/MonthGrid.h"

#include "calendar/DateUtils.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(MonthGrid, ThirtyOneDaysFromASaturdayFillIndexesSixToThirtySix)
{
    // 1 December 2007 was a Saturday, so with the default Sunday-first weeks the grid begins six
    // days earlier, on 25 November, and the 1st sits at index 6.
    const MonthGrid grid(2007, 12);
    EXPECT_EQ(grid.First(), CalDate(2007, 11, 25));
    EXPECT_EQ(grid.DateAt(0), CalDate(2007, 11, 25));
    EXPECT_EQ(grid.DateAt(5), CalDate(2007, 11, 30));
    EXPECT_EQ(grid.DateAt(6), CalDate(2007, 12, 1));
    EXPECT_EQ(grid.DateAt(36), CalDate(2007, 12, 31));
    // The index is row * 7 + column: 5 * 7 + 1 = 36.
    EXPECT_EQ(grid.IndexOf(CalDate(2007, 12, 31)), 36); // row 5, column 1
    EXPECT_FALSE(grid.InShownMonth(5));
    EXPECT_TRUE(grid.InShownMonth(6));
    EXPECT_TRUE(grid.InShownMonth(36));
    // Dates before the first cell or after the 37th give -1.
    EXPECT_EQ(grid.IndexOf(CalDate(2008, 1, 1)), -1);
    EXPECT_EQ(grid.IndexOf(CalDate(2007, 11, 24)), -1);
}

TEST(MonthGrid, AMonthStartingOnSundayBeginsWithItsFirstDay)
{
    const MonthGrid grid(2007, 4); // 1 April 2007 was a Sunday
    EXPECT_EQ(grid.First(), CalDate(2007, 4, 1));
    EXPECT_TRUE(grid.InShownMonth(0));
    // April's 30 days fill indexes 0 to 29, so index 30 is 1 May and 36 is 7 May.
    EXPECT_EQ(grid.DateAt(30), CalDate(2007, 5, 1));
    EXPECT_EQ(grid.DateAt(36), CalDate(2007, 5, 7));
}

TEST(MonthGrid, DatesAndIndexesAgreeAcrossYearEndsAndLeapFebruaries)
{
    for (const auto& [year, month] :
         {std::pair{2008, 1}, {2008, 2}, {2009, 2}, {2007, 12}, {2010, 5}, {2015, 2}}) {
        const MonthGrid grid(year, month);
        CalDate day = grid.First();
        // The comma expression advances the date together with the index, so DateAt must match a
        // simple day-by-day walk.
        for (int index = 0; index < MonthGrid::kCells; ++index, day.NextDay()) {
            EXPECT_EQ(grid.DateAt(index), day) << year << "-" << month << " #" << index;
            EXPECT_EQ(grid.IndexOf(day), index);
            EXPECT_EQ(grid.InShownMonth(index), day.Month() == month);
        }
    }
}

// Weeks that start on Monday (or any other day): the first column is that day, the 1st lies in
// the first row, and every day of the month still fits the 37 cells.
TEST(MonthGrid, WeeksStartOnTheChosenDay)
{
    // The third argument is the weekday of the first column, 1 for Monday. 1 March 2027 is a
    // Monday, so the grid starts on the 1st itself.
    const MonthGrid monday(2027, 3, 1); // 1 March 2027 was a Monday
    EXPECT_EQ(monday.First(), CalDate(2027, 3, 1));
    EXPECT_EQ(monday.IndexOf(CalDate(2027, 3, 28)), 27);
    EXPECT_EQ(monday.WeekdayOfColumn(0), 1);
    // Columns wrap around the week: with Monday first, column 6 is Sunday, 0.
    EXPECT_EQ(monday.WeekdayOfColumn(6), 0);
    const MonthGrid sundayFirst(2026, 11, 1); // 1 November 2026 was a Sunday: the last column
    // A Sunday 1st needs six earlier days, back to Monday 26 October, so 30 November sits at index
    // 6 + 29 = 35.
    EXPECT_EQ(sundayFirst.First(), CalDate(2026, 10, 26));
    EXPECT_EQ(sundayFirst.IndexOf(CalDate(2026, 11, 30)), 35);
    const MonthGrid longest(2026, 3, 1); // 31 days from a Sunday
    // A 31-day month whose 1st lands in the last column is the worst case: 6 + 30 = 36, the final
    // cell.
    EXPECT_EQ(longest.IndexOf(CalDate(2026, 3, 31)), 36);

    for (int first = 0; first < 7; ++first) {
        for (const auto& [year, month] : {std::pair{2007, 12}, {2026, 2}, {2027, 10}, {2028, 1}}) {
            const MonthGrid grid(year, month, first);
            EXPECT_EQ(grid.First().DayOfWeek(), first);
            // For every choice of first weekday, the 1st must lie in the first row.
            const int start = grid.IndexOf(CalDate(year, month, 1));
            EXPECT_TRUE(start >= 0 && start < 7) << year << "-" << month << " from " << first;
            CalDate day = grid.First();
            for (int index = 0; index < MonthGrid::kCells; ++index, day.NextDay()) {
                EXPECT_EQ(grid.DateAt(index), day);
                EXPECT_EQ(grid.InShownMonth(index), day.Month() == month);
            }
            // The last day of the month must still be inside the grid.
            EXPECT_NE(grid.IndexOf(CalDate(year, month, DaysInMonth(month, year))), -1);
        }
    }
}

TEST(MonthGrid, MonthStepsCarryIntoTheYear)
{
    struct Case {
        int year, month, step, wantYear, wantMonth;
    };
    for (const Case& c :
         {Case{2008, 1, -1, 2007, 12}, Case{2007, 12, 1, 2008, 1}, Case{2008, 1, -12, 2007, 1},
          Case{2008, 6, 0, 2008, 6}, Case{2008, 3, 22, 2010, 1}}) {
        int year = c.year;
        int month = c.month;
        MonthGrid::StepMonth(year, month, c.step);
        EXPECT_EQ(year, c.wantYear);
        EXPECT_EQ(month, c.wantMonth);
    }
}

} // namespace
} // namespace daybrook
