// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ReminderTestSupport.h"
#include "base/SettingsStore.h"
#include "calendar/DateUtils.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "reminders/ReminderSettings.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <set>

namespace daybrook {
namespace {

using test::MakeRecord;
using test::TimerLoop;

std::string WallText(const SystemTime& t)
{
    return Format("%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.milliseconds);
}

// "text@time" of each announcement, told apart by the sound each test reminder plays.
std::vector<std::string> Announced(const test::RecordingAnnouncer& announcer)
{
    std::vector<std::string> list;
    for (const auto& call : announcer.Only("sound")) {
        std::string name = call.a.substr(call.a.rfind('/') + 1);
        name = name.substr(0, name.size() - 4);
        list.push_back(name + "@" + WallText(call.at));
    }
    return list;
}

TEST(AlarmSchedulerTest, DelayReachesOneSecondPastTheNextMinute)
{
    struct Case {
        SystemTime now;
        int ms;
    };
    SystemTime withMs = test::MakeTime(2007, 12, 20, 9, 0, 1);
    withMs.milliseconds = 500;
    const Case cases[] = {
        {test::MakeTime(2007, 12, 20, 9, 0, 0), 61000},
        {withMs, 60000},
        {test::MakeTime(2007, 12, 20, 9, 0, 59), 2000},
        {test::MakeTime(2007, 12, 31, 23, 59, 30), 31000},
        {test::MakeTime(2008, 2, 28, 23, 59, 1), 60000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlarmScheduler::DelayToNextMinuteMs(c.now), c.ms) << WallText(c.now);
}

TEST(AlarmSchedulerTest, DelayToAMinuteReachesOneSecondPastItsStart)
{
    struct Case {
        SystemTime now;
        CalDateTime minute;
        int ms;
    };
    SystemTime withMs = test::MakeTime(2007, 12, 20, 9, 0, 1);
    withMs.milliseconds = 500;
    const Case cases[] = {
        {test::MakeTime(2007, 12, 20, 8, 59, 30), {2007, 12, 20, 9, 0}, 31000},
        {withMs, {2007, 12, 20, 9, 30}, 30 * 60000},
        {test::MakeTime(2007, 12, 31, 23, 0, 0), {2008, 1, 1, 1, 0}, 2 * 3600000 + 1000},
        // The present minute or one past: the next minute.
        {test::MakeTime(2007, 12, 20, 9, 0, 10), {2007, 12, 20, 9, 0}, 51000},
        {test::MakeTime(2007, 12, 20, 9, 0, 10), {2007, 12, 19, 9, 0}, 51000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AlarmScheduler::DelayToMinuteMs(c.now, c.minute), c.ms) << WallText(c.now);
    }
}

TEST(AlarmSchedulerTest, TheAlarmClockSleepsUntilSomethingIsDue)
{
    test::ReminderDatabase db;
    db.Insert(MakeRecord(1, "00000000", "0900", "daily"));
    db.Insert(MakeRecord(0, "12202007", "1030", "once"));
    db.Settings().SetString("Reminder", "Popup", "1");
    test::FixedClock clock(2007, 12, 20, 8, 58, 30);
    ReminderStore& store = db.OpenStore();
    test::RecordingAnnouncer announcer(store);
    // The first box is snoozed for five minutes, the others closed.
    announcer.snoozeAnswer = 5;
    announcer.whilePopupOpen = [&announcer, boxes = 0]() mutable {
        if (++boxes == 2)
            announcer.snoozeAnswer = 0;
    };
    AlarmScheduler scheduler(store, announcer);
    TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 58, 30));
    loop.Start();
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 58, 30));
    // The first tick arms the timer for the first alarm, not for the next minute.
    EXPECT_EQ(loop.TickAtMs(), TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 1));

    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 21, 9, 10));
    EXPECT_EQ(Announced(announcer), (std::vector<std::string>{
                                        "daily@2007-12-20 09:00:01.000",
                                        "daily@2007-12-20 09:05:01.000", // the snooze
                                        "once@2007-12-20 10:30:01.000",
                                        "daily@2007-12-21 09:00:01.000",
                                    }));
    // A day of 1,450 minutes took a tick an hour and the alarms' and snooze's own.
    EXPECT_LE(loop.Ticks(), 30);

    // A reminder added while the timer sleeps brings the tick nearer.
    ReminderRecord added = MakeRecord(0, "12212007", "0930", "added");
    ASSERT_EQ(store.Add(added), 1);
    EXPECT_EQ(loop.TickAtMs(), TimerLoop::LocalToInstantMs(2007, 12, 21, 9, 30, 1));
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 21, 9, 31));
    EXPECT_EQ(Announced(announcer).back(), "added@2007-12-21 09:30:01.000");
}

TEST(AlarmSchedulerTest, RemindersOfOneMinuteAreAnnouncedByIdOneAndAHalfSecondsApart)
{
    test::ReminderDatabase db;
    db.Insert(MakeRecord(0, "12252007", "1000", "one"));
    db.Insert(MakeRecord(1, "00000000", "0900", "two"));
    db.Insert(MakeRecord(0, "12252007", "1000", "three"));
    db.Insert(MakeRecord(1, "00000000", "0900", "four"));
    test::FixedClock clock(2007, 12, 20, 8, 58, 30);
    ReminderStore& store = db.OpenStore();
    test::RecordingAnnouncer announcer(store);
    AlarmScheduler scheduler(store, announcer);
    TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 58, 30));
    loop.Start();
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 5));

    EXPECT_EQ(Announced(announcer), (std::vector<std::string>{"two@2007-12-20 09:00:01.000",
                                                              "four@2007-12-20 09:00:02.500"}));
    // Balloons available and no settings: sound, balloon, then the change message; no popup.
    ASSERT_EQ(announcer.calls.size(), 6u);
    EXPECT_EQ(announcer.calls[0].what, "sound");
    EXPECT_EQ(announcer.calls[1].what, "balloon");
    EXPECT_EQ(announcer.calls[1].a, "Reminder");
    EXPECT_EQ(announcer.calls[1].b, "two");
    EXPECT_EQ(announcer.calls[2].what, "changed");
    EXPECT_FALSE(scheduler.IsAnnouncing());
}

TEST(AlarmSchedulerTest, SettingsChooseBalloonAndPopup)
{
    struct Case {
        bool balloonsAvailable;
        const char* balloon; // nullptr: not in the settings
        const char* popup;
        const char* calls;
    };
    const Case cases[] = {
        {true, nullptr, nullptr, "sound balloon changed"},
        {false, nullptr, nullptr, "sound popup changed"},
        {true, "1", "1", "sound balloon popup changed"},
        {true, "0", "0", "sound changed"},
        {false, "yes", "2", "sound popup changed"}, // not a number reads 0; any other is on
    };
    for (const Case& c : cases) {
        test::ReminderDatabase db;
        db.Insert(MakeRecord(1, "00000000", "0900", "daily"));
        if (c.balloon)
            db.Settings().SetString("Reminder", "Balloon", c.balloon);
        if (c.popup)
            db.Settings().SetString("Reminder", "Popup", c.popup);
        test::FixedClock clock(2007, 12, 20, 8, 59, 50);
        ReminderStore& store = db.OpenStore();
        test::RecordingAnnouncer announcer(store);
        announcer.balloons = c.balloonsAvailable;
        AlarmScheduler scheduler(store, announcer);
        TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 59, 50));
        loop.Start();
        loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 2));
        std::string calls;
        for (const auto& call : announcer.calls)
            calls += (calls.empty() ? "" : " ") + call.what;
        EXPECT_EQ(calls, c.calls) << c.balloonsAvailable << " " << (c.balloon ? c.balloon : "-");
        if (!announcer.Only("popup").empty()) {
            EXPECT_EQ(announcer.Only("popup")[0].a, "daily");
            EXPECT_EQ(announcer.Only("popup")[0].b, "Reminder");
        }
    }
}

TEST(AlarmSchedulerTest, DefaultSoundIsTheShippedChimes)
{
    test::SandboxFolders folders;
    SettingsStore settings;
    EXPECT_EQ(DefaultReminderSound(settings), folders.Program().Path() + "/Sounds/chimes.wav");
    settings.SetString("Reminder", "DefaultSound", "/home/me/bell.wav");
    EXPECT_EQ(DefaultReminderSound(settings), "/home/me/bell.wav");

    // The shipped sounds are 16-bit PCM WAV files, the format every sound back end plays.
    for (const char* name : {"chimes.wav", "siren.wav"}) {
        std::string bytes;
        ASSERT_TRUE(ReadFile(std::string(DAYBROOK_SOURCE_DIR) + "/data/Sounds/" + name, bytes));
        ASSERT_GT(bytes.size(), 44u + 22050u) << name; // at least half a second
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(bytes[20], 1) << name;  // PCM
        EXPECT_EQ(bytes[34], 16) << name; // bits per sample
    }
}

TEST(AlarmSchedulerTest, MissedMinutesAreDroppedWithoutHoldingBackWhatIsDue)
{
    test::ReminderDatabase db;
    db.Insert(MakeRecord(1, "00000000", "0858", "stale1"));
    db.Insert(MakeRecord(1, "00000000", "0859", "stale2"));
    db.Insert(MakeRecord(1, "00000000", "0900", "due"));
    db.Insert(MakeRecord(1, "00000000", "0905", "late"));
    test::FixedClock clock(2007, 12, 20, 8, 57, 30);
    ReminderStore& store = db.OpenStore();
    test::RecordingAnnouncer announcer(store);
    AlarmScheduler scheduler(store, announcer);
    TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 57, 30));
    loop.Start();
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 57, 31));
    // The machine is busy from 08:57:31 until 09:00:10: the 08:58 tick runs then.
    loop.DelayTick(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 10) -
                   TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 58, 1));
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 4, 30));
    // ... and again from 09:04:30 until 09:06:30: the 09:05 reminder is 90 seconds late.
    loop.DelayTick(90000);
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 10));
    EXPECT_EQ(Announced(announcer), (std::vector<std::string>{"due@2007-12-20 09:00:10.000"}));
    // The dropped ones go on with their next occurrence.
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 21, 9, 10));
    EXPECT_EQ(Announced(announcer), (std::vector<std::string>{
                                        "due@2007-12-20 09:00:10.000",
                                        "stale1@2007-12-21 08:58:01.000",
                                        "stale2@2007-12-21 08:59:01.000",
                                        "due@2007-12-21 09:00:01.000",
                                        "late@2007-12-21 09:05:01.000",
                                    }));
}

TEST(AlarmSchedulerTest, ARebuildWithinTheMinuteDoesNotAnnounceTwice)
{
    test::ReminderDatabase db;
    db.Insert(MakeRecord(1, "00000000", "0900", "daily"));
    const int other = db.Insert(MakeRecord(1, "00000000", "1500", "other"));
    test::FixedClock clock(2007, 12, 20, 8, 59, 30);
    ReminderStore& store = db.OpenStore();
    test::RecordingAnnouncer announcer(store);
    AlarmScheduler scheduler(store, announcer);
    TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 59, 30));
    loop.Start();
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 30));
    ASSERT_EQ(Announced(announcer).size(), 1u);

    // The user edits another reminder during the 09:00 minute: the rebuild lists the daily
    // one with its next occurrence, and an extra tick in that minute finds nothing due.
    ReminderRecord edited = MakeRecord(1, "00000000", "1600", "other");
    edited.id = other;
    ASSERT_EQ(store.Update(edited), 1);
    EXPECT_EQ(store.Pending().back().next, CalDateTime(2007, 12, 21, 9, 0));
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 40));
    EXPECT_FALSE(scheduler.Tick().startAnnouncing);
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 21, 9, 1));
    EXPECT_EQ(Announced(announcer), (std::vector<std::string>{"daily@2007-12-20 09:00:01.000",
                                                              "other@2007-12-20 16:00:01.000",
                                                              "daily@2007-12-21 09:00:01.000"}));
}

TEST(AlarmSchedulerTest, AnOpenPopupHoldsTheQueueAndNothingIsAnnouncedTwice)
{
    test::ReminderDatabase db;
    const int first = db.Insert(MakeRecord(1, "00000000", "0900", "first"));
    const int second = db.Insert(MakeRecord(1, "00000000", "0900", "second"));
    const int third = db.Insert(MakeRecord(1, "00000000", "0902", "third"));
    db.Settings().SetString("Reminder", "Popup", "1");
    db.Settings().SetString("Reminder", "Balloon", "0");
    test::FixedClock clock(2007, 12, 20, 8, 59, 30);
    ReminderStore& store = db.OpenStore();
    test::RecordingAnnouncer announcer(store);
    AlarmScheduler scheduler(store, announcer);
    TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 8, 59, 30));
    bool opened = false;
    announcer.whilePopupOpen = [&] {
        if (opened)
            return;
        opened = true;
        // The first box stays open until 09:03:30; timers keep running meanwhile, and the
        // first reminder is edited (a rebuild lists it again for 09:00).
        loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 20));
        ReminderRecord edited = MakeRecord(1, "00000000", "0900", "first");
        edited.id = first;
        ASSERT_EQ(store.Update(edited), 1);
        EXPECT_FALSE(scheduler.Tick().startAnnouncing);
        EXPECT_EQ(scheduler.AnnounceNext(), -1); // nested: the open box's run goes on
        loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 3, 30));
        EXPECT_EQ(scheduler.QueuedCount(), 2u);
    };
    loop.Start();
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 10));

    EXPECT_EQ(Announced(announcer), (std::vector<std::string>{"first@2007-12-20 09:00:01.000",
                                                              "second@2007-12-20 09:03:31.500",
                                                              "third@2007-12-20 09:03:33.000"}));
    EXPECT_EQ(announcer.Only("popup").size(), 3u);
    // Each announcement tells the store's listeners once; the edit in the open box told them too.
    std::vector<std::string> changed;
    for (const auto& call : announcer.Only("changed"))
        changed.push_back(call.a);
    const std::string firstId = std::to_string(first);
    EXPECT_EQ(changed, (std::vector<std::string>{firstId, firstId, std::to_string(second),
                                                 std::to_string(third)}));
}

// A time zone with daylight saving (US rules: 11 March 2007 and 9 March 2008 02:00 jump to
// 03:00; 4 November 2007 02:00 goes back to 01:00).
class DaylightSavingZone {
public:
    DaylightSavingZone()
    {
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    ~DaylightSavingZone()
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

struct WalkReminder {
    int recur;
    const char* date;
    const char* time;
    const char* name;
    int enabled;
};

bool OccursOn(const WalkReminder& r, const CalDate& d)
{
    const std::string date = std::string(r.date) + "00000000";
    const int value = AtoI(r.date);
    const int month = AtoI(date.substr(0, 2));
    const int day = AtoI(date.substr(2, 2));
    const int year = AtoI(date.substr(4, 4));
    switch (r.recur) {
    case 0:
        return d == CalDate(year, month, day);
    case 1:
        return true;
    case 2:
        return (value >> DayOfWeek(d.Month(), d.Day(), d.Year())) & 1;
    case 3:
        return d.Day() == day;
    case 4:
        return d.Month() == month && d.Day() == day;
    }
    return false;
}

// Whether the local clock ever shows this minute, asked of the C library.
bool WallMinuteExists(const CalDate& d, int hour, int minute)
{
    std::tm tm{};
    tm.tm_year = d.Year() - 1900;
    tm.tm_mon = d.Month() - 1;
    tm.tm_mday = d.Day();
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    std::tm back{};
    localtime_r(&t, &back);
    return back.tm_mday == d.Day() && back.tm_hour == hour && back.tm_min == minute;
}

// All five kinds, placed on the days and hours where the calendar or the clock is awkward.
const WalkReminder kYearReminders[] = {
    {1, "00000000", "0900", "daily", 1},        {2, "42", "1800", "mwf", 1},
    {2, "1", "0230", "sunday-0230", 1},       // skipped hour on 9 March 2008
    {1, "00000000", "0130", "daily-0130", 1}, // the hour shown twice on 4 November
    {3, "00310000", "1200", "monthly-31", 1},   {3, "00150000", "1000", "monthly-15", 1},
    {3, "00290000", "2330", "monthly-29", 1},   {4, "02290000", "0800", "leap-day", 1},
    {4, "12250000", "0700", "christmas", 1},    {0, "12252007", "0700", "once-christmas", 1},
    {0, "03092008", "0245", "once-skipped", 1}, {0, "11042007", "0115", "once-repeated", 1},
    {0, "06012007", "0900", "once-past", 1},    {1, "00000000", "2359", "daily-2359", 1},
    {1, "00000000", "0000", "daily-0000", 1},   {1, "00000000", "0900", "disabled", 0},
    {2, "128", "0900", "no-weekday", 1},
};

struct Occurrence {
    std::string text; // "name@yyyy-mm-dd hh:mm" of the wall clock
    std::string name;
    std::int64_t instantMs; // when the minute begins (the first one where it is shown twice)
};

// Every minute the year's reminders fall due between noon of 30 June 2007 and noon of 1 July
// 2008; a time the clock skips goes off at the first minute after it.
std::vector<Occurrence> YearOccurrences()
{
    std::vector<Occurrence> list;
    for (CalDate d(2007, 6, 30); !d.IsLaterThan(CalDate(2008, 7, 1)); d.NextDay()) {
        for (const WalkReminder& r : kYearReminders) {
            if (!r.enabled || !OccursOn(r, d))
                continue;
            int hour = AtoI(std::string(r.time).substr(0, 2));
            int minute = AtoI(std::string(r.time).substr(2, 2));
            if (d == CalDate(2007, 6, 30) && hour * 60 + minute <= 12 * 60)
                continue;
            if (d == CalDate(2008, 7, 1) && hour * 60 + minute > 12 * 60)
                continue;
            while (!WallMinuteExists(d, hour, minute)) {
                if (++minute == 60) {
                    minute = 0;
                    ++hour;
                }
            }
            list.push_back(
                {std::string(r.name) + Format("@%04d-%02d-%02d %02d:%02d", d.Year(), d.Month(),
                                              d.Day(), hour, minute),
                 r.name, TimerLoop::LocalToInstantMs(d.Year(), d.Month(), d.Day(), hour, minute)});
        }
    }
    return list;
}

// In the time zone of the walk, so only once it is set.
std::int64_t YearStartMs()
{
    return TimerLoop::LocalToInstantMs(2007, 6, 30, 12, 0, 30);
}

// "name@yyyy-mm-dd hh:mm" of every reminder announced, sorted.
std::vector<std::string> AnnouncedMinutes(const test::RecordingAnnouncer& announcer)
{
    std::vector<std::string> announced;
    for (const std::string& text : Announced(announcer))
        announced.push_back(text.substr(0, text.size() - 7)); // seconds dropped
    std::sort(announced.begin(), announced.end());
    return announced;
}

TEST(AlarmSchedulerTest, AYearOfMinutesAnnouncesEveryOccurrenceExactlyOnce)
{
    DaylightSavingZone zone;
    test::ReminderDatabase db;
    int lastId = 0;
    for (const WalkReminder& r : kYearReminders)
        lastId = db.Insert(MakeRecord(r.recur, r.date, r.time, r.name, 1, r.enabled));
    db.Settings().SetString("Reminder", "Popup", "1");

    const std::int64_t end = TimerLoop::LocalToInstantMs(2008, 7, 1, 12, 0, 30);
    test::RecordingAnnouncer announcer;
    std::unique_ptr<AlarmScheduler> scheduler;
    {
        test::FixedClock clock(2007, 6, 30, 12, 0, 30);
        ReminderStore& store = db.OpenStore();
        scheduler = std::make_unique<AlarmScheduler>(store, announcer);
    }
    TimerLoop loop(*scheduler, YearStartMs());
    // Every announcement is followed by a rebuild and a second tick within the same minute.
    announcer.whilePopupOpen = [&] {
        ReminderRecord unchanged = MakeRecord(1, "00000000", "0900", "disabled", 1, 0);
        unchanged.id = lastId - 1;
        ASSERT_EQ(db.Store().Update(unchanged), 1);
        scheduler->Tick();
    };
    loop.Start();
    loop.RunUntil(end);

    std::vector<std::string> expected;
    for (const Occurrence& o : YearOccurrences())
        expected.push_back(o.text);
    std::sort(expected.begin(), expected.end());
    const std::vector<std::string> announced = AnnouncedMinutes(announcer);
    EXPECT_GT(expected.size(), 1000u);
    EXPECT_EQ(announced, expected);

    // The spot checks the walk must pass through.
    const std::set<std::string> all(announced.begin(), announced.end());
    EXPECT_TRUE(all.count("sunday-0230@2008-03-09 03:00"));
    EXPECT_TRUE(all.count("once-skipped@2008-03-09 03:00"));
    EXPECT_TRUE(all.count("leap-day@2008-02-29 08:00"));
    EXPECT_TRUE(all.count("monthly-29@2008-02-29 23:30"));
    EXPECT_EQ(all.count("daily-0130@2007-11-04 01:30"), 1u);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "daily-0130@2007-11-04 01:30"), 1);
}

// The same year on a laptop that sleeps now and then, twice across a daylight-saving change:
// what falls due while it sleeps is never announced late, and is listed once in the missed
// reminders box shown on waking; everything else goes off once, as without the sleeps.
TEST(AlarmSchedulerTest, AYearWithSuspendGapsListsEachMissedReminderOnce)
{
    DaylightSavingZone zone;
    test::ReminderDatabase db;
    for (const WalkReminder& r : kYearReminders)
        db.Insert(MakeRecord(r.recur, r.date, r.time, r.name, 1, r.enabled));
    db.Settings().SetString("Reminder", "Popup", "1");
    db.Settings().SetString("Reminder", "MissedNotice", "1");

    struct Gap {
        std::int64_t fromMs; // the machine goes to sleep here (half a minute past a minute)
        int hours;           // real time asleep: the clock is that much further on waking
    };
    const Gap gaps[] = {
        {TimerLoop::LocalToInstantMs(2007, 7, 4, 8, 5, 30), 3},
        {TimerLoop::LocalToInstantMs(2007, 8, 15, 9, 5, 30), 23},
        {TimerLoop::LocalToInstantMs(2007, 11, 4, 0, 5, 30), 3}, // wakes after the fall-back hour
        {TimerLoop::LocalToInstantMs(2007, 12, 24, 22, 5, 30), 10},
        {TimerLoop::LocalToInstantMs(2008, 2, 28, 20, 5, 30), 13},
        {TimerLoop::LocalToInstantMs(2008, 3, 9, 0, 5, 30), 4}, // sleeps through the skipped hour
        {TimerLoop::LocalToInstantMs(2008, 5, 31, 11, 5, 30), 1},
    };
    test::RecordingAnnouncer announcer;
    std::unique_ptr<AlarmScheduler> scheduler;
    {
        test::FixedClock clock(2007, 6, 30, 12, 0, 30);
        scheduler = std::make_unique<AlarmScheduler>(db.OpenStore(), announcer);
    }
    TimerLoop loop(*scheduler, YearStartMs());
    loop.Start();
    for (const Gap& gap : gaps) {
        loop.RunUntil(gap.fromMs);
        loop.Sleep(gap.hours * 3600000LL + 31000);
    }
    loop.RunUntil(TimerLoop::LocalToInstantMs(2008, 7, 1, 12, 0, 30));

    // Each sleep ends one second past a minute; the minute of waking still counts.
    std::vector<std::string> expectedAnnounced;
    std::vector<std::vector<std::string>> expectedMissed(std::size(gaps));
    std::size_t missedCount = 0;
    for (const Occurrence& o : YearOccurrences()) {
        bool slept = false;
        for (std::size_t i = 0; i < std::size(gaps); ++i) {
            const std::int64_t wake = gaps[i].fromMs + 31000 + gaps[i].hours * 3600000LL;
            if (o.instantMs > gaps[i].fromMs && o.instantMs < wake - 1000) {
                expectedMissed[i].push_back(o.name);
                slept = true;
                ++missedCount;
            }
        }
        if (!slept)
            expectedAnnounced.push_back(o.text);
    }
    std::sort(expectedAnnounced.begin(), expectedAnnounced.end());
    EXPECT_EQ(AnnouncedMinutes(announcer), expectedAnnounced);

    std::vector<std::vector<std::string>> missed;
    for (const auto& call : announcer.Only("popup")) {
        if (call.b != "Missed Reminders")
            continue;
        std::vector<std::string> names;
        std::size_t start = 0;
        while (start <= call.a.size()) {
            std::size_t end = call.a.find('\n', start);
            if (end == std::string::npos)
                end = call.a.size();
            const std::string line = call.a.substr(start, end - start);
            names.push_back(line.substr(line.rfind(" - ") + 3));
            start = end + 1;
        }
        std::sort(names.begin(), names.end());
        missed.push_back(names);
    }
    for (auto& names : expectedMissed)
        std::sort(names.begin(), names.end());
    EXPECT_EQ(missed, expectedMissed);
    // Seven sleeps of one to 23 hours; two of them through a change of the clock.
    EXPECT_EQ(missedCount, 22u);
    EXPECT_EQ(expectedMissed[2], (std::vector<std::string>{"daily-0130", "once-repeated"}));
    EXPECT_EQ(expectedMissed[5],
              (std::vector<std::string>{"daily-0130", "once-skipped", "sunday-0230"}));
}

// The machine sleeps from 09:00:30 for three hours (or fourteen, past the pending list's age):
// what fell due meanwhile is dropped, and listed once only when the user asked for it.
TEST(AlarmSchedulerTest, RemindersSleptThroughAreListedOnlyWhenAskedFor)
{
    struct Case {
        const char* missedNotice; // nullptr: not in the settings
        int sleepHours;
        const char* popups; // "caption: text" of every popup
    };
    const Case cases[] = {
        {nullptr, 3, ""},
        {"0", 3, ""},
        {"1", 3,
         "Missed Reminders: today 9:30 AM - coffee\ntoday 10:15 AM - dentist\n"
         "today 11:00 AM - lunch|"},
        {"1", 14,
         "Missed Reminders: today 9:30 AM - coffee\ntoday 10:15 AM - dentist\n"
         "today 11:00 AM - lunch|"},
    };
    for (const Case& c : cases) {
        test::ReminderDatabase db;
        db.Insert(MakeRecord(1, "00000000", "0930", "coffee"));
        db.Insert(MakeRecord(0, "12202007", "1015", "dentist"));
        db.Insert(MakeRecord(1, "00000000", "1100", "lunch"));
        db.Insert(MakeRecord(0, "12212007", "0000", "later"));
        if (c.missedNotice)
            db.Settings().SetString("Reminder", "MissedNotice", c.missedNotice);
        db.Settings().SetInt("Reminder", "Popup", 1);
        test::FixedClock clock(2007, 12, 20, 9, 0, 0);
        ReminderStore& store = db.OpenStore();
        test::RecordingAnnouncer announcer(store);
        AlarmScheduler scheduler(store, announcer);
        TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 0));
        loop.Start();
        loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 30));
        loop.Sleep(c.sleepHours * 3600000LL + 31000);
        loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 5) + c.sleepHours * 3600000LL);
        std::string popups;
        for (const auto& call : announcer.Only("popup"))
            popups += call.b + ": " + call.a + "|";
        EXPECT_EQ(popups, c.popups)
            << (c.missedNotice ? c.missedNotice : "-") << " " << c.sleepHours;
        EXPECT_TRUE(announcer.Only("sound").empty()) << "nothing missed goes off late";
        EXPECT_FALSE(scheduler.IsAnnouncing());
    }
}

TEST(AlarmSchedulerTest, WhatIsDueAtWakingGoesOffBeforeTheMissedList)
{
    test::ReminderDatabase db;
    db.Insert(MakeRecord(1, "00000000", "0930", "coffee"));
    db.Insert(MakeRecord(1, "00000000", "1201", "noon"));
    db.Settings().SetString("Reminder", "MissedNotice", "1");
    test::FixedClock clock(2007, 12, 20, 9, 0, 0);
    ReminderStore& store = db.OpenStore();
    test::RecordingAnnouncer announcer(store);
    AlarmScheduler scheduler(store, announcer);
    TimerLoop loop(scheduler, TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 0));
    loop.Start();
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 30));
    loop.Sleep(TimerLoop::LocalToInstantMs(2007, 12, 20, 12, 1, 1) -
               TimerLoop::LocalToInstantMs(2007, 12, 20, 9, 0, 30));
    loop.RunUntil(TimerLoop::LocalToInstantMs(2007, 12, 20, 12, 3));
    ASSERT_EQ(Announced(announcer), (std::vector<std::string>{"noon@2007-12-20 12:01:01.000"}));
    const auto popups = announcer.Only("popup");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].b, "Missed Reminders");
    EXPECT_EQ(popups[0].a, "today 9:30 AM - coffee");
    EXPECT_EQ(WallText(popups[0].at), "2007-12-20 12:01:02.500");
}

} // namespace
} // namespace daybrook
