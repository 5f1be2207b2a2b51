// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/DateUtils.h"

#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(DateUtilsTest, LeapYearsAndMonthLengths)
{
    // 1900 is divisible by 100 but not by 400, so it is not a leap year; 2000 is divisible by 400,
    // so it is.
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2008));
    EXPECT_FALSE(IsLeapYear(2007));
    EXPECT_EQ(DaysInMonth(2, 2008), 29);
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(4, 2007), 30);
    // Months outside 1..12 wrap into the neighbouring year instead of being rejected: 0 is read as
    // the previous December and 13 as the next January.
    EXPECT_EQ(DaysInMonth(0, 2007), 31);  // December 2006
    EXPECT_EQ(DaysInMonth(13, 2007), 31); // January 2008
    // 14 - 12 is 2, so this asks for February 2008, a leap February with 29 days.
    EXPECT_EQ(DaysInMonth(14 - 12, 2008), 29);
}

TEST(DateUtilsTest, WeekdaysAgreeWithTheCivilCalendar)
{
    // The arguments come in month, day, year order, and Sunday is 0: 1 January 2007 was a Monday
    // (1) and 29 February 2000 a Tuesday (2).
    EXPECT_EQ(DayOfWeek(1, 1, 2007), 1);
    EXPECT_EQ(DayOfWeek(2, 29, 2000), 2);
    // For January 2007 FirstWeekdayOfMonth gives 2, where DayOfWeek of the 1st gives 1, so the two
    // do not number weekdays the same way.
    EXPECT_EQ(FirstWeekdayOfMonth(1, 2007), 2);
    // Every day of 1900..2100 against an independent day count.
    for (int year = 1900; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(month, year); ++day) {
                // DaysFromCivil can be negative before its zero day, so % 7 can be as low as -6.
                // Adding 11 keeps the sum positive and also shifts it by 4 (11 mod 7), so day 0
                // maps to weekday 4.
                const int expected =
                    static_cast<int>(((DaysFromCivil(year, month, day) % 7) + 11) % 7);
                // This is ASSERT rather than EXPECT so that the first wrong day ends the test,
                // instead of reporting tens of thousands of failures.
                ASSERT_EQ(DayOfWeek(month, day, year), expected)
                    << year << "-" << month << "-" << day;
            }
        }
    }
}

TEST(DateUtilsTest, NthAndLastWeekday)
{
    // The arguments are n, weekday, month, year: the second Sunday of May 2007 is the 13th, and
    // the fourth Thursday of November 2007 is the 22nd.
    EXPECT_EQ(NthWeekdayOfMonth(2, 0, 5, 2007), 13);  // Mother's Day 2007
    EXPECT_EQ(NthWeekdayOfMonth(4, 4, 11, 2007), 22); // Thanksgiving 2007
    // February 2007 has only four Sundays (4 to 25). The fifth is still counted on as 32, not
    // clamped or flagged, so callers must compare the answer with DaysInMonth.
    EXPECT_EQ(NthWeekdayOfMonth(5, 0, 2, 2007), 32);  // beyond February's 28 days
    // The arguments are weekday, month, year: the last Sunday of May 2007 is the 27th and the last
    // Monday the 28th.
    EXPECT_EQ(LastWeekdayOfMonth(0, 5, 2007), 27);
    EXPECT_EQ(LastWeekdayOfMonth(1, 5, 2007), 28); // Memorial Day 2007
}

TEST(DateUtilsTest, GridStartDay)
{
    // GridStartDay takes month and year by reference and moves them to the month where a
    // Sunday-first grid begins. January 2007 starts on a Monday, so the grid opens on Sunday 31
    // December 2006.
    int month = 1, year = 2007;
    EXPECT_EQ(GridStartDay(month, year), 31);
    EXPECT_EQ(month, 12);
    EXPECT_EQ(year, 2006);
    month = 4;
    year = 2007; // 1 April 2007 is a Sunday
    // A month that starts on Sunday needs no earlier days, so month and year come back unchanged.
    EXPECT_EQ(GridStartDay(month, year), 1);
    EXPECT_EQ(month, 4);
    EXPECT_EQ(year, 2007);
    month = 3;
    year = 2008; // 1 March 2008 is a Saturday
    // A Saturday 1st needs six days before it: 1 March minus six is 24 February, and the year
    // stays 2008.
    EXPECT_EQ(GridStartDay(month, year), 24);
    EXPECT_EQ(month, 2);
}

TEST(DateUtilsTest, PositiveModAndMonthNames)
{
    // The result always lies in 0..divisor-1, even for negative input: -15 + 21 = 6.
    EXPECT_EQ(PositiveMod(-1, 7), 6);
    EXPECT_EQ(PositiveMod(-15, 7), 6);
    EXPECT_EQ(PositiveMod(15, 7), 1);
    // The cases show that matching ignores case and accepts a full name, a three-letter
    // abbreviation or "sept". A longer word that is not a month name gives 0, as do empty text and
    // two letters.
    const std::pair<const char*, int> names[] = {
        {"sept", 9},      {"SEPTEMBER", 9}, {"Sep", 9}, {"jan", 1}, {"May", 5},
        {"december", 12}, {"Septembre", 0}, {"", 0},    {"Ma", 0}};
    for (const auto& [text, month] : names)
        EXPECT_EQ(MonthFromName(text), month) << text;
}

TEST(CalDateTest, DaysBetweenByWholeMonths)
{
    struct Case {
        CalDate a, b;
        int days;
    };
    // DaysBetween returns this date minus the argument. From 10 March 2006 to 10 March 2007 is 365
    // days, less 5 gives 360; the 2008 February case counts the 29th, giving 2.
    const Case cases[] = {
        {{2007, 3, 5}, {2006, 3, 10}, 360}, {{2007, 2, 3}, {2006, 11, 5}, 90},
        {{2007, 1, 20}, {2007, 1, 5}, 15},  {{2008, 3, 1}, {2008, 2, 28}, 2},
        {{2007, 3, 1}, {2007, 2, 28}, 1},   {{2007, 1, 1}, {2006, 12, 31}, 1},
        {{2007, 1, 1}, {2007, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.DaysBetween(c.b), c.days);
        // Swapping the two dates must only flip the sign.
        EXPECT_EQ(c.b.DaysBetween(c.a), -c.days);
        // This cross-checks every case against the independent civil day count.
        EXPECT_EQ(c.a.DaysBetween(c.b), DaysFromCivil(c.a.Year(), c.a.Month(), c.a.Day()) -
                                            DaysFromCivil(c.b.Year(), c.b.Month(), c.b.Day()));
    }
}

TEST(CalDateTest, StepsAndComparisons)
{
    CalDate date(2006, 12, 31);
    // NextDay and PrevDay change the date in place and carry across the year boundary in both
    // directions.
    date.NextDay();
    EXPECT_EQ(date, CalDate(2007, 1, 1));
    date.PrevDay();
    EXPECT_EQ(date, CalDate(2006, 12, 31));
    CalDate leap(2008, 2, 28);
    leap.NextDay();
    EXPECT_EQ(leap, CalDate(2008, 2, 29));
    CalDate month(2007, 12, 31);
    month.NextMonth();
    EXPECT_EQ(month, CalDate(2008, 1, 31)); // the day is not adjusted
    // IsLaterThan is strict: an equal date is not later.
    EXPECT_TRUE(CalDate(2007, 1, 1).IsLaterThan(CalDate(2006, 12, 31)));
    EXPECT_FALSE(CalDate(2007, 1, 1).IsLaterThan(CalDate(2007, 1, 1)));
    EXPECT_EQ(CalDate(2007, 1, 5).LongDateText(), "January 5, 2007");
    // The argument is a strftime-style format, and "%b" gives the abbreviated month name.
    EXPECT_EQ(CalDate(2007, 9, 5).MonthName("%b"), "Sep");
    // The converted time carries its own weekday: 5 January 2007 was a Friday, which is 5 with
    // Sunday as 0.
    EXPECT_EQ(CalDate(2007, 1, 5).ToSystemTime().dayOfWeek, 5);

    test::FixedClock clock(2026, 12, 12, 13, 35);
    // Today takes its date from the fixed clock and drops the 13:35 time of day.
    EXPECT_EQ(CalDate::Today(), CalDate(2026, 12, 12));
}

TEST(CalDateTimeTest, CarriesAndDifferences)
{
    // Adding an hour at 23:45 on 31 December carries through the day, month and year at once.
    CalDateTime t(2006, 12, 31, 23, 45);
    t.AddHour();
    EXPECT_EQ(t, CalDateTime(2007, 1, 1, 0, 45));
    // 0:45 plus 20 minutes carries into the hour: 1:05.
    t.AddMinutes(20);
    EXPECT_EQ(t, CalDateTime(2007, 1, 1, 1, 5));
    CalDateTime late(2007, 2, 28, 23, 50);
    // 23:50 plus 15 minutes crosses midnight at the end of February in the non-leap year 2007,
    // landing on 1 March at 0:05.
    late.AddMinutes(15);
    EXPECT_EQ(late, CalDateTime(2007, 3, 1, 0, 5));

    // As with DaysBetween, the result is this time minus the argument, here in seconds: one minute
    // is 60.
    EXPECT_EQ(CalDateTime(2007, 1, 1, 0, 0).SecondsBetween(CalDateTime(2006, 12, 31, 23, 59)), 60);
    EXPECT_EQ(CalDateTime(2006, 12, 31, 23, 59).SecondsBetween(CalDateTime(2007, 1, 1, 0, 0)), -60);
    EXPECT_TRUE(CalDateTime(2007, 3, 11, 1, 59).IsEarlierThan(CalDateTime(2007, 3, 11, 3, 0)));
    // TimeText uses a 12-hour clock with no leading zero on the hour, so 15:45 becomes "3:45 PM".
    EXPECT_EQ(CalDateTime(2007, 1, 1, 15, 45).TimeText(), "3:45 PM");
    CalDateTime all;
    // SetAll writes the same value into year, month, day, hour and minute.
    all.SetAll(7);
    EXPECT_EQ(all, CalDateTime(7, 7, 7, 7, 7));
}

TEST(SystemTimeFunctionsTest, NowComparisonsAndMinuteSteps)
{
    // Now is pinned to 23:59:30, so CompareWithNow answers -1 for a second earlier, 0 at the same
    // second and 1 for later.
    test::FixedClock clock(2007, 12, 31, 23, 59, 30);
    EXPECT_EQ(CompareWithNow(test::MakeTime(2007, 12, 31, 23, 59, 29)), -1);
    EXPECT_EQ(CompareWithNow(test::MakeTime(2007, 12, 31, 23, 59, 30)), 0);
    EXPECT_EQ(CompareWithNow(test::MakeTime(2008, 1, 1)), 1);
    // The result is the first time minus the second: midnight minus 23:59:30 is 30 seconds.
    EXPECT_EQ(SecondsBetween(test::MakeTime(2008, 1, 1), test::MakeTime(2007, 12, 31, 23, 59, 30)),
              30);

    SystemTime time = test::MakeTime(2007, 12, 31, 23, 59);
    // AddMinute rolls into the new year but leaves dayOfWeek as it was, so the saved weekday is
    // expected to match afterwards.
    const int weekday = time.dayOfWeek;
    AddMinute(time);
    EXPECT_EQ(time.year, 2008);
    EXPECT_EQ(time.month, 1);
    EXPECT_EQ(time.day, 1);
    EXPECT_EQ(time.hour, 0);
    EXPECT_EQ(time.minute, 0);
    EXPECT_EQ(time.dayOfWeek, weekday);

    FileTime ft = ToFileTime(test::MakeTime(2008, 2, 28, 12, 0));
    // 1, 12, 0, 0 act as one day and twelve hours: 28 February 12:00 plus a day is 29 February in
    // leap 2008, and twelve hours more is 1 March 0:00.
    AddToFileTime(ft, 1, 12, 0, 0);
    EXPECT_EQ(FromFileTime(ft), test::MakeTime(2008, 3, 1, 0, 0));
}

} // namespace
} // namespace daybrook
