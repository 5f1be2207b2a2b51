// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ReminderTestSupport.h"
#include "db/DbSnoozes.h"
#include "platform/Clock.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::MakeRecord;
using test::TimerLoop;

// The snoozes on the file, read through a connection of its own (what a crash leaves).
std::map<int, CalDateTime> StoredSnoozes(const std::string& path)
{
    Database other;
    std::map<int, CalDateTime> snoozes;
    if (!other.Open(path) || !DbSnoozes(other).LoadAll(snoozes))
        ADD_FAILURE() << "cannot read the snoozes of " << path;
    return snoozes;
}

// "text@HH:MM" of each reminder box (the popups that are not the missed list).
std::vector<std::string> Boxes(const test::RecordingAnnouncer& announcer)
{
    std::vector<std::string> boxes;
    for (const auto& call : announcer.Only("popup")) {
        if (call.b == "Reminder")
            boxes.push_back(call.a + Format("@%02d:%02d", call.at.hour, call.at.minute));
    }
    return boxes;
}

// Snoozed from its box at 09:00 for ten minutes, the one-time reminder goes off again at 09:10
// with its own text and sound, once; the snooze is on disk at once, survives a restart, and the
// reminder's own time never moves.
TEST(SnoozeTest, ASnoozedAlarmGoesOffOnceAtItsTimeAndOutlivesARestart)
{
    test::ReminderDatabase db;
    const int once = db.Insert(MakeRecord(0, "12202007", "0900", "dentist"));
    const int daily = db.Insert(MakeRecord(1, "00000000", "0900", "pills"));
    db.Settings().SetInt("Reminder", "Popup", 1);
    test::FixedClock clock(2007, 12, 20, 8, 59, 30);
    ReminderStore& store = db.OpenStore();
    test::RecordingAnnouncer announcer(store);
    announcer.snoozeAnswer = 10;
    AlarmScheduler scheduler(store, announcer);
    TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 59, 30));
    loop.Start();
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 30));
    announcer.snoozeAnswer = 0;
    // Both were snoozed from their boxes; on disk before anything else happens.
    EXPECT_EQ(StoredSnoozes(db.Path()),
              (std::map<int, CalDateTime>{{once, CalDateTime(2007, 12, 20, 9, 10)},
                                          {daily, CalDateTime(2007, 12, 20, 9, 10)}}));
    ASSERT_NE(store.SnoozedUntil(daily), nullptr);
    // The daily reminder's own next time is tomorrow as ever.
    std::vector<ReminderEntry> list;
    store.BuildPending(list, false, false);
    ASSERT_EQ(list.size(), 2u) << "the snoozed one-time reminder stays listed";
    EXPECT_EQ(list[1].id, daily);
    EXPECT_EQ(list[1].next, CalDateTime(2007, 12, 21, 9, 0));

    // Restart at 09:05: the snoozes come back from the file.
    db.CloseStore();
    clock.Advance(4 * 60 + 30);
    ReminderStore& again = db.OpenStore();
    EXPECT_EQ(again.Entries().count(once), 1u) << "a one-time reminder snoozed past its time stays";
    test::RecordingAnnouncer after(again);
    AlarmScheduler restarted(again, after);
    TimerLoop restartedLoop(restarted, TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 5, 0));
    restartedLoop.Start();
    restartedLoop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 30));
    EXPECT_EQ(Boxes(after), (std::vector<std::string>{"dentist@09:10", "pills@09:10"}));
    ASSERT_EQ(after.balloonAlarms.size(), 2u);
    EXPECT_EQ(after.balloonAlarms[0].next, CalDateTime(2007, 12, 20, 9, 10));
    std::vector<std::string> sounds;
    for (const auto& call : after.Only("sound"))
        sounds.push_back(call.a);
    EXPECT_EQ(sounds, (std::vector<std::string>{"/sounds/dentist.wav", "/sounds/pills.wav"}));
    EXPECT_TRUE(StoredSnoozes(db.Path()).empty()) << "gone off once, the snoozes are done";
    EXPECT_EQ(again.SnoozedUntil(once), nullptr);
}

// Editing, disabling or deleting a reminder drops its snooze, in the file too; a snooze of a
// reminder that is gone, or whose time passed while Daybrook was closed, is dropped on loading.
TEST(SnoozeTest, ChangingTheReminderDropsItsSnooze)
{
    enum class Change { Edit, Disable, Delete, ToggleCalendar };
    const struct {
        Change change;
        bool dropped;
    } cases[] = {{Change::Edit, true},
                 {Change::Disable, true},
                 {Change::Delete, true},
                 {Change::ToggleCalendar, false}};
    for (const auto& c : cases) {
        test::ReminderDatabase db;
        const int id = db.Insert(MakeRecord(1, "00000000", "0900", "pills"));
        const int other = db.Insert(MakeRecord(1, "00000000", "1000", "walk"));
        test::FixedClock clock(2007, 12, 20, 9, 1);
        ReminderStore& store = db.OpenStore();
        ASSERT_EQ(store.Snooze(id, 15), 1);
        ASSERT_EQ(store.Snooze(other, 5), 1);
        ASSERT_EQ(store.Snooze(id, 0), 0) << "no snooze of no minutes";
        ASSERT_EQ(store.Snooze(999, 5), 0) << "no snooze of an unknown reminder";
        switch (c.change) {
        case Change::Edit: {
            ReminderRecord record = MakeRecord(1, "00000000", "0930", "pills later");
            record.id = id;
            ASSERT_EQ(store.Update(record), 1);
            break;
        }
        case Change::Disable:
            ASSERT_EQ(store.SetEnabled(id, 0), 1);
            break;
        case Change::Delete:
            ASSERT_EQ(store.Delete(id), 1);
            break;
        case Change::ToggleCalendar:
            ASSERT_EQ(store.ToggleFlags(id, 1), 1);
            break;
        }
        const auto stored = StoredSnoozes(db.Path());
        EXPECT_EQ(stored.count(id), c.dropped ? 0u : 1u) << static_cast<int>(c.change);
        EXPECT_EQ(store.SnoozedUntil(id) == nullptr, c.dropped);
        EXPECT_EQ(stored.at(other), CalDateTime(2007, 12, 20, 9, 6));
    }

    test::ReminderDatabase db;
    const int id = db.Insert(MakeRecord(1, "00000000", "0900", "pills"));
    {
        test::FixedClock clock(2007, 12, 20, 9, 1);
        ASSERT_EQ(db.OpenStore().Snooze(id, 5), 1);
        db.CloseStore();
    }
    test::FixedClock clock(2007, 12, 20, 9, 30);
    EXPECT_TRUE(db.OpenStore().Snoozes().empty());
    EXPECT_TRUE(StoredSnoozes(db.Path()).empty());
}

// Daybrook ran until Monday 08:00 and starts again on Thursday at noon: with the notice on,
// each reminder that fell due meanwhile is listed once, at its first missed time, together with
// a snooze that passed; nothing older than seven days; nothing with the notice off. The first
// tick shows the list once, and nothing goes off late.
TEST(SnoozeTest, AlarmsMissedWhileClosedAreListedOnceWhenAsked)
{
    for (const bool notice : {false, true}) {
        test::ReminderDatabase db;
        db.Insert(MakeRecord(1, "00000000", "0900", "pills"));                 // daily
        db.Insert(MakeRecord(0, "12182007", "1500", "dentist"));               // Tuesday once
        db.Insert(MakeRecord(0, "12212007", "1300", "later"));                 // after the gap
        db.Insert(MakeRecord(1, "00000000", "0930", "off", 1, 0));             // disabled
        const int walk = db.Insert(MakeRecord(0, "12302007", "1000", "walk")); // snoozed
        db.Settings().SetString("Reminder", "MissedNotice", notice ? "1" : "0");
        {
            test::FixedClock clock(2007, 12, 17, 7, 55);
            ReminderStore& store = db.OpenStore();
            ASSERT_EQ(store.Snooze(walk, 30), 1); // 08:25
            test::FixedClock stop(2007, 12, 17, 8, 0);
            store.MarkRunning(true);
            db.CloseStore();
        }
        test::FixedClock clock(2007, 12, 20, 12, 0, 0);
        ReminderStore& store = db.OpenStore();
        test::RecordingAnnouncer announcer(store);
        AlarmScheduler scheduler(store, announcer);
        TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 12, 0, 0));
        loop.Start();
        loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 12, 10));
        std::vector<std::string> missed;
        for (const auto& call : announcer.Only("popup"))
            missed.push_back(call.b + ": " + call.a);
        if (notice)
            EXPECT_EQ(missed, (std::vector<std::string>{
                                  "Missed Reminders: Dec 17 8:25 AM - walk\n"
                                  "Dec 17 9:00 AM - pills\nDec 18 3:00 PM - dentist"}));
        else
            EXPECT_TRUE(missed.empty());
        EXPECT_TRUE(announcer.Only("sound").empty());
    }

    // Closed for three weeks: only the last seven days are looked through.
    test::ReminderDatabase db;
    db.Insert(MakeRecord(0, "12052007", "0900", "old"));
    db.Insert(MakeRecord(0, "12152007", "0900", "recent"));
    db.Settings().SetString("Reminder", "MissedNotice", "1");
    {
        test::FixedClock clock(2007, 12, 1, 8, 0);
        db.OpenStore().MarkRunning(true);
        db.CloseStore();
    }
    test::FixedClock clock(2007, 12, 20, 12, 0);
    const std::vector<ReminderEntry> found = db.OpenStore().TakeMissedWhileClosed();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, "recent");
    EXPECT_TRUE(db.Store().TakeMissedWhileClosed().empty()) << "handed over once";
}

} // namespace
} // namespace daybrook
