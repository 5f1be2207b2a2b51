// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbEvents.h"

#include "db/DbCalendars.h"
#include "platform/SqlConnection.h"
#include "platform/Text.h"

namespace daybrook {

namespace {

// The SELECT part shared by the readers; _first is fetched only so Touching can test it for NULL,
// and _last is not fetched.
constexpr const char* kColumns =
    "SELECT _calendar, _uid, _ics, _href, _etag, _changedHere, _deletedHere, _first FROM Events";

// Reads columns by name, so the order in kColumns does not matter; the span columns are not copied
// into the event.
StoredEvent EventOf(const SqlStatement& row)
{
    StoredEvent event;
    event.calendarId = row.GetInt("_calendar");
    event.uid = row.GetText("_uid");
    event.ics = row.GetText("_ics");
    event.href = row.GetText("_href");
    event.etag = row.GetText("_etag");
    event.changedHere = row.GetInt("_changedHere") != 0;
    event.deletedHere = row.GetInt("_deletedHere") != 0;
    return event;
}

// Zero-padded so that comparing texts orders days: 2026-03-05 gives "20260305", which sorts below
// "20261231".
std::string DayKey(const CalDate& day)
{
    return Format("%04d%02d%02d", day.Year(), day.Month(), day.Day());
}

// A row that collides on the table's key is replaced whole, and _first and _last are written as
// NULL so that any stored span is dropped whenever the text is rewritten.
void Store(SqlConnection& db, const StoredEvent& event)
{
    db.Prepare("INSERT OR REPLACE INTO Events (_calendar, _uid, _ics, _href, _etag, "
               "_changedHere, _deletedHere, _first, _last) VALUES (?, ?, ?, ?, ?, ?, ?, NULL, "
               "NULL)")
        .Bind(1, static_cast<long long>(event.calendarId))
        .Bind(2, event.uid)
        .Bind(3, event.ics)
        .Bind(4, event.href)
        .Bind(5, event.etag)
        .Bind(6, event.changedHere ? 1 : 0)
        .Bind(7, event.deletedHere ? 1 : 0)
        .Execute();
}

// Steps to the end; an empty result gives an empty vector, not nothing.
std::vector<StoredEvent> AllOf(SqlStatement& rows)
{
    std::vector<StoredEvent> events;
    while (rows.Step())
        events.push_back(EventOf(rows));
    return events;
}

} // namespace

// Goes through PutMany as a one-item span, so a single put also runs in a transaction.
bool DbEvents::Put(const StoredEvent& event) const
{
    return PutMany(std::span<const StoredEvent>(&event, 1));
}

bool DbEvents::PutMany(std::span<const StoredEvent> events) const
{
    if (!IsOpen())
        return false;
    try {
        SqlConnection& db = Connection();
        AddCalendarTables(db);
        // Commit is reached only after every Store succeeds; an exception from any Store jumps to
        // the catch before it.
        SqlTransaction transaction(db);
        for (const StoredEvent& event : events)
            Store(db, event);
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbEvents::PutMany()", error);
        return false;
    }
}

bool DbEvents::Remove(std::int64_t calendarId, const std::string& uid) const
{
    if (!IsOpen())
        return false;
    try {
        AddCalendarTables(Connection());
        // The count of deleted rows is ignored, so a missing item still returns true.
        Connection()
            .Prepare("DELETE FROM Events WHERE _calendar = ? AND _uid = ?")
            .Bind(1, static_cast<long long>(calendarId))
            .Bind(2, uid)
            .Execute();
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbEvents::Remove()", error);
        return false;
    }
}

bool DbEvents::MarkDeleted(std::int64_t calendarId, const std::string& uid) const
{
    if (!IsOpen())
        return false;
    try {
        AddCalendarTables(Connection());
        // Execute gives the number of changed rows, so no matching item returns false and not an
        // error.
        return Connection()
                   .Prepare("UPDATE Events SET _deletedHere = 1 WHERE _calendar = ? AND _uid = ?")
                   .Bind(1, static_cast<long long>(calendarId))
                   .Bind(2, uid)
                   .Execute() == 1;
    } catch (const std::exception& error) {
        LogFailure("DbEvents::MarkDeleted()", error);
        return false;
    }
}

std::optional<StoredEvent> DbEvents::Find(std::int64_t calendarId, const std::string& uid) const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        AddCalendarTables(Connection());
        SqlStatement row =
            Connection().Prepare(std::string(kColumns) + " WHERE _calendar = ? AND _uid = ?");
        row.Bind(1, static_cast<long long>(calendarId)).Bind(2, uid);
        // No row gives nothing, just as a failure does, so a caller cannot tell the two apart.
        if (!row.Step())
            return std::nullopt;
        return EventOf(row);
    } catch (const std::exception& error) {
        LogFailure("DbEvents::Find()", error);
        return std::nullopt;
    }
}

std::optional<std::vector<StoredEvent>> DbEvents::ForCalendar(std::int64_t calendarId) const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        AddCalendarTables(Connection());
        SqlStatement rows =
            Connection().Prepare(std::string(kColumns) + " WHERE _calendar = ? ORDER BY _uid");
        rows.Bind(1, static_cast<long long>(calendarId));
        return AllOf(rows);
    } catch (const std::exception& error) {
        LogFailure("DbEvents::ForCalendar()", error);
        return std::nullopt;
    }
}

std::optional<std::vector<StoredEvent>> DbEvents::ChangedHere() const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        AddCalendarTables(Connection());
        SqlStatement rows = Connection().Prepare(
            std::string(kColumns) +
            " WHERE _changedHere <> 0 OR _deletedHere <> 0 ORDER BY _calendar, _uid");
        return AllOf(rows);
    } catch (const std::exception& error) {
        LogFailure("DbEvents::ChangedHere()", error);
        return std::nullopt;
    }
}

std::optional<std::vector<DbEvents::Candidate>>
DbEvents::Touching(std::int64_t calendarId, const CalDate& from, const CalDate& to) const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        AddCalendarTables(Connection());
        // Rows with no _first are always returned. Otherwise first <= to and (no last or last >=
        // from). For from 20260301 and to 20260331, a span 20260215..20260305 passes, and one
        // starting 20260401 fails.
        SqlStatement rows = Connection().Prepare(
            std::string(kColumns) +
            " WHERE _calendar = ? AND _deletedHere = 0 AND (_first IS NULL OR (_first <= ? AND "
            "(_last IS NULL OR _last >= ?))) ORDER BY _uid");
        // The bind order is reversed on purpose: parameter 2 is the view's last day (compared with
        // _first), and parameter 3 is its first day (compared with _last).
        rows.Bind(1, static_cast<long long>(calendarId)).Bind(2, DayKey(to)).Bind(3, DayKey(from));
        std::vector<Candidate> candidates;
        while (rows.Step())
            candidates.push_back({EventOf(rows), !rows.IsNull("_first")});
        return candidates;
    } catch (const std::exception& error) {
        LogFailure("DbEvents::Touching()", error);
        return std::nullopt;
    }
}

bool DbEvents::SetSpan(std::int64_t calendarId, const std::string& uid, const CalDate& first,
                       const std::optional<CalDate>& last) const
{
    if (!IsOpen())
        return false;
    try {
        AddCalendarTables(Connection());
        SqlStatement update = Connection().Prepare(
            "UPDATE Events SET _first = ?, _last = ? WHERE _calendar = ? AND _uid = ?");
        update.Bind(1, DayKey(first));
        // A missing last day is stored as NULL, which Touching treats as open-ended.
        if (last)
            update.Bind(2, DayKey(*last));
        else
            update.BindNull(2);
        update.Bind(3, static_cast<long long>(calendarId)).Bind(4, uid);
        // The row count is ignored, so an item that does not exist still returns true.
        update.Execute();
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbEvents::SetSpan()", error);
        return false;
    }
}

} // namespace daybrook
