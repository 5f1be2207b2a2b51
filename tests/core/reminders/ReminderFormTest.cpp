// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderForm.h"

#include "reminders/QuickSet.h"
#include "reminders/ReminderEntry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Check returns the message of the first rule that fails, or an empty string when the form is
// valid. The order is description, then past time for Once, then weekdays, then the day range.
TEST(ReminderFormTest, ChecksInTheirOrder)
{
    // now is 09:00:30 and a picked time has seconds 0. So Once at 09:00 today is already past, and
    // 09:01 is the earliest accepted. For Yearly, the day bound in the message follows the picked
    // month, 29 for February.
    const SystemTime now = test::MakeTime(2007, 12, 20, 9, 0, 30);
    struct Case {
        RecurKind kind;
        const char* description;
        CalDate date;
        int hour, minute, weekdays, day, monthIndex;
        const char* message;
    };
    const Case cases[] = {
        {RecurKind::Once, "", {2007, 12, 21}, 9, 0, 0, 1, 0, "Description is required"},
        {RecurKind::Weekly, " \t", {2007, 12, 21}, 9, 0, 0, 1, 0, "Description is required"},
        // The picked minute has seconds 0: the present minute is already past.
        {RecurKind::Once,
         "x",
         {2007, 12, 20},
         9,
         0,
         0,
         1,
         0,
         "The specified date/time is in the past"},
        {RecurKind::Once,
         "x",
         {2007, 12, 19},
         23,
         0,
         0,
         1,
         0,
         "The specified date/time is in the past"},
        {RecurKind::Once, "x", {2007, 12, 20}, 9, 1, 0, 1, 0, ""},
        {RecurKind::Daily, "x", {2007, 12, 19}, 9, 0, 0, 1, 0, ""}, // the date is not used
        {RecurKind::Weekly,
         "x",
         {2007, 12, 20},
         9,
         0,
         0,
         1,
         0,
         "At least one weekday must be checked"},
        {RecurKind::Weekly, "x", {2007, 12, 20}, 9, 0, kSundayBit, 1, 0, ""},
        {RecurKind::Monthly,
         "x",
         {2007, 12, 20},
         9,
         0,
         0,
         0,
         0,
         "The day must be between 1 and 31"},
        {RecurKind::Monthly, "x", {2007, 12, 20}, 9, 0, 0, 31, 0, ""},
        {RecurKind::Yearly,
         "x",
         {2007, 12, 20},
         9,
         0,
         0,
         30,
         1,
         "The day must be between 1 and 29"},
        {RecurKind::Yearly, "x", {2007, 12, 20}, 9, 0, 0, 29, 1, ""},
    };
    for (const Case& c : cases) {
        ReminderForm form;
        form.kind = c.kind;
        form.description = c.description;
        form.date = c.date;
        form.hour = c.hour;
        form.minute = c.minute;
        form.weekdays = c.weekdays;
        form.day = c.day;
        form.monthIndex = c.monthIndex;
        EXPECT_EQ(form.Check(now), c.message) << static_cast<int>(c.kind) << " " << c.description;
    }
}

// ToRecord builds the date text from the form fields according to kind and writes the time as
// zero-padded HHMM, so 7:05 gives "0705".
TEST(ReminderFormTest, RecordsOfEachKind)
{
    ReminderForm form;
    form.id = 12;
    form.description = "Call Mum";
    form.sound = "/s/bell.wav";
    form.date = CalDate(2007, 12, 25);
    form.hour = 7;
    form.minute = 5;
    // kSundayBit encodes as "1".
    form.weekdays = kSundayBit;
    form.day = 3;
    // monthIndex is zero-based, so with day 3 Yearly writes "03030000".
    form.monthIndex = 2; // March
    form.enabled = 0;
    // display is stored as bit 1 of record.flags, so false leaves flags 0 here.
    form.display = false;

    struct Case {
        RecurKind kind;
        const char* date;
    };
    const Case cases[] = {
        {RecurKind::Once, "12252007"},    {RecurKind::Daily, "00000000"},  {RecurKind::Weekly, "1"},
        {RecurKind::Monthly, "00030000"}, {RecurKind::Yearly, "03030000"},
    };
    for (const Case& c : cases) {
        form.kind = c.kind;
        const ReminderRecord record = form.ToRecord();
        EXPECT_EQ(record.date, c.date);
        EXPECT_EQ(record.recur, static_cast<int>(c.kind));
        EXPECT_EQ(record.time, "0705");
    }
    const ReminderRecord record = form.ToRecord();
    EXPECT_EQ(record.id, 12);
    EXPECT_EQ(record.text, "Call Mum");
    EXPECT_EQ(record.soundFile, "/s/bell.wav");
    EXPECT_EQ(record.enabled, 0);
    EXPECT_EQ(record.flags, 0);
    EXPECT_EQ(record.priority, 0);
    form.weekdays = kMondayBit | kWednesdayBit | kFridayBit;
    form.kind = RecurKind::Weekly;
    form.display = true;
    EXPECT_EQ(form.ToRecord().date, "42");
    EXPECT_EQ(form.ToRecord().flags, 1);
    // The bits the editor does not show stay as they were stored.
    form.otherFlags = ReminderEntry::kNoAlarm;
    EXPECT_EQ(form.ToRecord().flags, 1 | ReminderEntry::kNoAlarm);
    form.display = false;
    EXPECT_EQ(form.ToRecord().flags, ReminderEntry::kNoAlarm);
}

// OffsetTo counts hours and minutes from the start of the present minute to the next hour:minute,
// ignoring seconds. At 09:00:30, picking 09:05 gives 0:05, picking 08:59 wraps to tomorrow as
// 23:59, and picking 09:00 gives 0:00.
TEST(QuickSetTest, OffsetFromAPickedTime)
{
    struct Case {
        SystemTime now;
        int hour, minute;
        int hours, minutes;
    };
    // The last case crosses midnight: from 23:50 to 00:10 is 20 minutes.
    const Case cases[] = {
        {test::MakeTime(2007, 12, 20, 9, 0, 30), 9, 5, 0, 5}, // counted from the present minute
        {test::MakeTime(2007, 12, 20, 9, 0, 30), 17, 45, 8, 45},
        {test::MakeTime(2007, 12, 20, 9, 0, 30), 8, 59, 23, 59}, // earlier: tomorrow
        {test::MakeTime(2007, 12, 20, 9, 0, 30), 9, 0, 0, 0},
        {test::MakeTime(2007, 12, 20, 23, 50, 0), 0, 10, 0, 20},
    };
    for (const Case& c : cases) {
        const QuickSet::Offset offset = QuickSet::OffsetTo(c.now, c.hour, c.minute);
        EXPECT_EQ(offset.hours, c.hours) << c.hour << ":" << c.minute;
        EXPECT_EQ(offset.minutes, c.minutes) << c.hour << ":" << c.minute;
        // The reminder goes off at the picked time.
        if (c.hours || c.minutes) {
            const CalDateTime target = QuickSet::Target(c.now, offset);
            EXPECT_EQ(target.hour, c.hour);
            EXPECT_EQ(target.minute, c.minute);
        }
    }
}

// Target adds the offset to now with the seconds dropped, so 23:50:40 plus 0:20 gives 00:10. It
// carries over into the next day, month and year, and it reaches 29 February in a leap year.
TEST(QuickSetTest, TargetCarriesOverAndMakesAOneTimeReminder)
{
    struct Case {
        SystemTime now;
        QuickSet::Offset offset;
        CalDateTime target;
    };
    const Case cases[] = {
        {test::MakeTime(2007, 12, 20, 23, 50, 40), {0, 20}, {2007, 12, 21, 0, 10}},
        {test::MakeTime(2007, 12, 31, 23, 50), {0, 20}, {2008, 1, 1, 0, 10}},
        {test::MakeTime(2008, 2, 28, 12, 0), {23, 59}, {2008, 2, 29, 11, 59}},
        {test::MakeTime(2007, 4, 30, 22, 15), {2, 0}, {2007, 5, 1, 0, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickSet::Target(c.now, c.offset), c.target);

    const ReminderRecord record =
        QuickSet::Record(CalDateTime(2007, 12, 21, 0, 10), "Tea's ready", "/s/chimes.wav");
    // In this case Record gives id -1, recur 0 (Once), enabled 1, flags 1 (display set) and
    // priority 0.
    EXPECT_EQ(record.id, -1);
    EXPECT_EQ(record.recur, 0);
    EXPECT_EQ(record.date, "12212007");
    EXPECT_EQ(record.time, "0010");
    EXPECT_EQ(record.text, "Tea's ready");
    EXPECT_EQ(record.soundFile, "/s/chimes.wav");
    EXPECT_EQ(record.enabled, 1);
    EXPECT_EQ(record.flags, 1);
    EXPECT_EQ(record.priority, 0);
    // ClockText is zero-padded 24-hour HH:MM.
    EXPECT_EQ(QuickSet::ClockText(CalDateTime(2007, 12, 21, 0, 10)), "00:10");

    // CanAccept needs both a non-zero offset and non-empty text.
    EXPECT_FALSE(QuickSet::CanAccept({0, 0}, "Reminder!"));
    EXPECT_FALSE(QuickSet::CanAccept({0, 5}, ""));
    EXPECT_TRUE(QuickSet::CanAccept({0, 5}, "Reminder!"));
    EXPECT_TRUE(QuickSet::CanAccept({1, 0}, "Reminder!"));
}

} // namespace
} // namespace daybrook
