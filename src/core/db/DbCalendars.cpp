// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbCalendars.h"

#include "platform/SqlConnection.h"

namespace daybrook {

namespace {

// The components a calendar holds, as the bits of _components.
constexpr long long kEvents = 1;
constexpr long long kTasks = 2;
constexpr long long kJournals = 4;

// This is the one column list every read shares, so RowOf can fetch each value by its name.
// Callers append their own WHERE or ORDER BY.
constexpr const char* kColumns =
    "SELECT _id, _address, _name, _rgb, _components, _readOnly, _shown, _default, _token "
    "FROM Calendars";

// Reads the statement's current row, so the caller must already have had Step() return true.
CalendarRow RowOf(const SqlStatement& row)
{
    CalendarRow calendar;
    calendar.id = row.GetInt("_id");
    calendar.address = row.GetText("_address");
    calendar.displayName = row.GetText("_name");
    // Only the low 24 bits are kept, so anything above the colour is dropped: a stored -1 becomes
    // 0xFFFFFF.
    calendar.rgb = static_cast<std::uint32_t>(row.GetInt("_rgb")) & 0xFFFFFFu;
    // One integer holds all three flags. A stored 5 (1|4) means events and journals but no tasks.
    const long long components = row.GetInt("_components");
    calendar.holdsEvents = (components & kEvents) != 0;
    calendar.holdsTasks = (components & kTasks) != 0;
    calendar.holdsJournals = (components & kJournals) != 0;
    calendar.readOnly = row.GetInt("_readOnly") != 0;
    calendar.shown = row.GetInt("_shown") != 0;
    calendar.isDefault = row.GetInt("_default") != 0;
    calendar.syncToken = row.GetText("_token");
    return calendar;
}

// Packs the three flags the same way RowOf unpacks them: events and tasks alone give 1|2 = 3.
long long ComponentBits(const CalendarRow& calendar)
{
    return (calendar.holdsEvents ? kEvents : 0) | (calendar.holdsTasks ? kTasks : 0) |
           (calendar.holdsJournals ? kJournals : 0);
}

// where is pasted in as SQL text, so callers give fixed clauses and bind their values through "?".
SqlStatement Select(SqlConnection& db, const std::string& where)
{
    return db.Prepare(std::string(kColumns) + " WHERE " + where);
}

// Only the first result row is read. An empty result gives nothing.
std::optional<CalendarRow> FirstRow(SqlStatement& row)
{
    if (!row.Step())
        return std::nullopt;
    return RowOf(row);
}

std::optional<CalendarRow> WithAddress(SqlConnection& db, const std::string& address)
{
    // _address is UNIQUE, so at most one row can match.
    SqlStatement row = Select(db, "_address = ?");
    row.Bind(1, address);
    return FirstRow(row);
}

std::optional<CalendarRow> DefaultRow(SqlConnection& db)
{
    // If more than one row is marked as default, the lowest id wins, so the answer stays the same
    // from call to call.
    SqlStatement row = Select(db, "_default <> 0 ORDER BY _id LIMIT 1");
    return FirstRow(row);
}

} // namespace

void AddCalendarTables(SqlConnection& db)
{
    // IF NOT EXISTS lets every method run this before it touches the tables. On a file that
    // already has them, nothing changes.
    db.Execute("CREATE TABLE IF NOT EXISTS Calendars (_id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "_address TEXT NOT NULL UNIQUE, _name TEXT NOT NULL, _rgb LONG NOT NULL, "
               "_components LONG NOT NULL, _readOnly LONG NOT NULL, _shown LONG NOT NULL, "
               "_default LONG NOT NULL, _token TEXT NOT NULL)");
    // _first and _last: the days ("YYYYMMDD") the item's occurrences may touch, NULL while not
    // worked out; a NULL _last with a known _first: they never end.
    db.Execute("CREATE TABLE IF NOT EXISTS Events (_calendar LONG NOT NULL, _uid TEXT NOT NULL, "
               "_ics TEXT NOT NULL, _href TEXT NOT NULL, _etag TEXT NOT NULL, "
               "_changedHere LONG NOT NULL, _deletedHere LONG NOT NULL, _first VARCHAR(8), "
               "_last VARCHAR(8), PRIMARY KEY (_calendar, _uid))");
}

std::optional<std::vector<CalendarRow>> DbCalendars::All() const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        // A file that lacks the tables gets them here and then reads as empty instead of failing.
        AddCalendarTables(Connection());
        std::vector<CalendarRow> calendars;
        SqlStatement rows = Connection().Prepare(std::string(kColumns) + " ORDER BY _id");
        // With AUTOINCREMENT ids, ORDER BY _id gives the order in which calendars were first
        // stored.
        while (rows.Step())
            calendars.push_back(RowOf(rows));
        return calendars;
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::All()", error);
        return std::nullopt;
    }
}

std::optional<CalendarRow> DbCalendars::ByAddress(const std::string& address) const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        AddCalendarTables(Connection());
        return WithAddress(Connection(), address);
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::ByAddress()", error);
        return std::nullopt;
    }
}

std::optional<CalendarRow> DbCalendars::ById(std::int64_t id) const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        AddCalendarTables(Connection());
        SqlStatement row = Select(Connection(), "_id = ?");
        row.Bind(1, static_cast<long long>(id));
        return FirstRow(row);
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::ById()", error);
        return std::nullopt;
    }
}

std::optional<CalendarRow> DbCalendars::Default() const
{
    if (!IsOpen())
        return std::nullopt;
    try {
        AddCalendarTables(Connection());
        return DefaultRow(Connection());
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::Default()", error);
        return std::nullopt;
    }
}

bool DbCalendars::Upsert(CalendarRow& row)
{
    if (!IsOpen())
        return false;
    try {
        SqlConnection& db = Connection();
        AddCalendarTables(db);
        // The address lookup and the write share one transaction, so they see the same table.
        SqlTransaction transaction(db);
        // Works on a copy, so row changes only after Commit. On any exception the caller's row
        // stays exactly as it was passed.
        CalendarRow stored = row;
        if (const std::optional<CalendarRow> known = WithAddress(db, row.address)) {
            // For a known calendar, the id, shown and isDefault come from storage. The UPDATE
            // below leaves _address, _shown and _default alone.
            stored.id = known->id;
            stored.shown = known->shown;
            stored.isDefault = known->isDefault;
            // An empty token from row keeps the stored one, so a rediscovery without a token never
            // erases sync progress.
            if (stored.syncToken.empty())
                stored.syncToken = known->syncToken;
            db.Prepare("UPDATE Calendars SET _name = ?, _rgb = ?, _components = ?, "
                       "_readOnly = ?, _token = ? WHERE _id = ?")
                .Bind(1, stored.displayName)
                .Bind(2, static_cast<long long>(stored.rgb & 0xFFFFFFu))
                .Bind(3, ComponentBits(stored))
                .Bind(4, stored.readOnly ? 1 : 0)
                .Bind(5, stored.syncToken)
                .Bind(6, static_cast<long long>(stored.id))
                .Execute();
        } else {
            // A new calendar that asks to be the default gives that up when another row already
            // is, so an insert never adds a second default.
            if (stored.isDefault && DefaultRow(db))
                stored.isDefault = false;
            db.Prepare("INSERT INTO Calendars (_address, _name, _rgb, _components, _readOnly, "
                       "_shown, _default, _token) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, stored.address)
                .Bind(2, stored.displayName)
                .Bind(3, static_cast<long long>(stored.rgb & 0xFFFFFFu))
                .Bind(4, ComponentBits(stored))
                .Bind(5, stored.readOnly ? 1 : 0)
                .Bind(6, stored.shown ? 1 : 0)
                .Bind(7, stored.isDefault ? 1 : 0)
                .Bind(8, stored.syncToken)
                .Execute();
            stored.id = db.LastInsertId();
        }
        transaction.Commit();
        // The caller now sees the stored id, choices and token.
        row = stored;
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::Upsert()", error);
        return false;
    }
}

bool DbCalendars::SetShown(std::int64_t id, bool shown)
{
    if (!IsOpen())
        return false;
    try {
        AddCalendarTables(Connection());
        // Execute's count is 1 only when the id exists, so an unknown id gives false.
        return Connection()
                   .Prepare("UPDATE Calendars SET _shown = ? WHERE _id = ?")
                   .Bind(1, shown ? 1 : 0)
                   .Bind(2, static_cast<long long>(id))
                   .Execute() == 1;
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::SetShown()", error);
        return false;
    }
}

bool DbCalendars::SetDefault(std::int64_t id)
{
    if (!IsOpen())
        return false;
    try {
        SqlConnection& db = Connection();
        AddCalendarTables(db);
        SqlTransaction transaction(db);
        // Every earlier default is cleared first, so at most one row stays marked after Commit.
        db.Execute("UPDATE Calendars SET _default = 0 WHERE _default <> 0");
        if (db.Prepare("UPDATE Calendars SET _default = 1 WHERE _id = ?")
                .Bind(1, static_cast<long long>(id))
                .Execute() != 1)
            return false; // rolled back: the earlier default stays
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::SetDefault()", error);
        return false;
    }
}

bool DbCalendars::SetSyncToken(std::int64_t id, const std::string& token)
{
    if (!IsOpen())
        return false;
    try {
        AddCalendarTables(Connection());
        // As in SetShown, an unknown id changes no row and gives false.
        return Connection()
                   .Prepare("UPDATE Calendars SET _token = ? WHERE _id = ?")
                   .Bind(1, token)
                   .Bind(2, static_cast<long long>(id))
                   .Execute() == 1;
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::SetSyncToken()", error);
        return false;
    }
}

bool DbCalendars::Remove(std::int64_t id)
{
    if (!IsOpen())
        return false;
    try {
        SqlConnection& db = Connection();
        AddCalendarTables(db);
        SqlTransaction transaction(db);
        // Events go first, in the same transaction as the calendar row, so no event is left naming
        // a removed _calendar. An id with no row still returns true.
        db.Prepare("DELETE FROM Events WHERE _calendar = ?")
            .Bind(1, static_cast<long long>(id))
            .Execute();
        db.Prepare("DELETE FROM Calendars WHERE _id = ?")
            .Bind(1, static_cast<long long>(id))
            .Execute();
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbCalendars::Remove()", error);
        return false;
    }
}

} // namespace daybrook
