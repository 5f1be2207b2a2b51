// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/Migrations.h"

#include "db/DbCalendars.h"
#include "db/DbReminderExceptions.h"
#include "db/FindIndex.h"
#include "db/SnoozeTables.h"
#include "db/SyncStateTables.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"

#include <sqlite3.h>

namespace daybrook {

namespace {

// Version 1: the reminders' _flags column (bit 0: show on the calendar). Files made before it
// existed lack it; the reminders table of any later file has it from its CREATE TABLE.
void AddReminderFlags(SqlConnection& db)
{
    if (db.Prepare("SELECT * FROM Reminders").HasColumn("_flags"))
        return;
    db.Execute("ALTER TABLE Reminders ADD COLUMN _flags LONG");
    if (!db.Prepare("SELECT * FROM Reminders").HasColumn("_flags"))
        throw SqlError(SQLITE_ERROR, "the column _flags was not added to Reminders");
}

} // namespace

const std::vector<Migration>& SchemaMigrations()
{
    static const std::vector<Migration> migrations = {
        {1, "adding the reminders' calendar flag", AddReminderFlags},
        {2, "adding the snoozed reminders", AddSnoozeTables},
        {3, "building the search index", AddFindIndex},
        {4, "adding the synchronisation state", CreateSyncStateTables},
        {5, "adding the skipped and moved occurrences of reminders", AddReminderExceptionTable},
        {6, "adding the calendars of the account and their events", AddCalendarTables},
    };
    return migrations;
}

int LatestVersion(const std::vector<Migration>& migrations)
{
    return migrations.empty() ? 0 : migrations.back().version;
}

int SchemaVersion(SqlConnection& connection)
{
    SqlStatement row = connection.Prepare("PRAGMA user_version");
    return row.Step() ? static_cast<int>(row.GetInt("user_version")) : 0;
}

void SetSchemaVersion(SqlConnection& connection, int version)
{
    connection.Execute("PRAGMA user_version = " + std::to_string(version));
}

} // namespace daybrook
