#pragma once

#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "db/ReminderRecord.h"
#include "reminders/CalendarReminderIndex.h"
#include "reminders/ReminderEntry.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace daybrook {

class DbReminders;

// The process-wide reminders model: every valid reminder by id, and the pending alarms ordered
// by their next time (then id). Changes go to the Reminders table first; the model follows only
// when the table took them. User-interface thread only.
class ReminderStore {
public:
    // Creates the store on first use, empty and not loaded, on the shared database connection.
    static ReminderStore& Instance();
    static void Destroy();
    static bool Exists();

    ReminderStore();
    ~ReminderStore();
    ReminderStore(const ReminderStore&) = delete;
    ReminderStore& operator=(const ReminderStore&) = delete;

    // Reads every row, keeps the valid ones and deletes the one-time reminders whose time
    // passed while the program was not running; they are never announced.
    void Load();

    // Enables and stores a new reminder; record.id receives the new id. 1 / 0 (invalid or not
    // stored).
    [[nodiscard]] int Add(ReminderRecord& record);
    // Rewrites a known reminder (enabled as given). 1 / 0 (unknown id, invalid, not stored).
    [[nodiscard]] int Update(const ReminderRecord& record);
    // 1 found / 0 (out.id = -1).
    int Get(int id, ReminderEntry& out) const;
    // 0 for an unknown id or when the table refused the change, else 1.
    [[nodiscard]] int SetEnabled(int id, int enabled);
    // flags ^= mask; no rebuild (the flags move no alarm).
    [[nodiscard]] int ToggleFlags(int id, int mask);
    [[nodiscard]] int Delete(int id);

    // Takes the next reminder due in the present minute from the pending list: 1 fire it,
    // 0 nothing (more) to fire this minute. Entries whose minute has passed are dropped; when
    // missed is given, they are added to it (in the order of their times).
    int TakeDue(ReminderEntry& out, std::vector<ReminderEntry>* missed = nullptr);

    // Every reminder with its next time, ordered by next time then id. A one-time reminder
    // whose time passed is left out (its id goes into expired when given). enabledOnly lists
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

    const std::vector<ReminderEntry>& Pending() const { return m_pending; }
    const std::map<int, ReminderEntry>& Entries() const { return m_entries; }
    const CalDateTime& LastBuilt() const { return m_lastBuilt; }

    // The pending list is recomputed when it is older than this (or the clock went back as far).
    static constexpr std::int64_t kRebuildSeconds = 43200;

private:
    void RebuildPending();
    // The calendar index, rebuilt on first use after the map changed.
    const CalendarReminderIndex& CalendarIndex() const;

    std::unique_ptr<DbReminders> m_table;
    std::map<int, ReminderEntry> m_entries;
    std::vector<ReminderEntry> m_pending;
    CalDateTime m_lastBuilt;
    // The occurrence each reminder last went off at: a rebuild within that same minute puts it
    // back into the pending list, and it must not go off twice.
    std::map<int, CalDateTime> m_taken;
    mutable CalendarReminderIndex m_calendarIndex;
    mutable bool m_calendarIndexValid = false;
};

} // namespace daybrook
