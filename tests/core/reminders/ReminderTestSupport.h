// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "base/SettingsStore.h"
#include "db/Database.h"
#include "db/ReminderRecord.h"
#include "reminders/AlarmScheduler.h"
#include "reminders/ReminderAnnouncer.h"
#include "reminders/ReminderStore.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace daybrook::test {

ReminderRecord MakeRecord(int recur, const std::string& date, const std::string& time,
                          const std::string& text = "text", int flags = 1, int enabled = 1);

// A sandbox with its settings and a real database file holding an empty Reminders table, and
// a store on it.
class ReminderDatabase {
public:
    ReminderDatabase();
    ~ReminderDatabase();

    const std::string& Path() const { return m_path; }
    SettingsStore& Settings() { return m_settings; }
    Database& Db() { return m_database; }
    // Writes rows straight into the table (also rows the store would refuse); only while no
    // store is open.
    int Insert(ReminderRecord record);
    // A new store on the open database, loaded.
    ReminderStore& OpenStore();
    void CloseStore();
    ReminderStore& Store() { return *m_store; }

    struct Row {
        int id;
        int enabled;
        int flags;
        std::string text;
    };
    // Read through a connection of its own, by id.
    std::vector<Row> Rows() const;

private:
    SandboxFolders m_folders;
    SettingsStore m_settings;
    std::string m_path;
    Database m_database;
    std::unique_ptr<ReminderStore> m_store;
};

// Records each announcement with the wall-clock time it happened at; made with a store, also
// each change the store announces ("changed", a: the reminder's id).
class RecordingAnnouncer : public ReminderAnnouncer {
public:
    // "popup" is the "Reminder" box (b "Reminder") or the missed-reminders window (b "Missed
    // Reminders", a its rows as "time - text" lines).
    struct Call {
        std::string what; // "sound", "balloon", "popup", "changed"
        std::string a;
        std::string b;
        SystemTime at;
    };

    RecordingAnnouncer() = default;
    explicit RecordingAnnouncer(ReminderStore& store);

    bool balloons = true;
    std::vector<Call> calls;
    // Runs while a popup is "open" (a modal message box lets the event loop go on).
    std::function<void()> whilePopupOpen;
    // What the user answers in the "Reminder" box: the minutes snoozed, 0 for OK.
    int snoozeAnswer = 0;
    // The alarm of each balloon, in order.
    std::vector<ReminderEntry> balloonAlarms;

    bool BalloonsAvailable() const override { return balloons; }
    void PlaySound(const std::string& path) override;
    void ShowBalloon(const ReminderEntry& alarm, const std::string& title,
                     const std::string& text) override;
    int ShowReminderBox(const ReminderEntry& alarm) override;
    void ShowMissed(const std::vector<ReminderEntry>& missed) override;

    std::vector<Call> Only(const std::string& what) const;

private:
    Subscription m_changes;
};

// The user interface's two timers in simulated time. Time is a real instant (milliseconds since
// 1970, UTC); the fixed clock shows its local wall-clock time, so a time zone with daylight
// saving makes the clock jump as it does on a real machine.
class TimerLoop {
public:
    TimerLoop(AlarmScheduler& scheduler, std::int64_t startMs);
    ~TimerLoop();

    // The first tick runs at once, as the main window posts it at start-up.
    void Start();
    // Runs every timer due up to and including untilMs; may be called from inside a popup.
    void RunUntil(std::int64_t untilMs);
    std::int64_t NowMs() const { return m_nowMs; }
    // The machine sleeps for ms: nothing runs, and on waking the program ticks at once, as it
    // does when the system tells it that the clock jumped.
    void Sleep(std::int64_t ms);
    // Delays the next tick, as a busy machine would.
    void DelayTick(std::int64_t ms) { m_tickAt += ms; }
    // When the next tick is due; -1 while none is armed.
    std::int64_t TickAtMs() const { return m_tickAt; }
    // The ticks run so far.
    int Ticks() const { return m_ticks; }

    static std::int64_t LocalToInstantMs(int year, int month, int day, int hour, int minute,
                                         int second = 0);

private:
    void SetClock();

    AlarmScheduler& m_scheduler;
    std::int64_t m_nowMs;
    std::int64_t m_tickAt = -1;
    std::int64_t m_announceAt = -1;
    int m_ticks = 0;
    // A change of the reminders arms the armed tick again, as the window does.
    Subscription m_changes;
};

} // namespace daybrook::test
