// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ReminderTestSupport.h"

#include "core/db/DbTestSupport.h"
#include "db/DbReminders.h"
#include "platform/Clock.h"

#include <sqlite3.h>
#include <stdexcept>

namespace daybrook::test {

// The sound path is made from the text, so "daily" becomes "/sounds/daily.wav". recur is narrowed
// to a byte.
ReminderRecord MakeRecord(int recur, const std::string& date, const std::string& time,
                          const std::string& text, int flags, int enabled)
{
    ReminderRecord record;
    record.recur = static_cast<std::uint8_t>(recur);
    record.date = date;
    record.time = time;
    record.text = text;
    record.flags = flags;
    record.enabled = enabled;
    record.soundFile = "/sounds/" + text + ".wav";
    return record;
}

// m_path is built from m_folders, so m_folders must be declared before m_path, because members are
// initialised in declaration order.
ReminderDatabase::ReminderDatabase() : m_path(NewTestDatabase(m_folders, "reminders.wcd"))
{
    if (!m_database.Open(m_path))
        throw std::runtime_error("cannot open " + m_path);
}

ReminderDatabase::~ReminderDatabase()
{
    // The store refers to m_database, so it is destroyed first whatever the member order.
    m_store.reset();
}

int ReminderDatabase::Insert(ReminderRecord record)
{
    // Insert writes straight to the table, which an open store's model would not see. Rows are
    // inserted first and a store opened afterwards.
    if (m_store)
        throw std::logic_error("Insert while a store is open");
    DbReminders table(m_database);
    // An id of -1 makes Save insert a new row and put the assigned id into the record.
    record.id = -1;
    if (!table.Save(record))
        throw std::runtime_error("cannot insert a reminder");
    return record.id;
}

ReminderStore& ReminderDatabase::OpenStore()
{
    // The old store is destroyed before the new one is built, so any earlier reference to it is
    // invalid from here.
    m_store.reset();
    m_store = std::make_unique<ReminderStore>(m_database, m_settings);
    if (!m_store->Load())
        throw std::runtime_error("cannot load the reminders of " + m_path);
    return *m_store;
}

void ReminderDatabase::CloseStore()
{
    m_store.reset();
}

// Opens a separate read-only connection on the file. The rows shown are thus what is stored on
// disk, not what the store or m_database holds. A NULL text becomes "".
std::vector<ReminderDatabase::Row> ReminderDatabase::Rows() const
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot read " + m_path);
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT _id, _enabled, _flags, _text FROM Reminders ORDER BY _id", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 3);
        rows.push_back(Row{sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                           sqlite3_column_int(statement, 2),
                           text ? reinterpret_cast<const char*>(text) : ""});
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

void RecordingAnnouncer::PlaySound(const std::string& path)
{
    // Each call logs its kind, two strings and the fixed clock's time, so tests can check both the
    // order and the timing.
    calls.push_back({"sound", path, {}, Clock::Now()});
}

void RecordingAnnouncer::ShowBalloon(const ReminderEntry& alarm, const std::string& title,
                                     const std::string& text)
{
    balloonAlarms.push_back(alarm);
    calls.push_back({"balloon", title, text, Clock::Now()});
}

int RecordingAnnouncer::ShowReminderBox(const ReminderEntry& alarm)
{
    calls.push_back({"popup", alarm.text, "Reminder", Clock::Now()});
    // Lets a test act while the box is open. The box then returns snoozeAnswer.
    if (whilePopupOpen)
        whilePopupOpen();
    return snoozeAnswer;
}

void RecordingAnnouncer::ShowMissed(const std::vector<ReminderEntry>& missed)
{
    const CalDateTime now = CalDateTime::Now();
    std::string lines;
    for (const ReminderEntry& alarm : missed)
        lines += (lines.empty() ? "" : "\n") + alarm.NextActiveText(now) + " - " + alarm.text;
    calls.push_back({"popup", lines, "Missed Reminders", Clock::Now()});
}

RecordingAnnouncer::RecordingAnnouncer(ReminderStore& store)
    : m_changes(store.Changes().Listen([this](const ReminderChange& change) {
          calls.push_back({"changed", std::to_string(change.id), {}, Clock::Now()});
      }))
{
}

// Keeps the matching calls in the order they were logged.
std::vector<RecordingAnnouncer::Call> RecordingAnnouncer::Only(const std::string& what) const
{
    std::vector<Call> found;
    for (const Call& call : calls) {
        if (call.what == what)
            found.push_back(call);
    }
    return found;
}

TimerLoop::TimerLoop(AlarmScheduler& scheduler, std::int64_t startMs)
    : m_scheduler(scheduler), m_nowMs(startMs)
{
    SetClock();
    // After a change, a scheduled tick is moved to now plus NextTickMs. A stopped loop (m_tickAt
    // -1) stays stopped.
    m_changes = scheduler.Store().Changes().Listen([this](const ReminderChange&) {
        if (m_tickAt >= 0)
            m_tickAt = m_nowMs + m_scheduler.NextTickMs();
    });
}

TimerLoop::~TimerLoop()
{
    // Puts the system clock back after the fixed one.
    Clock::UseSystem();
}

std::int64_t TimerLoop::LocalToInstantMs(int year, int month, int day, int hour, int minute,
                                         int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // With -1, mktime decides whether daylight saving applies to that local time.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm)) * 1000;
}

// Turns the simulated milliseconds into local time and fixes Clock there, keeping the millisecond
// part.
void TimerLoop::SetClock()
{
    const std::time_t seconds = static_cast<std::time_t>(m_nowMs / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    SystemTime local =
        MakeTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    local.milliseconds = static_cast<int>(m_nowMs % 1000);
    Clock::SetFixed(local);
}

// Simulates a sleep: time jumps ahead, a scheduled tick fires at once on waking, and an
// announcement keeps its remaining delay. For example, 500 ms still follow a 60000 ms sleep.
void TimerLoop::Sleep(std::int64_t ms)
{
    m_nowMs += ms;
    SetClock();
    if (m_tickAt >= 0)
        m_tickAt = m_nowMs;
    if (m_announceAt >= 0)
        m_announceAt += ms;
}

void TimerLoop::Start()
{
    // The first tick runs at the current simulated time.
    m_tickAt = m_nowMs;
}

void TimerLoop::RunUntil(std::int64_t untilMs)
{
    for (;;) {
        // Runs the earlier of the tick and the announcement; on a tie the tick runs first. A value
        // of -1 means not scheduled.
        const bool tickFirst = m_tickAt >= 0 && (m_announceAt < 0 || m_tickAt <= m_announceAt);
        const std::int64_t at = tickFirst ? m_tickAt : m_announceAt;
        // Stops once nothing is scheduled at or before untilMs.
        if (at < 0 || at > untilMs)
            break;
        m_nowMs = at;
        SetClock();
        if (tickFirst) {
            // Set to -1 during Tick, so the change listener does not reschedule a tick that is
            // still running.
            m_tickAt = -1;
            ++m_ticks;
            const AlarmScheduler::TickResult result = m_scheduler.Tick();
            m_tickAt = m_nowMs + result.nextTickMs;
            // Announcing starts at this same millisecond, after the tick.
            if (result.startAnnouncing)
                m_announceAt = m_nowMs;
        } else {
            m_announceAt = -1;
            const int next = m_scheduler.AnnounceNext();
            // A negative delay from AnnounceNext ends announcing.
            if (next >= 0)
                m_announceAt = m_nowMs + next;
        }
    }
    // Time always advances to untilMs, even when the last event ran earlier.
    if (untilMs > m_nowMs) {
        m_nowMs = untilMs;
        SetClock();
    }
}

} // namespace daybrook::test
