// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "db/DbReminders.h"
#include "db/ReminderRecord.h"
#include "reminders/CalendarReminderIndex.h"
#include "reminders/ReminderEntry.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace daybrook {

class Database;
class DbReminderExceptions;
class DbSnoozes;
class SettingsStore;

// What changed among the reminders: one reminder, or (-1) many or the whole list.
struct ReminderChange {
    int id = -1;
};

// The reminders model: every valid reminder by id, and the pending alarms ordered by their next
// time (then id). Changes go to the Reminders table first; the model follows only when the table
// took them, and each change is announced afterwards. User-interface thread only.
class ReminderStore {
public:
    // Empty and not loaded. The settings are those the alarms read ([Reminder]).
    ReminderStore(Database& database, SettingsStore& settings);
    ~ReminderStore();
    ReminderStore(const ReminderStore&) = delete;
    ReminderStore& operator=(const ReminderStore&) = delete;

    // Reads every row, keeps the valid ones and deletes the one-time reminders whose time
    // passed while the program was not running (one with a snooze still ahead stays); they are
    // never announced. Snoozes of reminders that are gone, or whose time passed, are dropped.
    // With [Reminder] "MissedNotice" on, what went unannounced since Daybrook last ran (at most
    // kMissedDays back) waits in MissedWhileClosed. False when the table
    // could not be read: the store is then empty (the rows read are not taken for the whole
    // list, and nothing is deleted) and the caller tells the user.
    [[nodiscard]] bool Load();
    // Starts the next Load's reading, decoding and scheduling on a connection and a thread of
    // their own, while the caller does other work. Load takes what was made there when nothing
    // was written to the file in between, and otherwise (or when it failed) does it all again.
    void ReadAhead();
    // Waits for the read ahead and drops it (before the file is replaced).
    void ForgetReadAhead();
    // Whether the last Load succeeded.
    bool IsLoaded() const { return m_loaded; }

    // Enables and stores a new reminder; record.id receives the new id. 1 / 0 (invalid or not
    // stored).
    [[nodiscard]] int Add(ReminderRecord& record);
    // One reminder of a batch, with its skipped and moved occurrences.
    struct NewReminder {
        ReminderRecord record;
        OccurrenceExceptions exceptions;
    };
    // Stores every reminder of batch as it is (enabled or not) with its exceptions, in one
    // transaction (the caller's when one is open), and fills in the ids. The model takes them
    // once all were stored, and the batch is announced once (-1). False when the table refused
    // one: the model is then as before. A caller whose own transaction rolls back afterwards
    // loads the store again.
    [[nodiscard]] bool AddMany(std::vector<NewReminder>& batch);
    // Rewrites a known reminder (enabled as given) and drops its snooze. 1 / 0 (unknown id,
    // invalid, not stored).
    [[nodiscard]] int Update(const ReminderRecord& record);
    // 1 found / 0 (out.id = -1).
    int Get(int id, ReminderEntry& out) const;
    // 0 for an unknown id or when the table refused the change, else 1. Disabling drops the
    // reminder's snooze.
    [[nodiscard]] int SetEnabled(int id, int enabled);
    // flags ^= mask; no rebuild (the flags move no alarm).
    [[nodiscard]] int ToggleFlags(int id, int mask);
    // Deletes the reminder and its snooze (its skipped and moved occurrences go with its row).
    [[nodiscard]] int Delete(int id);

    // Skips (moved empty) or moves to a new time the occurrence of a repeating reminder due on
    // day. 1 / 0 (unknown id, a one-time reminder, no occurrence on day, not stored).
    [[nodiscard]] int SetOccurrence(int id, const CalDate& day,
                                    const std::optional<CalDateTime>& moved);
    // Gives the occurrence due on day back to the rule. 1 (also when it had no exception) / 0.
    [[nodiscard]] int ClearOccurrence(int id, const CalDate& day);
    // Replaces every exception of the reminder at once (an undo, a received calendar). 1 / 0.
    [[nodiscard]] int SetExceptions(int id, const OccurrenceExceptions& exceptions);

    // Makes the reminder go off again, once, minutes from the present minute (replacing an
    // earlier snooze); its own schedule stays as it is. Stored at once, so that it outlives a
    // restart or a crash. 1 / 0 (unknown id, minutes not above 0, not stored).
    [[nodiscard]] int Snooze(int id, int minutes);
    // When the reminder's snooze goes off; nullptr when it has none.
    const CalDateTime* SnoozedUntil(int id) const;
    const std::map<int, CalDateTime>& Snoozes() const { return m_snoozes; }
    // Records the present minute as the last one Daybrook ran: always when now is set (an alarm
    // went off, Daybrook closes), else once every kRunClockMinutes. An alarm after the record
    // that did not go off was missed; the record written when one goes off keeps alarms that
    // went off from being taken for missed after a crash.
    void MarkRunning(bool now);
    // The alarms Load found missed while Daybrook was not running, oldest first, each reminder
    // once (its first missed time in next); handed over once.
    std::vector<ReminderEntry> TakeMissedWhileClosed();

    // Add, Update, SetEnabled, ToggleFlags and Delete announce their reminder, Load and AddMany
    // -1. TakeDue
    // announces nothing: whoever announces the alarm tells the listeners.
    Announcer<ReminderChange>& Changes() { return m_changes; }
    SettingsStore& Settings() const { return m_settings; }

    // Takes the next reminder due in the present minute from the pending list, then the
    // snoozes (a snooze that is taken is deleted): 1 fire it, 0 nothing (more) to fire this
    // minute. Entries and snoozes whose minute has passed are dropped; when missed is given,
    // they are added to it (next holding the time missed).
    int TakeDue(ReminderEntry& out, std::vector<ReminderEntry>* missed = nullptr);

    // Every reminder with its next time, ordered by next time then id. A one-time reminder
    // whose time passed is left out (its id goes into expired when given), unless the whole
    // list is asked for and it has a snooze. enabledOnly lists
    // only what can go off: enabled reminders that have a day to go off on. stamp records the
    // time of the build as the pending list's age.
    void BuildPending(std::vector<ReminderEntry>& target, bool stamp, bool enabledOnly,
                      std::vector<int>* expired = nullptr);

    // Any reminder shown on the calendar (flags bit 0) that falls on day.
    bool HasRemindersOn(const CalDate& day) const;
    // "9:00 AM - text" for each reminder shown on the calendar on day, by time then id; only the
    // first limit of them (a day cell asks for what it can show).
    void RemindersOnDay(const CalDate& day, std::vector<std::string>& lines,
                        std::size_t limit = SIZE_MAX) const;

    static std::string RecurrenceText(const ReminderEntry& entry);
    static std::string NextActiveText(const ReminderEntry& entry);
    static std::string TimeText(const ReminderEntry& entry);
    // Time until the next pending alarm: "9h 59m", compact "10h+" from 10 hours on; empty when
    // none is pending within 24 hours.
    std::string TimeRemainingText(bool compact) const;

    // The next minute in which TakeDue or MarkRunning has work: the first pending alarm, the
    // first snooze, the pending list's rebuild or the record of the running minute, whichever
    // comes first. The alarm clock sleeps until then.
    CalDateTime NextBusyMinute() const;

    const std::deque<ReminderEntry>& Pending() const { return m_pending; }
    const std::map<int, ReminderEntry>& Entries() const { return m_entries; }
    const CalDateTime& LastBuilt() const { return m_lastBuilt; }

    // The pending list is recomputed when it is older than this (or the clock went back as far).
    static constexpr std::int64_t kRebuildSeconds = 43200;
    // How far back the alarms missed while Daybrook was not running are looked for.
    static constexpr int kMissedDays = 7;
    static constexpr int kRunClockMinutes = 720;

private:
    // What ReadAhead made on its thread.
    struct ReadAheadResult {
        std::map<int, ReminderEntry> entries;
        // Without them (no table yet, a failed read) Load reads them and schedules itself.
        bool exceptionsRead = false;
        std::vector<ReminderEntry> pending;
        std::vector<int> expired;
        CalDateTime built;
    };
    static std::optional<ReadAheadResult> ReadAheadFrom(const std::string& path);
    std::optional<ReadAheadResult> TakeReadAhead();
    // BuildPending's work on any reminders: the entries that go off (all of them unless
    // enabledOnly) with their next time after now, by next time then id.
    static void ComputePending(const std::map<int, ReminderEntry>& entries,
                               const std::map<int, CalDateTime>& taken,
                               const std::map<int, CalDateTime>& snoozes, const CalDateTime& now,
                               bool enabledOnly, std::vector<ReminderEntry>& target,
                               std::vector<int>* expired);
    void RebuildPending();
    int TakeDueSnooze(ReminderEntry& out, std::vector<ReminderEntry>* missed);
    void LoadSnoozes(const CalDateTime& now);
    void LoadExceptions();
    void ExceptionsChanged(int id);
    // Runs write (a change of the reminder's row); when the reminder has a snooze, deletes it in
    // the same transaction. False when either failed (then neither is kept).
    bool WithSnoozeDropped(int id, const std::function<bool()>& write);
    // The calendar index, rebuilt on first use after the map changed.
    const CalendarReminderIndex& CalendarIndex() const;

    SettingsStore& m_settings;
    std::unique_ptr<DbReminders> m_table;
    std::unique_ptr<DbSnoozes> m_snoozeTable;
    std::unique_ptr<DbReminderExceptions> m_exceptionTable;
    Database& m_database;
    bool m_loaded = false;
    std::map<int, ReminderEntry> m_entries;
    // Enabled reminders by next time. A deque: each alarm that goes off leaves from the front,
    // which must not move the tens of thousands of entries behind it.
    std::deque<ReminderEntry> m_pending;
    CalDateTime m_lastBuilt;
    // The occurrence each reminder last went off at: a rebuild within that same minute puts it
    // back into the pending list, and it must not go off twice.
    std::map<int, CalDateTime> m_taken;
    mutable CalendarReminderIndex m_calendarIndex;
    mutable bool m_calendarIndexValid = false;
    Announcer<ReminderChange> m_changes;
    std::map<int, CalDateTime> m_snoozes;
    std::vector<ReminderEntry> m_missedWhileClosed;
    CalDateTime m_lastMarked;
    std::future<std::optional<ReadAheadResult>> m_ahead;
    DbReminders::FileState m_aheadFrom;
};

} // namespace daybrook
