// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderStore.h"

#include "base/AppLog.h"
#include "base/TextTranslator.h"
#include "db/DbReminderExceptions.h"
#include "db/DbReminders.h"
#include "db/DbSnoozes.h"
#include "platform/LocaleText.h"
#include "platform/SqlConnection.h"
#include "platform/Text.h"
#include "reminders/ReminderSettings.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

namespace daybrook {

namespace {
// The read ahead's own connection waits this long for a file another program holds.
constexpr int kReadAheadBusyMs = 2000;
} // namespace

// Each table object works on the same database; m_database is kept for transactions, for the read
// ahead's file path and for its open and test-fault checks.
ReminderStore::ReminderStore(Database& database, SettingsStore& settings)
    : m_settings(settings), m_table(std::make_unique<DbReminders>(database)),
      m_snoozeTable(std::make_unique<DbSnoozes>(database)),
      m_exceptionTable(std::make_unique<DbReminderExceptions>(database)), m_database(database)
{
}

ReminderStore::~ReminderStore() = default;

// Rebuilds all in-memory state from the store. Entries come from a finished read ahead when the
// file has not changed since it began, otherwise from a read here. Then the exceptions, snoozes
// and missed list are loaded, the pending list is built, and expired one-time reminders are
// deleted. Returns false only when the reminder rows cannot be read, after announcing an empty
// list.
bool ReminderStore::Load()
{
    // The taken times and snoozes of a previous load go too; LoadSnoozes reads the snoozes again
    // from the store.
    m_calendarIndexValid = false;
    m_entries.clear();
    m_pending.clear();
    m_taken.clear();
    m_snoozes.clear();
    m_missedWhileClosed.clear();

    // Blocks until a running read ahead finishes; an empty result means none ran, it failed, or
    // the file state changed, and the rows are then read again below.
    std::optional<ReadAheadResult> ahead = TakeReadAhead();
    if (ahead) {
        m_entries = std::move(ahead->entries);
        m_loaded = true;
    } else {
        std::vector<ReminderRecord> records;
        m_loaded = m_table->LoadAll(records);
        if (!m_loaded) {
            // Part of the list is no list: its alarms would pass for all of them, and the
            // one-time reminders found expired among them are better left for a read that
            // succeeds.
            m_lastBuilt = CalDateTime::Now();
            // With m_lastBuilt stamped, TakeDue does not rebuild at once, and m_loaded false keeps
            // MarkRunning from writing and makes NextBusyMinute ask for a tick each minute.
            Log("ReminderStore::Load()",
                "the reminders could not be read; none is shown or goes off");
            m_changes.Announce(ReminderChange{});
            return false;
        }
        for (const ReminderRecord& record : records) {
            ReminderEntry entry;
            if (ReminderEntry::Decode(record, entry))
                m_entries[entry.id] = std::move(entry);
        }
    }
    // The read ahead built its pending list only when it also read the exceptions; otherwise the
    // exceptions are loaded here and the list is built below, so that it follows them.
    const bool scheduled = ahead && ahead->exceptionsRead;
    if (!scheduled)
        LoadExceptions();
    else if (!m_exceptionTable->EnsureTable())
        Log("ReminderStore::Load()", "the table of skipped and moved occurrences is missing");

    // Must come after the entries and exceptions are in place, since it looks entries up and
    // computes their next times for the missed list, and before the erase below, which reads
    // m_missedWhileClosed and m_snoozes.
    LoadSnoozes(CalDateTime::Now());
    // The snoozes do not change which entries go off (only the whole list shows them), so
    // the list scheduled ahead stands.
    std::vector<int> expired;
    if (scheduled) {
        // The read ahead computed this with no taken times and no snoozes, which matches the maps
        // just cleared.
        m_pending.assign(std::make_move_iterator(ahead->pending.begin()),
                         std::make_move_iterator(ahead->pending.end()));
        expired = std::move(ahead->expired);
        m_lastBuilt = ahead->built;
    } else {
        std::vector<ReminderEntry> pending;
        // Stamps m_lastBuilt and collects the one-time reminders whose time has passed.
        BuildPending(pending, true, true, &expired);
        m_pending.assign(std::make_move_iterator(pending.begin()),
                         std::make_move_iterator(pending.end()));
    }
    // A one-time reminder snoozed past its own time stays until the snooze went off, and one
    // listed as missed stays until the next start, so that it can still be snoozed.
    std::erase_if(expired, [this](int id) {
        return m_snoozes.contains(id) ||
               std::any_of(m_missedWhileClosed.begin(), m_missedWhileClosed.end(),
                           [id](const ReminderEntry& missed) { return missed.id == id; });
    });
    // When the delete fails, the expired reminders stay in memory and in the store; ComputePending
    // leaves them out of the pending list, and the next Load tries again.
    if (!expired.empty() && m_table->DeleteMany(expired)) {
        for (int id : expired)
            m_entries.erase(id);
    }
    m_changes.Announce(ReminderChange{});
    return true;
}

void ReminderStore::ReadAhead()
{
    // At most one read ahead runs at a time; a database with test faults is always read the usual
    // way.
    if (!m_database.IsOpen() || m_database.HasTestFaults() || m_ahead.valid())
        return;
    try {
        // The file state before the read lets TakeReadAhead throw the result away if the state
        // differs when it is taken.
        m_aheadFrom = m_table->CurrentFileState();
    } catch (const std::exception&) {
        return;
    }
    // The static ReadAheadFrom gets only a copy of the path and opens its own connection, so the
    // task touches no member of this store.
    m_ahead = std::async(std::launch::async, &ReminderStore::ReadAheadFrom, m_database.Path());
}

void ReminderStore::ForgetReadAhead()
{
    // Waits for a running read ahead and discards its result, so the next Load reads the usual
    // way.
    if (m_ahead.valid())
        m_ahead.get();
}

// Runs on the async task: reads and decodes the rows, then the exceptions, and computes the
// pending list as Load would. A failed row read gives nullopt; a failed exception read gives the
// entries with exceptionsRead false, so Load loads the exceptions and builds the list itself.
std::optional<ReminderStore::ReadAheadResult> ReminderStore::ReadAheadFrom(const std::string& path)
{
    ReadAheadResult result;
    std::unique_ptr<SqlConnection> connection;
    try {
        connection = SqlConnection::OpenChecked(path, kReadAheadBusyMs);
        std::vector<ReminderRecord> records;
        DbReminders::ReadAll(*connection, records);
        for (const ReminderRecord& record : records) {
            ReminderEntry entry;
            // A row that does not decode is left out, as in Load; hinting at the end is cheap when
            // ids arrive ascending and still correct when they do not.
            if (ReminderEntry::Decode(record, entry))
                result.entries.emplace_hint(result.entries.end(), entry.id, std::move(entry));
        }
    } catch (const std::exception&) {
        return std::nullopt; // read again the usual way, which logs
    }
    std::map<int, OccurrenceExceptions> exceptions;
    try {
        // A file that has no table of them yet (Load makes it) has no exceptions either.
        SqlStatement table = connection->Prepare(
            "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = "
            "'ReminderExceptions'");
        // Counts the tables of that name in the schema: 1 when the table exists, 0 when not.
        if (table.Step() && table.GetIntAt(0) > 0)
            DbReminderExceptions::ReadAll(*connection, exceptions);
    } catch (const std::exception&) {
        // exceptionsRead stays false, so Load does the rest of the work on the calling thread.
        return result;
    }
    for (auto& [id, stored] : exceptions) {
        const auto entry = result.entries.find(id);
        // Exceptions of one-time reminders or of ids without an entry are dropped, as
        // LoadExceptions does.
        if (entry != result.entries.end() && entry->second.kind != RecurKind::Once)
            entry->second.exceptions = std::move(stored);
    }
    result.exceptionsRead = true;
    // Becomes m_lastBuilt in Load, so a list read ahead long before Load is rebuilt by TakeDue
    // once it is older than kRebuildSeconds.
    result.built = CalDateTime::Now();
    ComputePending(result.entries, {}, {}, result.built, true, result.pending, &result.expired);
    return result;
}

std::optional<ReminderStore::ReadAheadResult> ReminderStore::TakeReadAhead()
{
    if (!m_ahead.valid())
        return std::nullopt;
    // get blocks until the task ends and leaves m_ahead empty, so a later ReadAhead can start
    // another.
    std::optional<ReadAheadResult> result = m_ahead.get();
    try {
        // A changed file state means the rows were read from a file that may have been written
        // since.
        if (!result || !m_database.IsOpen() || m_table->CurrentFileState() != m_aheadFrom)
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return result;
}

int ReminderStore::Add(ReminderRecord& record)
{
    // Every added reminder starts enabled, and the caller's record shows it.
    record.enabled = 1;
    ReminderEntry entry;
    // A row the model cannot keep is refused before anything is stored.
    if (!ReminderEntry::Decode(record, entry))
        return 0;
    ReminderRecord stored = record;
    // An id of -1 has Save assign a new one; a negative id after saving counts as a failure.
    stored.id = -1;
    if (!m_table->Save(stored) || stored.id < 0)
        return 0;
    record.id = stored.id;
    entry.id = stored.id;
    // A taken time left under this id would otherwise match the new reminder's first occurrence
    // and hold it back.
    m_taken.erase(entry.id);
    m_entries[entry.id] = std::move(entry);
    m_calendarIndexValid = false;
    RebuildPending();
    m_changes.Announce(ReminderChange{record.id});
    return 1;
}

bool ReminderStore::AddMany(std::vector<NewReminder>& batch)
{
    // All rows and their exceptions are written in one transaction, and memory changes only after
    // it commits; any failing step returns false with nothing added in memory.
    if (batch.empty())
        return true;
    {
        Database::Transaction transaction(m_database);
        if (!transaction.Ok())
            return false;
        bool exceptionsReady = false;
        for (NewReminder& added : batch) {
            // The ids assigned by the store are written into the caller's batch.
            added.record.id = -1;
            if (!m_table->Save(added.record) || added.record.id < 0)
                return false;
            if (added.exceptions.empty())
                continue;
            // The exceptions table is made at most once, and only when some reminder brings
            // exceptions.
            if (!exceptionsReady && !m_exceptionTable->EnsureTable())
                return false;
            exceptionsReady = true;
            if (!m_exceptionTable->ReplaceAll(added.record.id, added.exceptions))
                return false;
        }
        if (!transaction.Commit())
            return false;
    }
    // Rows the model cannot show stay stored, as Load would leave them.
    for (const NewReminder& added : batch) {
        ReminderEntry entry;
        // Decoded from the saved record, so the entry carries its new id.
        if (!ReminderEntry::Decode(added.record, entry))
            continue;
        if (entry.kind != RecurKind::Once)
            entry.exceptions = added.exceptions;
        m_taken.erase(entry.id);
        m_entries[entry.id] = std::move(entry);
    }
    m_calendarIndexValid = false;
    RebuildPending();
    m_changes.Announce(ReminderChange{});
    return true;
}

int ReminderStore::Update(const ReminderRecord& record)
{
    auto found = m_entries.find(record.id);
    if (found == m_entries.end())
        return 0;
    ReminderEntry entry;
    if (!ReminderEntry::Decode(record, entry))
        return 0;
    ReminderRecord stored = record;
    // Saving through WithSnoozeDropped removes any snooze in the same transaction, so an edited
    // reminder does not go off at a snooze set for its old form.
    if (!WithSnoozeDropped(record.id, [&] { return m_table->Save(stored) != 0; }))
        return 0;
    // The skipped and moved occurrences stay with the reminder.
    entry.exceptions = std::move(found->second.exceptions);
    found->second = std::move(entry);
    m_calendarIndexValid = false;
    RebuildPending();
    m_changes.Announce(ReminderChange{record.id});
    return 1;
}

void ReminderStore::LoadExceptions()
{
    std::map<int, OccurrenceExceptions> stored;
    // On failure the entries keep no exceptions, as they were just decoded without any.
    if (!m_exceptionTable->EnsureTable() || !m_exceptionTable->LoadAll(stored))
        return;
    for (auto& [id, exceptions] : stored) {
        const auto entry = m_entries.find(id);
        if (entry != m_entries.end() && entry->second.kind != RecurKind::Once)
            entry->second.exceptions = std::move(exceptions);
    }
}

int ReminderStore::SetOccurrence(int id, const CalDate& day,
                                 const std::optional<CalDateTime>& moved)
{
    const auto found = m_entries.find(id);
    // Only a repeating reminder, and only on a day its rule falls on, can have an occurrence
    // skipped or moved; an empty moved skips it, a value moves it there.
    if (found == m_entries.end() || found->second.kind == RecurKind::Once ||
        !found->second.FallsOnSchedule(day))
        return 0;
    const std::int32_t key = ReminderEntry::DayKey(day);
    // The store is written first; memory follows only when it succeeded.
    if (!m_exceptionTable->EnsureTable() || !m_exceptionTable->Save(id, key, moved))
        return 0;
    found->second.exceptions[key] = moved;
    ExceptionsChanged(id);
    return 1;
}

int ReminderStore::ClearOccurrence(int id, const CalDate& day)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return 0;
    const std::int32_t key = ReminderEntry::DayKey(day);
    // Nothing to clear counts as success without touching the store.
    if (!found->second.exceptions.contains(key))
        return 1;
    if (!m_exceptionTable->Delete(id, key))
        return 0;
    found->second.exceptions.erase(key);
    ExceptionsChanged(id);
    return 1;
}

int ReminderStore::SetExceptions(int id, const OccurrenceExceptions& exceptions)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end() || !m_exceptionTable->EnsureTable() ||
        !m_exceptionTable->ReplaceAll(id, exceptions))
        return 0;
    // The store takes the exceptions for any kind, but a one-time reminder keeps none in memory,
    // as LoadExceptions does.
    found->second.exceptions =
        found->second.kind == RecurKind::Once ? OccurrenceExceptions{} : exceptions;
    ExceptionsChanged(id);
    return 1;
}

void ReminderStore::ExceptionsChanged(int id)
{
    // The next time and the calendar days follow the exceptions at once.
    m_calendarIndexValid = false;
    RebuildPending();
    m_changes.Announce(ReminderChange{id});
}

int ReminderStore::Get(int id, ReminderEntry& out) const
{
    auto found = m_entries.find(id);
    if (found == m_entries.end()) {
        // A missing id leaves out as a default entry with id -1.
        out = ReminderEntry();
        out.id = -1;
        return 0;
    }
    out = found->second;
    return 1;
}

int ReminderStore::SetEnabled(int id, int enabled)
{
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return 0;
    // Any nonzero value means enabled, so 2 and 1 are the same request; an unchanged state
    // succeeds without a write.
    enabled = enabled ? 1 : 0;
    if ((found->second.enabled ? 1 : 0) == enabled)
        return 1;
    const auto write = [&] { return m_table->SetEnabled(id, enabled) != 0; };
    // Disabling also drops a snooze in the same transaction; enabling writes the flag alone.
    if (!(enabled ? write() : WithSnoozeDropped(id, write)))
        return 0;
    found->second.enabled = enabled;
    m_calendarIndexValid = false;
    RebuildPending();
    m_changes.Announce(ReminderChange{id});
    return 1;
}

int ReminderStore::ToggleFlags(int id, int mask)
{
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return 0;
    // XOR flips just the bits of mask: flags 1 with mask 2 gives 3, and with mask 1 gives 0.
    const std::int32_t flags = found->second.flags ^ mask;
    if (!m_table->SetFlags(id, flags))
        return 0;
    found->second.flags = flags;
    m_calendarIndexValid = false;
    m_changes.Announce(ReminderChange{id});
    return 1;
}

int ReminderStore::Delete(int id)
{
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return 0;
    if (!WithSnoozeDropped(id, [&] { return m_table->DeleteOne(id) != 0; }))
        return 0;
    m_entries.erase(found);
    // Forgetting the taken time keeps it from matching a reminder added later under the same id.
    m_taken.erase(id);
    m_calendarIndexValid = false;
    RebuildPending();
    m_changes.Announce(ReminderChange{id});
    return 1;
}

int ReminderStore::TakeDue(ReminderEntry& out, std::vector<ReminderEntry>* missed)
{
    const CalDateTime now = CalDateTime::Now();
    // An occurrence counts as missed when its time lies more than 20 seconds behind now and it was
    // not already taken at that very time.
    const auto wasMissed = [&](const ReminderEntry& entry) {
        if (entry.next.SecondsBetween(now) >= -20)
            return false;
        auto taken = m_taken.find(entry.id);
        return taken == m_taken.end() || !(taken->second == entry.next);
    };
    // An age beyond kRebuildSeconds in either direction rebuilds the list; a clock set back makes
    // the age negative.
    const std::int64_t age = now.SecondsBetween(m_lastBuilt);
    if (age > kRebuildSeconds || age < -kRebuildSeconds) {
        // The rebuild starts from now: what passed unannounced is only known before it.
        if (missed) {
            // Collected from the old list before the rebuild, because the rebuild computes next
            // times from now and passes over them.
            for (const ReminderEntry& entry : m_pending) {
                if (wasMissed(entry))
                    missed->push_back(entry);
            }
        }
        RebuildPending();
    }

    // Both times are whole minutes: only an entry of the present minute goes off. Entries whose
    // minute has passed (a late tick, a machine that slept) are dropped, all of them, so that
    // they cannot hold back an entry that is due now.
    std::size_t head = 0;
    int result = 0;
    for (; head < m_pending.size(); ++head) {
        ReminderEntry& entry = m_pending[head];
        // d is positive when next lies ahead, as the sorted list and the break below use it. Next
        // 9:00 with now 9:00 gives 0 and goes off; with now 9:01 it gives -60 and is dropped; next
        // 9:01 with now 9:00 gives 60 and stops the scan.
        const std::int64_t d = entry.next.SecondsBetween(now);
        if (d >= 2)
            break;
        if (d < -20) {
            if (missed && wasMissed(entry))
                missed->push_back(entry);
            continue;
        }
        // The same occurrence already went off, for instance one that a rebuild in the same minute
        // listed again; it is dropped without going off twice.
        auto taken = m_taken.find(entry.id);
        if (taken != m_taken.end() && taken->second == entry.next)
            continue;
        m_taken[entry.id] = entry.next;
        out = std::move(entry);
        result = 1;
        // Counts the taken entry in the range erased below.
        ++head;
        break;
    }
    // One erase for the taken entry and everything dropped before it.
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(head));
    // An occurrence moved near another one may come sooner than the next rebuild: the list is
    // made again now (the one just taken stays taken).
    if (result && !out.exceptions.empty())
        RebuildPending();
    // Snoozes are looked at only when no scheduled entry is due, so each call gives at most one
    // alarm.
    return result ? result : TakeDueSnooze(out, missed);
}

int ReminderStore::TakeDueSnooze(ReminderEntry& out, std::vector<ReminderEntry>* missed)
{
    const CalDateTime now = CalDateTime::Now();
    for (auto snooze = m_snoozes.begin(); snooze != m_snoozes.end();) {
        // Same sign and limits as in TakeDue: due within two seconds, missed beyond 20 seconds
        // past.
        const std::int64_t d = snooze->second.SecondsBetween(now);
        if (d >= 2) {
            ++snooze;
            continue;
        }
        const int id = snooze->first;
        const CalDateTime until = snooze->second;
        // Removed from memory before the store, so a failed delete still does not repeat the alarm
        // in this run.
        snooze = m_snoozes.erase(snooze);
        // Gone off (or passed) is done: a crash after this point does not bring it back twice.
        if (!m_snoozeTable->Delete(id))
            Log("ReminderStore::TakeDue()", Format("the snooze of reminder %d stays stored", id));
        const auto entry = m_entries.find(id);
        // The snooze of a reminder no longer present ends without an alarm.
        if (entry == m_entries.end())
            continue;
        ReminderEntry alarm = entry->second;
        alarm.next = until;
        // More than 20 seconds past means the snooze's minute was missed; it is reported at the
        // snooze's time.
        if (d < -20) {
            if (missed)
                missed->push_back(std::move(alarm));
            continue;
        }
        out = std::move(alarm);
        return 1;
    }
    return 0;
}

bool ReminderStore::WithSnoozeDropped(int id, const std::function<bool()>& write)
{
    // Without a snooze the write runs alone; with one, the write and the snooze's removal commit
    // together, and memory drops the snooze only after the commit.
    if (!m_snoozes.contains(id))
        return write();
    Database::Transaction transaction(m_database);
    if (!transaction.Ok() || !write() || !m_snoozeTable->Delete(id) || !transaction.Commit())
        return false;
    m_snoozes.erase(id);
    return true;
}

int ReminderStore::Snooze(int id, int minutes)
{
    // Only positive minutes and known ids are taken; a snooze already set for the id is replaced.
    if (minutes <= 0 || !m_entries.contains(id))
        return 0;
    const CalDateTime until = CalDateTime::Now().PlusMinutes(minutes);
    if (!m_snoozeTable->EnsureTables() || !m_snoozeTable->Save(id, until))
        return 0;
    // The pending list is not rebuilt: TakeDueSnooze scans m_snoozes itself, and NextBusyMinute
    // counts them.
    m_snoozes[id] = until;
    m_changes.Announce(ReminderChange{id});
    return 1;
}

const CalDateTime* ReminderStore::SnoozedUntil(int id) const
{
    const auto found = m_snoozes.find(id);
    // The pointer stays valid only while the snooze is in the map; TakeDue, Load and the writes
    // that drop snoozes remove it.
    return found == m_snoozes.end() ? nullptr : &found->second;
}

void ReminderStore::MarkRunning(bool force)
{
    const CalDateTime now = CalDateTime::Now();
    // Nothing is written before a load succeeded, or twice for the same time.
    if (!m_loaded || now == m_lastMarked)
        return;
    const std::int64_t minutes = (now.MinuteNumber() - m_lastMarked.MinuteNumber());
    // Writes at most once per kRunClockMinutes unless forced, but at once when nothing was marked
    // yet or the clock went back.
    if (!force && m_lastMarked.year != 0 && minutes >= 0 && minutes < kRunClockMinutes)
        return;
    // m_lastMarked changes only on success, so a failed write is tried again at the next call;
    // LoadSnoozes reads this time back as the last run.
    if (m_snoozeTable->SetLastRunning(now))
        m_lastMarked = now;
}

CalDateTime ReminderStore::NextBusyMinute() const
{
    const CalDateTime now = CalDateTime::Now();
    // Before a successful load the caller is asked to tick again in a minute.
    if (!m_loaded)
        return now.PlusMinutes(1);
    // TakeDue rebuilds once the list is more than kRebuildSeconds old.
    CalDateTime next = m_lastBuilt.PlusMinutes(kRebuildSeconds / 60 + 1);
    const auto earlier = [&next](const CalDateTime& time) {
        if (time.IsEarlierThan(next))
            next = time;
    };
    // The head of the sorted list is its earliest entry; every snooze is checked, since they are
    // kept by id, not by time.
    if (!m_pending.empty())
        earlier(m_pending.front().next);
    for (const auto& [id, until] : m_snoozes)
        earlier(until);
    // A time was marked only when its year is not 0; the next mark is due kRunClockMinutes later.
    if (m_lastMarked.year != 0)
        earlier(m_lastMarked.PlusMinutes(kRunClockMinutes));
    return next;
}

std::vector<ReminderEntry> ReminderStore::TakeMissedWhileClosed()
{
    // Hands the list over once and leaves it empty.
    return std::exchange(m_missedWhileClosed, {});
}

void ReminderStore::LoadSnoozes(const CalDateTime& now)
{
    std::map<int, CalDateTime> stored;
    // If the snoozes cannot be read, no snooze is restored and no missed reminder is looked for.
    if (!m_snoozeTable->EnsureTables() || !m_snoozeTable->LoadAll(stored))
        return;

    // The minutes from the one after Daybrook last ran up to the one before now, at most
    // kMissedDays back, when the user asked to be told about them.
    const std::optional<CalDateTime> lastRun =
        MissedNoticeOn(m_settings) ? m_snoozeTable->LastRunning() : std::nullopt;
    const bool look = lastRun && lastRun->IsEarlierThan(now);
    CalDateTime from;
    if (look) {
        from = lastRun->PlusMinutes(1);
        // Example: last run 8:00 and now 10:00 give from 8:01, so missed times run from 8:01 up to
        // but not including 10:00; a last run further back than kMissedDays starts the window at
        // that limit instead.
        const CalDateTime earliest = now.PlusMinutes(-std::int64_t{kMissedDays} * 1440);
        if (from.IsEarlierThan(earliest))
            from = earliest;
    }
    const auto missedAt = [&](const CalDateTime& t) {
        return look && !t.IsEarlierThan(from) && t.IsEarlierThan(now);
    };
    // Each reminder once, at the first time it was missed.
    std::map<int, ReminderEntry> missed;
    // Keeps the earliest missed time per reminder, whether it came from a passed snooze or from
    // the schedule.
    const auto noteMissed = [&](const ReminderEntry& alarm) {
        auto known = missed.find(alarm.id);
        if (known == missed.end())
            missed.emplace(alarm.id, alarm);
        else if (alarm.next.IsEarlierThan(known->second.next))
            known->second = alarm;
    };

    for (const auto& [id, until] : stored) {
        const auto entry = m_entries.find(id);
        // A snooze still ahead is restored; every other stored snooze is deleted, including those
        // of reminders no longer present.
        if (entry != m_entries.end() && !until.IsEarlierThan(now)) {
            m_snoozes[id] = until;
            continue;
        }
        // A passed snooze is listed as missed only inside the window.
        if (entry != m_entries.end() && missedAt(until)) {
            ReminderEntry alarm = entry->second;
            alarm.next = until;
            noteMissed(alarm);
        }
        if (!m_snoozeTable->Delete(id))
            Log("ReminderStore::Load()", Format("the snooze of reminder %d stays stored", id));
    }
    if (look) {
        for (const auto& [id, entry] : m_entries) {
            if (!entry.GoesOff())
                continue;
            ReminderEntry alarm = entry;
            // Only the first occurrence at or after from is checked, so a reminder appears once
            // even if it fell several times in the window; a one-time reminder keeps its own time,
            // which missedAt then judges.
            alarm.ComputeNext(from);
            if (missedAt(alarm.next))
                noteMissed(alarm);
        }
    }
    for (auto& [id, alarm] : missed)
        m_missedWhileClosed.push_back(std::move(alarm));
    // The map gives id order, and the stable sort keeps it among reminders missed in the same
    // minute.
    std::stable_sort(m_missedWhileClosed.begin(), m_missedWhileClosed.end(),
                     [](const ReminderEntry& a, const ReminderEntry& b) {
                         return a.next.MinuteNumber() < b.next.MinuteNumber();
                     });
}

// stamp decides whether this build counts as the latest for TakeDue's age check; enabledOnly
// leaves out reminders for which GoesOff is false.
void ReminderStore::BuildPending(std::vector<ReminderEntry>& target, bool stamp, bool enabledOnly,
                                 std::vector<int>* expired)
{
    const CalDateTime now = CalDateTime::Now();
    ComputePending(m_entries, m_taken, m_snoozes, now, enabledOnly, target, expired);
    if (stamp)
        m_lastBuilt = now;
}

// Takes every map as an argument, so the read ahead thread can run it without the store. Each
// entry is copied, its next time computed from now, occurrences already taken and expired one-time
// reminders dealt with, and the rest sorted by minute.
void ReminderStore::ComputePending(const std::map<int, ReminderEntry>& entries,
                                   const std::map<int, CalDateTime>& taken,
                                   const std::map<int, CalDateTime>& snoozes,
                                   const CalDateTime& now, bool enabledOnly,
                                   std::vector<ReminderEntry>& target, std::vector<int>* expired)
{
    std::vector<ReminderEntry> list;
    list.reserve(entries.size());
    std::vector<std::int64_t> keys;
    keys.reserve(entries.size());
    for (const auto& [id, stored] : entries) {
        if (enabledOnly && !stored.GoesOff())
            continue;
        ReminderEntry entry = stored;
        entry.ComputeNext(now);
        // The list keeps a one-time reminder that went off and was snoozed: the snooze shows.
        const bool listedForSnooze = !enabledOnly && snoozes.contains(id);
        // An occurrence that went off already in this minute is over: a one-time reminder is
        // done, a recurring one waits for its following occurrence.
        const auto wentOff = taken.find(id);
        // A daily 9:00 reminder taken at 9:00 and rebuilt in that minute gets next recomputed from
        // 9:01, giving 9:00 the following day.
        if (wentOff != taken.end() && wentOff->second == entry.next) {
            if (entry.kind == RecurKind::Once && !listedForSnooze)
                continue;
            CalDateTime later = now;
            later.AddMinutes(1);
            entry.ComputeNext(later);
        }
        // A one-time reminder keeps its own past time in ComputeNext, so a time earlier than now
        // means it is over and is reported as expired.
        if (entry.kind == RecurKind::Once && entry.next.IsEarlierThan(now) && !listedForSnooze) {
            if (expired)
                expired->push_back(id);
            continue;
        }
        // The sort keys are computed once here rather than in each comparison.
        keys.push_back(entry.next.MinuteNumber());
        list.push_back(std::move(entry));
    }

    // The map hands the entries over in id order; a stable sort keeps it among equal times.
    std::vector<std::size_t> order(list.size());
    // Sorting indices moves each entry only once, into target below.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    target.clear();
    target.reserve(list.size());
    for (std::size_t index : order)
        target.push_back(std::move(list[index]));
}

void ReminderStore::RebuildPending()
{
    std::vector<ReminderEntry> pending;
    // Stamps the build time but reports no expired reminders; only Load deletes those.
    BuildPending(pending, true, true);
    m_pending.assign(std::make_move_iterator(pending.begin()),
                     std::make_move_iterator(pending.end()));
}

const CalendarReminderIndex& ReminderStore::CalendarIndex() const
{
    // Built lazily from m_entries on the first query after a change; each change of the entries or
    // their exceptions resets the flag.
    if (!m_calendarIndexValid) {
        m_calendarIndex.Build(m_entries);
        m_calendarIndexValid = true;
    }
    return m_calendarIndex;
}

bool ReminderStore::HasRemindersOn(const CalDate& day) const
{
    return CalendarIndex().HasAny(day);
}

void ReminderStore::RemindersOnDay(const CalDate& day, std::vector<std::string>& lines,
                                   std::size_t limit) const
{
    // Many reminders share a time: each time is written once per call.
    std::map<int, std::string> times;
    for (const ReminderEntry* entry : CalendarIndex().On(day, limit)) {
        int hour = 0;
        int minute = 0;
        // An occurrence moved onto this day shows its new time rather than the rule's.
        entry->TimeOn(day, hour, minute);
        const int minuteOfDay = hour * 60 + minute;
        auto time = times.find(minuteOfDay);
        // Example: three reminders at 9:00 format the time text once and reuse it.
        if (time == times.end())
            time = times.emplace(minuteOfDay, daybrook::TimeText(hour, minute)).first;
        lines.push_back(time->second + " - " + entry->text);
    }
}

std::string ReminderStore::RecurrenceText(const ReminderEntry& entry)
{
    return entry.RecurrenceText();
}

std::string ReminderStore::NextActiveText(const ReminderEntry& entry)
{
    return entry.NextActiveText(CalDateTime::Now());
}

std::string ReminderStore::TimeText(const ReminderEntry& entry)
{
    return entry.TimeText();
}

std::string ReminderStore::TimeRemainingText(bool compact) const
{
    // Only the pending list counts; snoozes are not included.
    const CalDateTime now = CalDateTime::Now();
    // A head entry whose minute has passed is waiting to be dropped by the next tick; the time
    // remaining is that of the first one still ahead.
    for (const ReminderEntry& entry : m_pending) {
        // As in TakeDue, a positive value lies ahead; passed entries are skipped.
        const std::int64_t s = entry.next.SecondsBetween(now);
        if (s < 0)
            continue;
        // A next time a day or more away, or no pending entry at all, shows nothing.
        if (s >= 86400)
            return {};
        const int hours = static_cast<int>(s / 3600);
        const int minutes = static_cast<int>(s / 60 % 60);
        // The compact form applies from ten hours: 40000 seconds is 11 hours 6 minutes, shown as
        // "11h+" when compact and "11h 6m" otherwise; 5400 seconds gives "1h 30m".
        if (!compact || hours < 10)
            return Filled(Translate("ReminderStore", "%1h %2m"),
                          {std::to_string(hours), std::to_string(minutes)});
        return Filled(Translate("ReminderStore", "%1h+"), {std::to_string(hours)});
    }
    return {};
}

} // namespace daybrook
