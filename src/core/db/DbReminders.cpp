// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbReminders.h"

#include "platform/SqlConnection.h"
#include "platform/SqlError.h"
#include "platform/Text.h"

namespace daybrook {

// ReadRows reads these columns by position in this order, so a column added here must also be
// added to its SELECT.
int DbReminders::CreateTable()
{
    return CreateTableWith(
        "CREATE TABLE Reminders (_id AUTOINCREMENT CONSTRAINT MyFieldConstraint PRIMARY KEY, "
        "_enabled BYTE, _recur BYTE, _date VARCHAR(8), _time VARCHAR(4), _priority BYTE, "
        "_text MEMO, _soundfile VARCHAR(255), _flags LONG)",
        "DbReminders::CreateTable()");
}

namespace {

// Appends the rows of every reminder; faults, when given, may fail the read after any row.
void ReadRows(SqlConnection& connection, const Database* faults, std::vector<ReminderRecord>& list)
{
    // Read by position: all reminders are read at every start.
    SqlStatement rows = connection.Prepare(
        "SELECT _id, _enabled, _recur, _date, _time, _priority, _text, _soundfile, _flags "
        "FROM Reminders");
    // The fault check runs before every Step, including the one that finds no more rows, so an
    // injected failure can fall after the last row too.
    for (int read = 0;; ++read) {
        if (faults)
            faults->CheckRead("Reminders", read);
        if (!rows.Step())
            break;
        ReminderRecord record;
        record.id = static_cast<std::int32_t>(rows.GetIntAt(0));
        // The stored values are normalised: any nonzero _enabled becomes 1, and recur and priority
        // keep only their low byte (260 becomes 4).
        record.enabled = rows.GetIntAt(1) != 0 ? 1 : 0;
        record.recur = static_cast<std::uint8_t>(rows.GetIntAt(2) & 0xFF);
        record.date = rows.GetTextAt(3);
        record.time = rows.GetTextAt(4);
        record.priority = static_cast<std::uint8_t>(rows.GetIntAt(5) & 0xFF);
        // Undoes the EscapeApostrophes applied in Save.
        record.text = DbBase::RestoreApostrophes(rows.GetTextAt(6));
        record.soundFile = rows.GetTextAt(7);
        record.flags = static_cast<std::int32_t>(rows.GetIntAt(8));
        list.push_back(std::move(record));
    }
}

} // namespace

bool DbReminders::LoadAll(std::vector<ReminderRecord>& list)
{
    if (!IsOpen())
        return false;
    try {
        // Passes the database as the fault source; ReadAll passes nullptr, so reads on other
        // threads' connections are never failed on purpose.
        ReadRows(Connection(), &Db(), list);
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbReminders::LoadAll()", error);
        return false;
    }
}

void DbReminders::ReadAll(SqlConnection& connection, std::vector<ReminderRecord>& list)
{
    ReadRows(connection, nullptr, list);
}

DbReminders::FileState DbReminders::CurrentFileState()
{
    SqlConnection& connection = Connection();
    // Gathers the connection's change count and data version with the database's open count into
    // one snapshot.
    return {connection.ChangeCount(), connection.DataVersion(), Db().OpenCount()};
}

int DbReminders::Save(ReminderRecord& record)
{
    if (!IsOpen())
        return 0;
    try {
        SqlConnection& db = Connection();
        SqlTransaction transaction(db);
        // An id of -1 marks a record never saved, which inserts; any other id updates that row.
        const bool adding = record.id == -1;
        SqlStatement statement =
            adding ? db.Prepare("INSERT INTO Reminders (_enabled, _recur, _date, _time, "
                                "_priority, _text, _soundfile, _flags) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                   : db.Prepare("UPDATE Reminders SET _enabled = ?, _recur = ?, _date = ?, "
                                "_time = ?, _priority = ?, _text = ?, _soundfile = ?, "
                                "_flags = ? WHERE Reminders.[_id] = ?");
        statement.Bind(1, record.enabled != 0 ? 1 : 0)
            .Bind(2, static_cast<int>(record.recur))
            .Bind(3, record.date)
            .Bind(4, record.time)
            .Bind(5, static_cast<int>(record.priority))
            .Bind(6, EscapeApostrophes(record.text))
            .Bind(7, record.soundFile)
            .Bind(8, record.flags);
        if (!adding)
            statement.Bind(9, record.id);
        // An update that matched no row returns before Commit, so the transaction is not
        // committed.
        if (statement.Execute() != 1)
            return 0; // no row with that id
        // The new id is read before Commit, and record.id changes only after Commit, so a failed
        // save leaves the record as it was.
        const long long id = adding ? db.LastInsertId() : record.id;
        transaction.Commit();
        record.id = static_cast<std::int32_t>(id);
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReminders::Save()", error);
        return 0;
    }
}

namespace {
// The column name is formatted into the SQL because names cannot be bound; the callers pass fixed
// names only.
int SetColumn(SqlConnection& db, const char* column, int id, int value)
{
    SqlTransaction transaction(db);
    const int changed =
        db.Prepare(Format("UPDATE Reminders SET %s = ? WHERE Reminders.[_id] = ?", column))
            .Bind(1, value)
            .Bind(2, id)
            .Execute();
    // Zero or several changed rows return 0 without committing.
    if (changed != 1)
        return 0;
    transaction.Commit();
    return 1;
}
} // namespace

int DbReminders::SetEnabled(int id, int enabled)
{
    // -1 is the id of an unsaved record, so it is rejected before touching the file.
    if (!IsOpen() || id == -1)
        return 0;
    try {
        return SetColumn(Connection(), "_enabled", id, enabled != 0 ? 1 : 0);
    } catch (const std::exception& error) {
        LogFailure("DbReminders::SetEnabled()", error);
        return 0;
    }
}

int DbReminders::SetFlags(int id, int flags)
{
    if (!IsOpen() || id == -1)
        return 0;
    try {
        return SetColumn(Connection(), "_flags", id, flags);
    } catch (const std::exception& error) {
        LogFailure("DbReminders::SetFlags()", error);
        return 0;
    }
}

int DbReminders::DeleteOne(int id)
{
    if (!IsOpen())
        return 0;
    try {
        SqlConnection& db = Connection();
        SqlTransaction transaction(db);
        const int deleted =
            db.Prepare("DELETE FROM Reminders WHERE Reminders.[_id] = ?").Bind(1, id).Execute();
        // No row with that id gives 0, and nothing is committed.
        if (deleted != 1)
            return 0;
        transaction.Commit();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReminders::DeleteOne()", error);
        return 0;
    }
}

int DbReminders::DeleteMany(const std::vector<int>& ids)
{
    if (!IsOpen())
        return 0;
    // An empty list succeeds without a statement.
    if (ids.empty())
        return 1;
    try {
        return DeleteIdList("Reminders", ids);
    } catch (const std::exception& error) {
        LogFailure("DbReminders::DeleteMany()", error);
        return 0;
    }
}

} // namespace daybrook
