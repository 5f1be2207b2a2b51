// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbReminderExceptions.h"

#include "calendar/DateUtils.h"
#include "db/DbSnoozes.h"
#include "platform/SqlConnection.h"
#include "platform/Text.h"

namespace daybrook {

// IF NOT EXISTS makes this repeatable on every open. The key (_reminder, _date) allows one
// exception per occurrence, which Save's INSERT OR REPLACE relies on.
void AddReminderExceptionTable(SqlConnection& db)
{
    db.Execute("CREATE TABLE IF NOT EXISTS ReminderExceptions (_reminder LONG NOT NULL, "
               "_date VARCHAR(8) NOT NULL, _moved VARCHAR(16), PRIMARY KEY (_reminder, _date))");
    // Fires on any delete from Reminders, so DeleteOne and DeleteMany need not clear exceptions
    // themselves.
    db.Execute("CREATE TRIGGER IF NOT EXISTS ReminderExceptionsGone AFTER DELETE ON Reminders "
               "BEGIN DELETE FROM ReminderExceptions WHERE _reminder = old._id; END");
}

int DbReminderExceptions::EnsureTable()
{
    if (!IsOpen())
        return 0;
    try {
        AddReminderExceptionTable(Connection());
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReminderExceptions::EnsureTable()", error);
        return 0;
    }
}

bool DbReminderExceptions::LoadAll(std::map<int, OccurrenceExceptions>& exceptions)
{
    if (!IsOpen())
        return false;
    try {
        ReadAll(Connection(), exceptions);
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbReminderExceptions::LoadAll()", error);
        return false;
    }
}

void DbReminderExceptions::ReadAll(SqlConnection& connection,
                                   std::map<int, OccurrenceExceptions>& exceptions)
{
    SqlStatement rows =
        connection.Prepare("SELECT _reminder, _date, _moved FROM ReminderExceptions");
    while (rows.Step()) {
        const std::string date = rows.GetText("_date");
        // The key is the day as a number; for example "20260431" gives month 4 and day 31, which
        // exceeds April's days, so that row is skipped.
        const std::int32_t key = AtoI(date);
        const int month = key / 100 % 100;
        const int day = key % 100;
        // The text must be exactly 8 characters and name a real calendar day; any other row is
        // skipped rather than failing the read.
        if (date.size() != 8 || month < 1 || month > 12 || day < 1 ||
            day > DaysInMonth(month, key / 10000))
            continue;
        const std::string moved = rows.GetText("_moved");
        std::optional<CalDateTime> to;
        // An empty _moved means a skipped occurrence. A non-empty one that does not parse drops
        // the row instead of turning it into a skip.
        if (!moved.empty()) {
            to = DbSnoozes::ParseTimeKey(moved);
            if (!to)
                continue;
        }
        // A later row for the same reminder and day would overwrite an earlier one in the map.
        exceptions[static_cast<int>(rows.GetInt("_reminder"))][key] = to;
    }
}

int DbReminderExceptions::Save(int reminderId, std::int32_t day,
                               const std::optional<CalDateTime>& moved)
{
    if (!IsOpen())
        return 0;
    try {
        Connection()
            .Prepare("INSERT OR REPLACE INTO ReminderExceptions (_reminder, _date, _moved) "
                     "VALUES (?, ?, ?)")
            .Bind(1, reminderId)
            .Bind(2, Format("%08d", day))
            .Bind(3, moved ? DbSnoozes::TimeKey(*moved) : std::string())
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReminderExceptions::Save()", error);
        return 0;
    }
}

int DbReminderExceptions::Delete(int reminderId, std::int32_t day)
{
    if (!IsOpen())
        return 0;
    try {
        Connection()
            .Prepare("DELETE FROM ReminderExceptions WHERE _reminder = ? AND _date = ?")
            .Bind(1, reminderId)
            .Bind(2, Format("%08d", day))
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReminderExceptions::Delete()", error);
        return 0;
    }
}

int DbReminderExceptions::ReplaceAll(int reminderId, const OccurrenceExceptions& exceptions)
{
    if (!IsOpen())
        return 0;
    try {
        // The delete and the inserts commit together; a failed insert throws before Commit, and
        // the caller gets 0.
        SqlTransaction transaction(Connection());
        Connection()
            .Prepare("DELETE FROM ReminderExceptions WHERE _reminder = ?")
            .Bind(1, reminderId)
            .Execute();
        // A plain INSERT cannot collide here: the reminder's rows were just deleted, and the map
        // keys are unique.
        for (const auto& [day, moved] : exceptions) {
            Connection()
                .Prepare("INSERT INTO ReminderExceptions (_reminder, _date, _moved) "
                         "VALUES (?, ?, ?)")
                .Bind(1, reminderId)
                .Bind(2, Format("%08d", day))
                .Bind(3, moved ? DbSnoozes::TimeKey(*moved) : std::string())
                .Execute();
        }
        transaction.Commit();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReminderExceptions::ReplaceAll()", error);
        return 0;
    }
}

} // namespace daybrook
