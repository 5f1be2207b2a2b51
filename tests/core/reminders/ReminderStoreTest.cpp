// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderStore.h"

#include "ReminderTestSupport.h"
#include "db/DbReminders.h"
#include "platform/Text.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace daybrook {
namespace {

using test::MakeRecord;

// Collects the ids of any range of ReminderEntry in the range's own order, so a test can compare
// the order of the pending or listed entries as well as their members.
std::vector<int> PendingIds(const auto& list)
{
    std::vector<int> ids;
    for (const ReminderEntry& entry : list)
        ids.push_back(entry.id);
    return ids;
}

// Reads the ids from the table itself rather than from the store, in ascending id order, so a test
// sees which rows are really kept on disk.
std::vector<int> RowIds(const test::ReminderDatabase& db)
{
    std::vector<int> ids;
    for (const auto& row : db.Rows())
        ids.push_back(row.id);
    return ids;
}

// At Thursday 2007-12-20 10:00, the one-time reminder of yesterday 09:00 is past, while the two
// rows with a seven-digit date or mask 129 cannot be decoded.
TEST(ReminderStoreTest, LoadDeletesPastOneTimeRemindersAndLeavesInvalidRowsAlone)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    const int past = db.Insert(MakeRecord(0, "12192007", "0900", "past"));
    const int later = db.Insert(MakeRecord(0, "12202007", "1100", "later"));
    const int daily = db.Insert(MakeRecord(1, "00000000", "0900", "daily"));
    const int shortDate = db.Insert(MakeRecord(0, "1219200", "0900", "short"));
    const int badMask = db.Insert(MakeRecord(2, "129", "0900", "mask"));
    const int weekly = db.Insert(MakeRecord(2, "42", "1800", "weekly")); // Thursday today

    ReminderStore& store = db.OpenStore();
    // Three entries (later, daily, weekly): the past row is dropped, and the two undecodable rows
    // never become entries.
    EXPECT_EQ(store.Entries().size(), 3u);
    EXPECT_EQ(store.Entries().count(past), 0u);
    // Load deletes only the past one-time row; the undecodable rows stay in the table untouched.
    EXPECT_EQ(RowIds(db), (std::vector<int>{later, daily, shortDate, badMask, weekly}));
    // Later today, then Friday 18:00, then tomorrow 09:00 ... ordered by next time.
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{later, daily, weekly}));
    // The pending order is later (today 11:00), then daily (Dec 21 09:00), then weekly (Dec 21
    // 18:00).
    EXPECT_EQ(store.Pending()[1].next, CalDateTime(2007, 12, 21, 9, 0));
    EXPECT_EQ(store.Pending()[2].next, CalDateTime(2007, 12, 21, 18, 0));
    // Load stamps LastBuilt with the fixed clock's time.
    EXPECT_EQ(store.LastBuilt(), CalDateTime(2007, 12, 20, 10, 0));
}

// The start reads, decodes and schedules the reminders on another thread. Load takes that work
// only while the file is as it was when the reading began; the read fault, set after the
// reading began, shows which way Load went: only a read of its own meets it.
TEST(ReminderStoreTest, LoadTakesTheRemindersReadAheadOnlyWhileTheFileIsUnchanged)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    const int past = db.Insert(MakeRecord(0, "12192007", "0900", "past"));
    const int later = db.Insert(MakeRecord(0, "12202007", "1100", "later"));
    const int daily = db.Insert(MakeRecord(1, "00000000", "0900", "daily"));
    const int weekly = db.Insert(MakeRecord(2, "42", "1800", "weekly")); // Thursday today
    // Tomorrow's daily occurrence is skipped: the list scheduled ahead must know it.
    ASSERT_EQ(db.OpenStore().SetOccurrence(daily, CalDate(2007, 12, 21), std::nullopt), 1);
    // The store that recorded the skip is closed, so the stores below start from the table alone.
    db.CloseStore();

    {
        SCOPED_TRACE("unchanged: the work done ahead is taken, the past reminder deleted");
        // Constructed directly rather than through OpenStore, so that ReadAhead can run before
        // Load.
        ReminderStore store(db.Db(), db.Settings());
        store.ReadAhead();
        db.Db().SetReadFault("Reminders");
        ASSERT_TRUE(store.Load());
        db.Db().SetReadFault("");
        EXPECT_EQ(store.Entries().count(past), 0u);
        // With Dec 21 skipped, daily's next time moves to Dec 22 09:00, behind weekly's Dec 21
        // 18:00.
        EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{later, weekly, daily}));
        EXPECT_EQ(store.Pending()[1].next, CalDateTime(2007, 12, 21, 18, 0));
        EXPECT_EQ(store.Pending()[2].next, CalDateTime(2007, 12, 22, 9, 0));
        EXPECT_EQ(store.LastBuilt(), CalDateTime(2007, 12, 20, 10, 0));
        // The past row is deleted even when Load takes the read-ahead work instead of reading
        // itself.
        EXPECT_EQ(RowIds(db), (std::vector<int>{later, daily, weekly}));
    }
    // Each change is written after ReadAhead, so the work read ahead no longer matches the file.
    // The changes build on one another in the shared table.
    const struct {
        const char* name;
        std::function<void()> write;
    } changes[] = {
        {"a change through the same connection",
         [&db] {
             ReminderRecord added = MakeRecord(1, "00000000", "0700", "added");
             ASSERT_EQ(DbReminders(db.Db()).Save(added), 1);
         }},
        {"a change by another program",
         [&db, later] {
             // A second connection opened on the same file path stands for another program
             // writing.
             Database other;
             ASSERT_TRUE(other.Open(db.Path()));
             ASSERT_EQ(DbReminders(other).DeleteOne(later), 1);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        ReminderStore store(db.Db(), db.Settings());
        store.ReadAhead();
        change.write();
        db.Db().SetReadFault("Reminders");
        EXPECT_FALSE(store.Load()); // read again, and the read met the fault
        db.Db().SetReadFault("");
        // With the fault cleared, Load reads afresh. Every remaining row is valid and not past, so
        // the entry count equals the row count.
        ASSERT_TRUE(store.Load());
        EXPECT_EQ(store.Entries().size(), RowIds(db).size());
    }
}

// Rows older databases and other programs leave: a monthly reminder on day 0 (the present day)
// or on a day no month has, a yearly one on a day its month lacks. The list shows them all, with
// the next time worked out or "never"; only those with a next time can go off.
TEST(ReminderStoreTest, OddStoredDatesAreListedWithTheirNextTimeOrNever)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    // Monthly with day 0 is read as the present day, the 20th, so its next time is today at 11:00.
    const int dayZero = db.Insert(MakeRecord(3, "00000000", "1100", "day zero"));
    const int day45 = db.Insert(MakeRecord(3, "00450000", "0900", "day 45"));
    const int february30 = db.Insert(MakeRecord(4, "02300000", "0800", "30 February"));
    const int april31 = db.Insert(MakeRecord(4, "04310000", "0800", "31 April"));
    // Yearly with month 0 is read as the present month. Dec 20 09:30 has already passed at 10:00,
    // so its next time is Dec 20 2008.
    const int monthZero = db.Insert(MakeRecord(4, "00200000", "0930", "month zero"));

    ReminderStore& store = db.OpenStore();
    EXPECT_EQ(store.Entries().size(), 5u);
    std::vector<ReminderEntry> listed;
    // BuildPending with both flags false lists every entry, including those with no next time.
    // Those come after the ones that have a time.
    store.BuildPending(listed, false, false);
    ASSERT_EQ(PendingIds(listed),
              (std::vector<int>{dayZero, monthZero, february30, april31, day45}));
    const CalDateTime now(2007, 12, 20, 10, 0);
    struct Expected {
        const char* next;
        const char* recur;
    };
    const Expected expected[] = {
        {"today 11:00 AM", "Monthly (20)"}, {"Dec 20 2008 9:30 AM", "Yearly (Dec 20)"},
        {"never", "Yearly (Feb 30)"},       {"never", "Yearly (Apr 31)"},
        {"never", "Monthly (45)"},
    };
    for (std::size_t index = 0; index < listed.size(); ++index) {
        EXPECT_EQ(listed[index].NextActiveText(now), expected[index].next) << listed[index].text;
        EXPECT_EQ(listed[index].RecurrenceText(), expected[index].recur) << listed[index].text;
    }
    // An entry with no next time still shows its stored time.
    EXPECT_EQ(listed[4].TimeText(), "9:00 AM");
    // Nothing waits for a day that never comes.
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{dayZero, monthZero}));
    // None of the odd dates falls on Dec 30, so no calendar mark appears there.
    EXPECT_FALSE(store.HasRemindersOn({2007, 12, 30}));
    // Still stored as they were, and they can be switched off and deleted.
    EXPECT_EQ(store.SetEnabled(day45, 0), 1);
    EXPECT_EQ(store.Delete(february30), 1);
    // Only february30 is gone; the disabled day-45 row is kept.
    EXPECT_EQ(RowIds(db), (std::vector<int>{dayZero, day45, april31, monthZero}));
}

TEST(ReminderStoreTest, ChangesAreStoredAndMoveThePendingList)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    ReminderStore& store = db.OpenStore();

    // Passed with flags 0 and enabled 0; Add enables it anyway, as checked below.
    ReminderRecord first = MakeRecord(1, "00000000", "1200", "it's noon", 0, 0);
    ASSERT_EQ(store.Add(first), 1);
    // Add writes the new row's id back into the caller's record.
    EXPECT_GT(first.id, 0);
    ReminderRecord second = MakeRecord(0, "12202007", "1100", "eleven");
    ASSERT_EQ(store.Add(second), 1);
    // eleven (today 11:00) comes before the daily noon reminder.
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{second.id, first.id}));

    ReminderEntry got;
    ASSERT_EQ(store.Get(first.id, got), 1);
    EXPECT_EQ(got.enabled, 1); // add enables
    EXPECT_EQ(got.text, "it's noon");
    EXPECT_EQ(store.Get(999, got), 0);
    // A miss returns 0 and resets the entry's id to -1.
    EXPECT_EQ(got.id, -1);

    first.time = "1030";
    // The caller's copy still holds the 0 it was made with, so enabled is set again here to keep
    // the reminder enabled through Update.
    first.enabled = 1;
    ASSERT_EQ(store.Update(first), 1);
    // At 10:30, first now comes ahead of eleven.
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{first.id, second.id}));

    ASSERT_EQ(store.SetEnabled(first.id, 0), 1);
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{second.id}));
    ASSERT_EQ(store.ToggleFlags(second.id, 1), 1);
    // Toggling 1 clears the flags to 0, and toggling 6 then stores 6, which matches XORing the
    // given bits into the stored flags.
    EXPECT_EQ(store.Entries().at(second.id).flags, 0);
    ASSERT_EQ(store.ToggleFlags(second.id, 6), 1);

    auto rows = db.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].enabled, 0);
    // The table stores an apostrophe as "~`~". The store turns it back into "'" on reading, as the
    // reload below shows.
    EXPECT_EQ(rows[0].text, "it~`~s noon");
    EXPECT_EQ(rows[1].flags, 6);

    ASSERT_EQ(store.Delete(second.id), 1);
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_EQ(RowIds(db), (std::vector<int>{first.id}));

    // A deleted id and an unknown id both make every change call return 0.
    for (int id : {second.id, 999}) {
        EXPECT_EQ(store.SetEnabled(id, 1), 0);
        EXPECT_EQ(store.ToggleFlags(id, 1), 0);
        EXPECT_EQ(store.Delete(id), 0);
    }
    ReminderRecord unknown = first;
    unknown.id = 999;
    EXPECT_EQ(store.Update(unknown), 0);
    // Add refuses this weekly record and writes nothing.
    ReminderRecord invalid = MakeRecord(2, "200", "0900");
    EXPECT_EQ(store.Add(invalid), 0);
    EXPECT_EQ(RowIds(db), (std::vector<int>{first.id}));

    // A fresh start reads back what was stored.
    ReminderStore& again = db.OpenStore();
    ASSERT_EQ(again.Entries().size(), 1u);
    const ReminderEntry& kept = again.Entries().at(first.id);
    EXPECT_EQ(kept.enabled, 0);
    EXPECT_EQ(kept.hour, 10);
    EXPECT_EQ(kept.minute, 30);
    EXPECT_EQ(kept.text, "it's noon");
}

TEST(ReminderStoreTest, ATableThatRefusesAChangeLeavesTheModelAsItWas)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    const int id = db.Insert(MakeRecord(1, "00000000", "1200", "daily"));
    ReminderStore& store = db.OpenStore();
    std::vector<int> heard;
    // The subscription lives until the end of the test, so every announcement in between is heard.
    const Subscription subscription = store.Changes().Listen(
        [&heard](const ReminderChange& change) { heard.push_back(change.id); });
    // With the connection closed, every write fails. Each change call must then leave the model
    // and listeners untouched.
    db.Db().Close();

    ReminderRecord record = MakeRecord(1, "00000000", "1300", "new");
    EXPECT_EQ(store.Add(record), 0);
    // A refused Add leaves the record's id at -1.
    EXPECT_EQ(record.id, -1);
    ReminderRecord changed = MakeRecord(1, "00000000", "1300", "changed");
    changed.id = id;
    EXPECT_EQ(store.Update(changed), 0);
    EXPECT_EQ(store.SetEnabled(id, 0), 0);
    EXPECT_EQ(store.ToggleFlags(id, 1), 0);
    EXPECT_EQ(store.Delete(id), 0);

    ASSERT_EQ(store.Entries().size(), 1u);
    const ReminderEntry& entry = store.Entries().at(id);
    EXPECT_EQ(entry.text, "daily");
    EXPECT_EQ(entry.enabled, 1);
    // The flags still hold the 1 the record was inserted with, since the refused ToggleFlags
    // changed nothing.
    EXPECT_EQ(entry.flags, 1);
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{id}));
    EXPECT_TRUE(heard.empty()) << "nothing changed, nothing to tell";
}

TEST(ReminderStoreTest, EveryChangeIsAnnouncedOnceTheModelHoldsIt)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    const int daily = db.Insert(MakeRecord(1, "00000000", "1200", "daily"));
    // Built directly instead of through OpenStore, so the announcement made by Load is heard too.
    ReminderStore store(db.Db(), db.Settings());
    struct Heard {
        int id;
        // Each announcement records the id, how many entries the store holds at that moment, and
        // whether that reminder is enabled then.
        std::size_t entries; // what a listener finds in the store when told
        bool enabled;        // false too when the store has no such reminder
    };
    std::vector<Heard> heard;
    const Subscription subscription = store.Changes().Listen([&](const ReminderChange& change) {
        ReminderEntry entry;
        const bool found = store.Get(change.id, entry) != 0;
        heard.push_back({change.id, store.Entries().size(), found && entry.enabled != 0});
    });

    ASSERT_TRUE(store.Load());
    ReminderRecord added = MakeRecord(1, "00000000", "1300", "added");
    ASSERT_EQ(store.Add(added), 1);
    ReminderRecord edited = MakeRecord(1, "00000000", "1400", "edited");
    edited.id = daily;
    ASSERT_EQ(store.Update(edited), 1);
    ASSERT_EQ(store.SetEnabled(daily, 0), 1);
    // Returns 1 although nothing changed, and no announcement follows, as the expected list shows.
    ASSERT_EQ(store.SetEnabled(daily, 0), 1); // already so: no change
    ASSERT_EQ(store.ToggleFlags(daily, 1), 1);
    // Taking an alarm is no change of the reminders.
    clock.Advance(3 * 3600);
    ReminderEntry due;
    // TakeDue hands out the due entry without announcing a change.
    ASSERT_EQ(store.TakeDue(due), 1);
    EXPECT_EQ(due.id, added.id);
    ASSERT_EQ(store.Delete(added.id), 1);
    // A second Delete of the same id returns 0 and announces nothing.
    EXPECT_EQ(store.Delete(added.id), 0); // gone already

    const std::vector<std::tuple<int, std::size_t, bool>> expected = {
        {-1, 1, false},      // Load (no reminder -1)
        {added.id, 2, true}, // Add
        {daily, 2, true},    // Update
        {daily, 2, false},   // SetEnabled
        {daily, 2, false},   // ToggleFlags
        {added.id, 1, false} // Delete: the reminder is gone when told
    };
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].id, std::get<0>(expected[i])) << i;
        EXPECT_EQ(heard[i].entries, std::get<1>(expected[i])) << i;
        EXPECT_EQ(heard[i].enabled, std::get<2>(expected[i])) << i;
    }
}

// The read fault makes Load fail, either at once or after two rows have been read.
TEST(ReminderStoreTest, AReadErrorLeavesTheStoreEmptyAndDeletesNothing)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    const int past = db.Insert(MakeRecord(0, "12192007", "0900", "past"));
    const int daily = db.Insert(MakeRecord(1, "00000000", "0900", "daily"));
    const int later = db.Insert(MakeRecord(0, "12202007", "1100", "later"));
    ReminderStore store(db.Db(), db.Settings());
    int told = 0;
    const Subscription subscription =
        store.Changes().Listen([&told](const ReminderChange&) { ++told; });

    // afterRows 0 fails on the first row; 2 fails with two rows already read.
    for (int afterRows : {0, 2}) {
        db.Db().SetReadFault("Reminders", afterRows);
        EXPECT_FALSE(store.Load()) << afterRows;
        EXPECT_FALSE(store.IsLoaded());
        // The rows read before the error are not taken for the list: no alarm of them can go
        // off, and the past one-time reminder among them stays in the table.
        EXPECT_TRUE(store.Entries().empty()) << afterRows;
        EXPECT_TRUE(store.Pending().empty()) << afterRows;
        EXPECT_EQ(RowIds(db), (std::vector<int>{past, daily, later})) << afterRows;
    }
    // Each failed Load announces once, so two failures give two announcements.
    EXPECT_EQ(told, 2) << "the views learn that the list is empty now";

    // An empty fault name clears the fault.
    db.Db().SetReadFault({});
    ASSERT_TRUE(store.Load());
    EXPECT_TRUE(store.IsLoaded());
    // later (today 11:00) comes before daily (Dec 21 09:00).
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{later, daily}));
    // Only a load that succeeds deletes the past one-time row.
    EXPECT_EQ(RowIds(db), (std::vector<int>{daily, later}));
}

TEST(ReminderStoreTest, ListViewBuildShowsWhatThePendingListLeavesOut)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    ReminderStore& store = db.OpenStore();
    ReminderRecord disabled = MakeRecord(1, "00000000", "0900", "disabled");
    // Weekly with mask 128 gets no next time, so it can only appear in the full list.
    ReminderRecord noDay = MakeRecord(2, "128", "1100", "no day");
    // soon and same both fall due at 10:01, one minute ahead of the clock.
    ReminderRecord soon = MakeRecord(0, "12202007", "1001", "soon");
    ReminderRecord same = MakeRecord(1, "00000000", "1001", "same minute");
    for (ReminderRecord* record : {&disabled, &noDay, &soon, &same})
        ASSERT_EQ(store.Add(*record), 1);
    ASSERT_EQ(store.SetEnabled(disabled.id, 0), 1);

    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{soon.id, same.id}));
    std::vector<ReminderEntry> rows;
    store.BuildPending(rows, false, false);
    EXPECT_EQ(PendingIds(rows), (std::vector<int>{soon.id, same.id, noDay.id, disabled.id}));
    // A disabled entry still has its next time worked out for the list, here Dec 21 09:00.
    EXPECT_EQ(rows[3].next, CalDateTime(2007, 12, 21, 9, 0));

    // Once its time has passed, the one-time reminder is expired everywhere.
    clock.Advance(120);
    std::vector<int> expired;
    // Given the expired vector, BuildPending reports soon there and leaves it out of the rows.
    store.BuildPending(rows, false, false, &expired);
    EXPECT_EQ(PendingIds(rows), (std::vector<int>{noDay.id, disabled.id, same.id}));
    EXPECT_EQ(expired, (std::vector<int>{soon.id}));
    // LastBuilt still holds the load time, because BuildPending does not set it.
    EXPECT_EQ(store.LastBuilt(), CalDateTime(2007, 12, 20, 10, 0)); // no stamp
}

TEST(ReminderStoreTest, CalendarDaysShowOnlyRemindersMarkedForIt)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    db.Insert(MakeRecord(0, "12252007", "1800", "dinner"));
    db.Insert(MakeRecord(4, "12250000", "0900", "gifts"));
    // The 0 here is the flags argument, so this daily reminder is not marked for the calendar.
    db.Insert(MakeRecord(1, "00000000", "0900", "hidden daily", 0));
    db.Insert(MakeRecord(3, "00250000", "0700", "rent"));
    // Flags 1 but enabled 0.
    db.Insert(MakeRecord(2, "64", "0900", "saturday off", 1, 0));
    ReminderStore& store = db.OpenStore();

    std::vector<std::string> lines;
    store.RemindersOnDay({2007, 12, 25}, lines);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"7:00 AM - rent", "9:00 AM - gifts", "6:00 PM - dinner"}));
    EXPECT_TRUE(store.HasRemindersOn({2007, 12, 25}));
    // The monthly rent reminder marks the 25th of the next month as well.
    EXPECT_TRUE(store.HasRemindersOn({2008, 1, 25}));
    EXPECT_FALSE(store.HasRemindersOn({2007, 12, 24}));
    EXPECT_FALSE(store.HasRemindersOn({2007, 12, 22})); // the disabled Saturday one
}

// An appointment received without an alarm: shown on its day, never pending, never missed, and
// kept after its time like a disabled reminder (it is not the alarm that went off).
TEST(ReminderStoreTest, AnAppointmentWithoutAnAlarmIsShownButNeverGoesOff)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    constexpr int kSilent = ReminderEntry::kShowOnCalendar | ReminderEntry::kNoAlarm;
    const int rings = db.Insert(MakeRecord(0, "12202007", "1100", "rings"));
    const int later = db.Insert(MakeRecord(0, "12202007", "1100", "silent", kSilent));
    const int past = db.Insert(MakeRecord(0, "12192007", "0900", "silent past", kSilent));
    const int daily = db.Insert(MakeRecord(1, "00000000", "0900", "silent daily", kSilent));
    ReminderStore& store = db.OpenStore();

    // Only rings can go off; the three silent reminders are never pending.
    EXPECT_EQ(PendingIds(store.Pending()), (std::vector<int>{rings}));
    // Unlike an ordinary past one-time row, the silent past one is not deleted by Load.
    EXPECT_EQ(RowIds(db), (std::vector<int>{rings, later, past, daily}));
    std::vector<std::string> lines;
    store.RemindersOnDay({2007, 12, 20}, lines);
    // The silent entries appear on the calendar together with rings, sorted by time.
    EXPECT_EQ(lines, (std::vector<std::string>{"9:00 AM - silent daily", "11:00 AM - rings",
                                               "11:00 AM - silent"}));
    // The past silent appointment still marks its day.
    EXPECT_TRUE(store.HasRemindersOn({2007, 12, 19}));
    // The list still names each with its time.
    std::vector<ReminderEntry> listed;
    store.BuildPending(listed, false, false);
    // Three of the four entries are listed.
    EXPECT_EQ(listed.size(), 3u);
}

// The month view's marks come from an index; each day must agree with the reminders themselves,
// also after changes.
TEST(ReminderStoreTest, CalendarMarksAgreeWithTheRemindersAfterEveryChange)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    const char* rows[][2] = {{"0", "12252007"}, {"0", "02292008"}, {"1", "00000000"},
                             {"2", "65"},       {"2", "128"},      {"3", "00310000"},
                             {"3", "00010000"}, {"4", "02290000"}, {"4", "07040000"}};
    std::vector<int> ids;
    // Row i gets flags 1 unless i % 3 == 1, and is enabled unless i % 4 == 3. For example, row 3
    // has flags 1 and enabled 0.
    for (int i = 0; i < 9; ++i)
        ids.push_back(db.Insert(
            MakeRecord(AtoI(rows[i][0]), rows[i][1], "0900", "r", i % 3 != 1, i % 4 != 3)));
    ReminderStore& store = db.OpenStore();
    // The check walks every day from 2007-12-01 through 2008-12-31 inclusive. It compares the
    // index with a result worked out from each entry's own flag bit 1 and FallsOn.
    const auto check = [&store](const char* stage) {
        for (CalDate d(2007, 12, 1); !d.IsLaterThan(CalDate(2008, 12, 31)); d.NextDay()) {
            bool expected = false;
            for (const auto& [id, entry] : store.Entries())
                expected = expected || ((entry.flags & 1) && entry.FallsOn(d));
            ASSERT_EQ(store.HasRemindersOn(d), expected)
                << stage << " " << d.Year() << "-" << d.Month() << "-" << d.Day();
        }
    };
    check("loaded");
    // Row 2 has flags 1, so this toggle clears its calendar bit.
    ASSERT_EQ(store.ToggleFlags(ids[2], 1), 1); // the daily one is no longer shown
    check("toggled");
    // Row 3 was inserted disabled already, so this call succeeds with no change.
    ASSERT_EQ(store.SetEnabled(ids[3], 0), 1);
    check("disabled");
    ASSERT_EQ(store.Delete(ids[5]), 1);
    check("deleted");
    ReminderRecord added = MakeRecord(3, "00150000", "0900", "added");
    ASSERT_EQ(store.Add(added), 1);
    ReminderRecord moved = MakeRecord(4, "03010000", "0900", "moved");
    // Replaces row 8's July 4 date with March 1.
    moved.id = ids[8];
    ASSERT_EQ(store.Update(moved), 1);
    check("added and updated");
}

TEST(ReminderStoreTest, TimeRemainingTexts)
{
    struct Case {
        int minutesAhead;
        bool compact;
        const char* text;
    };
    const Case cases[] = {
        {9 * 60 + 59, true, "9h 59m"},  {10 * 60 + 5, true, "10h+"},
        {10 * 60 + 5, false, "10h 5m"}, {23 * 60 + 59, false, "23h 59m"},
        {24 * 60, false, ""},           {0, true, "0h 0m"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh clock, database and store, so only its own reminder is pending.
        test::FixedClock clock(2007, 12, 20, 10, 0);
        test::ReminderDatabase db;
        ReminderStore& store = db.OpenStore();
        // With nothing pending, the text is empty.
        EXPECT_EQ(store.TimeRemainingText(true), "");
        CalDateTime at(2007, 12, 20, 10, 0);
        // Steps one minute at a time through AddMinutes. For example, 23h 59m ahead lands on
        // 2007-12-21 09:59.
        for (int i = 0; i < c.minutesAhead; ++i)
            at.AddMinutes(1);
        // Builds the MMDDYYYY date and HHMM time strings that a one-time record stores.
        ReminderRecord record = MakeRecord(0, Format("%02d%02d%04d", at.month, at.day, at.year),
                                           Format("%02d%02d", at.hour, at.minute));
        ASSERT_EQ(store.Add(record), 1);
        // Compact text caps at "10h+" from ten hours up. The full text stays empty from 24 hours
        // on, and a reminder due this minute reads "0h 0m".
        EXPECT_EQ(store.TimeRemainingText(c.compact), c.text) << c.minutesAhead;
    }
}

} // namespace
} // namespace daybrook
