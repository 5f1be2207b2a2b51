// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ReminderTestSupport.h"
#include "app/Agenda.h"
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "reminders/ReminderStore.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::MakeRecord;

std::vector<std::string> Lines(const ReminderStore& store, const CalDate& day)
{
    std::vector<std::string> lines;
    store.RemindersOnDay(day, lines);
    return lines;
}

// A weekly reminder on Wednesdays at 18:00, seen from Monday 14 December 2026: the 16th is
// skipped, the 23rd moved to Tuesday the 22nd at 07:30.
class OccurrenceExceptionTest : public ::testing::Test {
protected:
    // m_clock is declared before m_db, so it is built first and the clock already reads Monday 14
    // December 08:00 when the store opens and works out its rings. Kind 2 with mask 8 is the
    // Wednesday rule. Each SetOccurrence call returns 1 when the exception is accepted: nullopt
    // skips the 16th, and a date-time moves the 23rd.
    OccurrenceExceptionTest() : m_clock(2026, 12, 14, 8, 0)
    {
        m_id = m_db.Insert(MakeRecord(2, "8", "1800", "choir"));
        ReminderStore& store = m_db.OpenStore();
        EXPECT_EQ(store.SetOccurrence(m_id, CalDate(2026, 12, 16), std::nullopt), 1);
        EXPECT_EQ(
            store.SetOccurrence(m_id, CalDate(2026, 12, 23), CalDateTime(2026, 12, 22, 7, 30)), 1);
    }

    test::FixedClock m_clock;
    test::ReminderDatabase m_db;
    // Stays -1 until the constructor stores the id that Insert returns; every test addresses the
    // choir reminder through it.
    int m_id = -1;
};

TEST_F(OccurrenceExceptionTest, SkippedDayDoesNotRingAndMovedOneRingsAtItsNewTime)
{
    // Stored: a new start reads them back.
    m_db.CloseStore();
    // Closing and reopening proves the exceptions were written out. With the 16th skipped and the
    // 23rd moved a day earlier, the first pending ring is 22 December 07:30. The recurrence text
    // still names only the Wednesday rule.
    ReminderStore& store = m_db.OpenStore();
    ASSERT_EQ(store.Pending().size(), 1u);
    EXPECT_EQ(store.Pending()[0].next, CalDateTime(2026, 12, 22, 7, 30));
    EXPECT_EQ(store.Pending()[0].RecurrenceText(), "Weekly (Wednesday)");

    std::vector<CalDateTime> rang;
    // 18 × 1440 = 25,920 one-minute steps carry the clock from 14 December 08:00 to 1 January
    // 08:00. Each step takes due reminders until TakeDue stops returning 1. The list should
    // therefore hold the moved ring and the regular 30 December one, and nothing for the 16th or
    // the 23rd.
    for (int minute = 0; minute < 18 * 1440; ++minute, m_clock.Advance(60)) {
        ReminderEntry due;
        while (store.TakeDue(due) == 1)
            rang.push_back(due.next);
    }
    EXPECT_EQ(rang, (std::vector<CalDateTime>{CalDateTime(2026, 12, 22, 7, 30),
                                              CalDateTime(2026, 12, 30, 18, 0)}));
}

TEST_F(OccurrenceExceptionTest, CalendarShowsTheMovedDayAndNotTheSkippedOnes)
{
    const ReminderStore& store = m_db.Store();
    // The skipped Wednesday must be empty both as lines and for the cheaper HasRemindersOn check.
    // The moved occurrence shows on the 22nd at its new time and is gone from the 23rd.
    EXPECT_TRUE(Lines(store, CalDate(2026, 12, 16)).empty());
    EXPECT_FALSE(store.HasRemindersOn(CalDate(2026, 12, 16)));
    EXPECT_EQ(Lines(store, CalDate(2026, 12, 22)), (std::vector<std::string>{"7:30 AM - choir"}));
    EXPECT_TRUE(Lines(store, CalDate(2026, 12, 23)).empty());
    EXPECT_EQ(Lines(store, CalDate(2026, 12, 30)), (std::vector<std::string>{"6:00 PM - choir"}));

    // The agenda walks the same occurrences.
    const Agenda agenda =
        Agenda::Build(CalDate(2026, 12, 14), 17, store.Entries(), {}, {}, SpecialEventList(), {});
    // Seventeen days from 14 December end on the 30th, so the agenda covers both remaining rings
    // and must list the same two times that TakeDue gave.
    std::vector<CalDateTime> alarms;
    for (const Agenda::Day& day : agenda.days) {
        for (const Agenda::Alarm& alarm : day.alarms)
            alarms.push_back(alarm.at);
    }
    EXPECT_EQ(alarms, (std::vector<CalDateTime>{CalDateTime(2026, 12, 22, 7, 30),
                                                CalDateTime(2026, 12, 30, 18, 0)}));
}

TEST_F(OccurrenceExceptionTest, OnlyAnOccurrenceOfARepeatingReminderCanBeExcepted)
{
    ReminderStore& store = m_db.Store();
    ReminderRecord once = MakeRecord(0, "12242026", "0900", "once");
    ASSERT_EQ(store.Add(once), 1);
    // Each call returns 0. A one-time reminder has no occurrence to except, 17 December is a
    // Thursday that the Wednesday rule never reaches, and 9999 names no reminder.
    EXPECT_EQ(store.SetOccurrence(once.id, CalDate(2026, 12, 24), std::nullopt), 0);
    EXPECT_EQ(store.SetOccurrence(m_id, CalDate(2026, 12, 17), std::nullopt), 0); // a Thursday
    EXPECT_EQ(store.SetOccurrence(9999, CalDate(2026, 12, 16), std::nullopt), 0);

    // Given back to the rule, the 23rd rings at 18:00 again.
    ASSERT_EQ(store.ClearOccurrence(m_id, CalDate(2026, 12, 23)), 1);
    EXPECT_EQ(Lines(store, CalDate(2026, 12, 23)), (std::vector<std::string>{"6:00 PM - choir"}));
    // With the move undone and the 16th still skipped, the next ring after 14 December is the 23rd
    // at 18:00.
    EXPECT_EQ(store.Pending()[0].next, CalDateTime(2026, 12, 23, 18, 0));
}

TEST_F(OccurrenceExceptionTest, DeletingTheReminderDeletesItsExceptions)
{
    ReminderStore& store = m_db.Store();
    const std::string count =
        "SELECT count(*) FROM ReminderExceptions WHERE _reminder = " + std::to_string(m_id);
    // The rows are counted straight from the database file, not through the store. The fixture
    // left two rows: one skip and one move.
    EXPECT_EQ(test::RawDb(m_db.Path()).Int(count), 2);
    ASSERT_EQ(store.Delete(m_id), 1);
    EXPECT_EQ(test::RawDb(m_db.Path()).Int(count), 0);
}

} // namespace
} // namespace daybrook
