// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderEntry.h"

#include "support/TestSupport.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Builds a stored row with a fixed id and text, so each test varies only recur, date and time.
ReminderRecord Row(int recur, const std::string& date, const std::string& time)
{
    ReminderRecord record;
    record.id = 7;
    record.recur = static_cast<std::uint8_t>(recur);
    record.date = date;
    record.time = time;
    record.text = "text";
    return record;
}

// If Decode refuses the row, the failure is recorded and entry is returned in whatever state
// Decode left it.
ReminderEntry Decoded(int recur, const std::string& date, const std::string& time)
{
    ReminderEntry entry;
    EXPECT_TRUE(ReminderEntry::Decode(Row(recur, date, time), entry)) << date << " " << time;
    return entry;
}

// Decoding and re-encoding a valid row must give an equal record, including the fields Decode does
// not check, such as text, sound and flags.
TEST(ReminderEntryTest, ToRecordGivesBackTheStoredRow)
{
    // id, recur, date, time, priority, text, enabled, sound, flags
    const ReminderRecord rows[] = {
        {7, 0, "03202025", "1430", 2, "Dentist~`~s", 0, "/sounds/bell.wav", 3},
        {8, 0, "00150000", "0000", 0, "Mid-month", 1, "", 0},
        {9, 1, "00000000", "0700", 1, "Stretch", 1, "", 1},
        {10, 2, "42", "2359", 0, "Gym", 1, "", 0},
        {11, 3, "00310000", "0900", 0, "Rent", 1, "", 0},
        {12, 4, "02290000", "1200", 0, "Leap day", 1, "", 0},
    };
    for (const ReminderRecord& row : rows) {
        SCOPED_TRACE(row.text);
        ReminderEntry entry;
        ASSERT_TRUE(ReminderEntry::Decode(row, entry));
        EXPECT_EQ(entry.ToRecord(), row);
    }
    // A daily reminder's date is not read, and not kept.
    ReminderEntry daily;
    // This is the same field order as above: id 1, recur 1 (Daily), with a real date in the date
    // field.
    ASSERT_TRUE(ReminderEntry::Decode({1, 1, "12312024", "0800", 0, "Walk", 1, "", 0}, daily));
    // Daily drops the stored date, so re-encoding writes the zero form instead of "12312024".
    EXPECT_EQ(daily.ToRecord().date, "00000000");
}

TEST(ReminderEntryTest, DecodeKeepsValidRowsAndRefusesInvalidOnes)
{
    struct Case {
        int recur;
        const char* date;
        const char* time;
        bool valid;
    };
    // Once gets a full calendar check, leap years included. Monthly and Yearly rows only need
    // eight digits, so out-of-range days are kept. A Weekly mask may go up to 128, and text that
    // is not a number reads as 0. The time must be four digits, with the hour from 00 to 23 and
    // the minute from 00 to 59. Any recur above 4 is refused.
    const Case cases[] = {
        {0, "12252007", "0900", true},
        {1, "00000000", "2359", true},
        {2, "42", "1800", true},
        {2, "128", "1800", true},  // bit 7 names no day, but the row is kept
        {2, "129", "1800", false}, // more than bit 7
        {2, "255", "1800", false},
        {2, "abc", "1800", true}, // no number reads as an empty mask
        {3, "00150000", "1000", true},
        {4, "12250000", "0000", true},
        {4, "02290000", "0000", true},
        {5, "12252007", "0900", false}, // no such kind
        {0, "1225200", "0900", false},  // seven characters
        {0, "122520071", "0900", false},
        {0, "12252007", "900", false},
        {0, "12252007", "09:0", false},
        {0, "12252007", "2400", false},
        {0, "12252007", "0960", false},
        {0, "13252007", "0900", false},
        {0, "04312007", "0900", false}, // 31 April
        {0, "02292007", "0900", false}, // no 29 February in 2007
        {0, "1225 007", "0900", false},
        // Odd rows of older databases and other programs are kept, so they can be listed.
        {3, "00000000", "1000", true},
        {3, "00320000", "1000", true},
        {4, "00250000", "1000", true},
        {4, "02300000", "1000", true},
        {3, "0032000x", "1000", false},
    };
    // Only the pass or fail result is compared here; the decoded fields are checked separately
    // below.
    for (const Case& c : cases) {
        ReminderEntry entry;
        EXPECT_EQ(ReminderEntry::Decode(Row(c.recur, c.date, c.time), entry), c.valid)
            << c.recur << " " << c.date << " " << c.time;
    }

    const ReminderEntry weekly = Decoded(2, "42", "1805");
    EXPECT_EQ(weekly.kind, RecurKind::Weekly);
    EXPECT_EQ(weekly.weekdays, 42);
    EXPECT_EQ(weekly.hour, 18);
    EXPECT_EQ(weekly.minute, 5);
    // Weekly keeps no date fields, so a single sum checks that all three are zero.
    EXPECT_EQ(weekly.day + weekly.month + weekly.year, 0);
    const ReminderEntry once = Decoded(0, "12252007", "0900");
    EXPECT_EQ(once.month, 12);
    EXPECT_EQ(once.day, 25);
    EXPECT_EQ(once.year, 2007);
    // The fields a kind does not use are dropped, so they cannot pin it to a past year.
    const ReminderEntry daily = Decoded(1, "12252005", "0900");
    EXPECT_EQ(daily.day + daily.month + daily.year, 0);
    const ReminderEntry monthly = Decoded(3, "03152005", "0900");
    EXPECT_EQ(monthly.month + monthly.year, 0);
    EXPECT_EQ(monthly.day, 15);
}

// Each entry holds the stored row, the present time handed to ComputeNext and the next occurrence
// expected from it.
struct NextCase {
    int recur;
    const char* date;
    const char* time;
    CalDateTime now;
    CalDateTime next;
};

TEST(ReminderEntryTest, NextOccurrenceOfEachKind)
{
    // A time equal to now still counts as due, so 09:00 at 09:00 gives 09:00, while one minute
    // later moves it to the next day. Mask 42 is Monday 2 + Wednesday 8 + Friday 32, so on
    // Wednesday at 19:00 the next one falls on Friday. A monthly 30th seen from 31 January 2008
    // lands on 30 March, because February 2008 has only 29 days.
    const NextCase cases[] = {
        // Daily 09:00 around its minute.
        {1, "00000000", "0900", {2007, 12, 20, 8, 59}, {2007, 12, 20, 9, 0}},
        {1, "00000000", "0900", {2007, 12, 20, 9, 0}, {2007, 12, 20, 9, 0}},
        {1, "00000000", "0900", {2007, 12, 20, 9, 1}, {2007, 12, 21, 9, 0}},
        {1, "00000000", "0900", {2007, 12, 31, 9, 1}, {2008, 1, 1, 9, 0}},
        // Weekly Mon/Wed/Fri 18:00; 19 December 2007 is a Wednesday.
        {2, "42", "1800", {2007, 12, 19, 19, 0}, {2007, 12, 21, 18, 0}},
        {2, "42", "1800", {2007, 12, 19, 17, 0}, {2007, 12, 19, 18, 0}},
        {2, "42", "1800", {2007, 12, 22, 10, 0}, {2007, 12, 24, 18, 0}},
        // Only today's weekday, its time passed: a week later.
        {2, "8", "1800", {2007, 12, 19, 19, 0}, {2007, 12, 26, 18, 0}},
        // No weekday at all: stays today at its time.
        {2, "128", "1800", {2007, 12, 19, 19, 0}, {2007, 12, 19, 18, 0}},
        // Monthly on the 15th.
        {3, "00150000", "1000", {2007, 12, 20, 12, 0}, {2008, 1, 15, 10, 0}},
        {3, "00150000", "1000", {2007, 12, 10, 12, 0}, {2007, 12, 15, 10, 0}},
        // Monthly on the 31st skips the months without one.
        {3, "00310000", "1000", {2007, 4, 10, 12, 0}, {2007, 5, 31, 10, 0}},
        {3, "00310000", "1000", {2007, 3, 31, 12, 0}, {2007, 5, 31, 10, 0}},
        {3, "00300000", "1000", {2008, 1, 31, 12, 0}, {2008, 3, 30, 10, 0}},
        {3, "00290000", "1000", {2008, 2, 1, 12, 0}, {2008, 2, 29, 10, 0}},
        // Yearly.
        {4, "12250000", "0800", {2007, 12, 26, 10, 0}, {2008, 12, 25, 8, 0}},
        {4, "12250000", "0800", {2007, 12, 24, 10, 0}, {2007, 12, 25, 8, 0}},
        {4, "02290000", "0800", {2007, 6, 1, 10, 0}, {2008, 2, 29, 8, 0}},
        {4, "02290000", "0800", {2008, 3, 1, 10, 0}, {2012, 2, 29, 8, 0}},
        // Once keeps its time, also when it has passed.
        {0, "12252007", "0900", {2007, 12, 26, 10, 0}, {2007, 12, 25, 9, 0}},
        {0, "12252007", "0900", {2006, 1, 1, 0, 0}, {2007, 12, 25, 9, 0}},
    };
    // Decoded also fails the test if a row is refused, so each case needs a valid stored form.
    for (const NextCase& c : cases) {
        ReminderEntry entry = Decoded(c.recur, c.date, c.time);
        entry.ComputeNext(c.now);
        EXPECT_EQ(entry.next, c.next)
            << c.recur << " " << c.date << " " << c.time << " at " << c.now.year << "-"
            << c.now.month << "-" << c.now.day << " " << c.now.hour << ":" << c.now.minute
            << " gave " << entry.next.year << "-" << entry.next.month << "-" << entry.next.day
            << " " << entry.next.hour << ":" << entry.next.minute;
    }
}

// Sets a time zone with daylight saving for the life of the object (US rules of 2007:
// 11 March 02:00 jumps to 03:00, 4 November 02:00 goes back to 01:00).
class DaylightSavingZone {
public:
    DaylightSavingZone()
    {
        // This is a POSIX TZ rule: EST five hours behind UTC, with EDT from the second Sunday of
        // March to the first Sunday of November. tzset makes the C library read TZ again.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    ~DaylightSavingZone()
    {
        // UTC is set here rather than the earlier TZ value, so the tests that follow run in UTC.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST(ReminderEntryTest, SkippedWallClockTimesMoveToTheFirstMinuteAfterTheJump)
{
    DaylightSavingZone zone;
    // 02:30 on 11 March 2007 does not exist in this zone, so it becomes 03:00, the first minute
    // after the jump.
    ReminderEntry daily = Decoded(1, "00000000", "0230");
    daily.ComputeNext({2007, 3, 11, 1, 0});
    EXPECT_EQ(daily.next, CalDateTime(2007, 3, 11, 3, 0));
    daily.ComputeNext({2007, 3, 11, 3, 0}); // the jump has just happened: still due now
    EXPECT_EQ(daily.next, CalDateTime(2007, 3, 11, 3, 0));
    // Once 03:00 has passed, the next day's 02:30 exists and is used unchanged.
    daily.ComputeNext({2007, 3, 11, 3, 1});
    EXPECT_EQ(daily.next, CalDateTime(2007, 3, 12, 2, 30));
    // Seen from the day before, the next occurrence is still the moved 03:00 on 11 March.
    daily.ComputeNext({2007, 3, 10, 3, 0});
    EXPECT_EQ(daily.next, CalDateTime(2007, 3, 11, 3, 0));

    ReminderEntry at159 = Decoded(1, "00000000", "0159");
    at159.ComputeNext({2007, 3, 11, 1, 0});
    // 01:59 comes before the jump, so it exists and is not moved.
    EXPECT_EQ(at159.next, CalDateTime(2007, 3, 11, 1, 59));
    // The repeated hour in autumn exists; nothing moves.
    ReminderEntry autumn = Decoded(1, "00000000", "0130");
    autumn.ComputeNext({2007, 11, 4, 0, 0});
    EXPECT_EQ(autumn.next, CalDateTime(2007, 11, 4, 1, 30));
    // Mask 1 is Sunday. 11 March 2007 is a Sunday, and its 02:15 is moved to 03:00.
    ReminderEntry weekly = Decoded(2, "1", "0215"); // Sundays
    weekly.ComputeNext({2007, 3, 10, 12, 0});
    EXPECT_EQ(weekly.next, CalDateTime(2007, 3, 11, 3, 0));
}

// FallsOn tells whether the reminder occurs on a calendar day by its kind's fields, and it is
// false for any day once the reminder is disabled.
TEST(ReminderEntryTest, FallsOnCalendarDays)
{
    const ReminderEntry once = Decoded(0, "12252007", "0900");
    EXPECT_TRUE(once.FallsOn({2007, 12, 25}));
    EXPECT_FALSE(once.FallsOn({2008, 12, 25}));
    const ReminderEntry weekly = Decoded(2, "42", "0900");
    EXPECT_TRUE(weekly.FallsOn({2007, 12, 19}));  // Wednesday
    EXPECT_FALSE(weekly.FallsOn({2007, 12, 20})); // Thursday
    // Mask 128 names no weekday, so the reminder falls on no day even though Decode keeps the row.
    EXPECT_FALSE(Decoded(2, "128", "0900").FallsOn({2007, 12, 19}));
    const ReminderEntry monthly = Decoded(3, "00310000", "0900");
    EXPECT_TRUE(monthly.FallsOn({2007, 5, 31}));
    EXPECT_FALSE(monthly.FallsOn({2007, 5, 30}));
    const ReminderEntry leapDay = Decoded(4, "02290000", "0900");
    EXPECT_TRUE(leapDay.FallsOn({2008, 2, 29}));
    EXPECT_FALSE(leapDay.FallsOn({2008, 3, 1}));
    ReminderEntry daily = Decoded(1, "00000000", "0900");
    EXPECT_TRUE(daily.FallsOn({1999, 1, 1}));
    daily.enabled = 0;
    EXPECT_FALSE(daily.FallsOn({1999, 1, 1}));
}

// Weekly lists day abbreviations from Sunday to Saturday, or the full name when only one day is
// set. Monthly shows a zero-padded day and Yearly shows the month abbreviation and the day.
TEST(ReminderEntryTest, RecurrenceTexts)
{
    const CalDateTime now(2007, 12, 19, 19, 0); // a Wednesday
    struct Case {
        int recur;
        const char* date;
        const char* text;
    };
    const Case cases[] = {
        {0, "12252007", "Once"},         {1, "00000000", "Daily"},
        {2, "42", "Weekly (MWF)"},       {2, "65", "Weekly (SuSa)"},
        {2, "2", "Weekly (Monday)"},     {2, "127", "Weekly (SuMTuWThFSa)"},
        {2, "0", "Weekly ()"},           {2, "128", "Weekly ()"},
        {3, "00050000", "Monthly (05)"}, {4, "12250000", "Yearly (Dec 25)"},
    };
    for (const Case& c : cases) {
        ReminderEntry entry = Decoded(c.recur, c.date, "1800");
        entry.ComputeNext(now);
        EXPECT_EQ(entry.RecurrenceText(), c.text);
    }
    ReminderEntry odd;
    // 9 is none of the listed kinds, so this checks the empty-text fallback.
    odd.kind = static_cast<RecurKind>(9);
    EXPECT_EQ(odd.RecurrenceText(), "");
}

// today and tomorrow are relative to now. Other dates show the month abbreviation and the day,
// with the year added only when it differs from now's. The 12-hour clock has an unpadded hour and
// shows midnight as 12:00 AM.
TEST(ReminderEntryTest, NextActiveTexts)
{
    const CalDateTime now(2007, 12, 19, 19, 0);
    struct Case {
        CalDateTime next;
        const char* text;
    };
    const Case cases[] = {
        {{2007, 12, 19, 21, 5}, "today 9:05 PM"},     {{2007, 12, 20, 9, 0}, "tomorrow 9:00 AM"},
        {{2007, 12, 25, 9, 0}, "Dec 25 9:00 AM"},     {{2007, 12, 31, 23, 59}, "Dec 31 11:59 PM"},
        {{2008, 1, 1, 0, 0}, "Jan 01 2008 12:00 AM"},
    };
    for (const Case& c : cases) {
        ReminderEntry entry;
        entry.next = c.next;
        EXPECT_EQ(entry.NextActiveText(now), c.text);
    }
}

} // namespace
} // namespace daybrook
