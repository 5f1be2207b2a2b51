// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/Project.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "db/FindIndex.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SqlConnection.h"
#include "platform/Text.h"

#include <cstdio>

namespace daybrook {

namespace {

constexpr const char* kPlace = "Project::New()";

void LogStep(const std::string& text)
{
    Log(kPlace, text);
}

bool CreateTables(Database& database)
{
    // The table objects use the connection New opened on our path; New closes it afterwards.
    DbNotes dbNotes(database);
    const int notes = dbNotes.CreateTable();
    LogStep(Format("dbNotes.CreateTable(): %d", notes));
    if (!notes)
        return false;
    DbReminders dbReminders(database);
    const int reminders = dbReminders.CreateTable();
    LogStep(Format("dbReminders.CreateTable(): %d", reminders));
    if (!reminders)
        return false;
    DbTodo dbTodo(database);
    const int todo = dbTodo.CreateTable();
    LogStep(Format("dbTodo.CreateTable(): %d", todo));
    if (todo == 0)
        return false;
    // The search index comes with the tables; should it fail, the next open makes it.
    try {
        SqlTransaction transaction(database.Connection());
        FindIndex::Rebuild(database.Connection());
        transaction.Commit();
    } catch (const std::exception& error) {
        Database::LogFailure(kPlace, error);
    }
    return true;
}

} // namespace

bool Project::New(Database& database, const std::string& databasePath)
{
    LogStep("Before CreateDir");
    if (!CreateFolderPath(DataFolder()))
        return false;
    LogStep("After CreateDir");

    // The database is made complete under a name of its own and then renamed into place, so
    // that a program killed half-way never leaves a file without tables that later starts
    // would take for the user's database.
    const std::string making = databasePath + ".new";
    // The copy must not land under a connection that is open, and the logs of an earlier file
    // of either name must not be replayed into the new one.
    database.Close();
    for (const std::string& path : {databasePath, making}) {
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const std::string log = path + suffix;
            if (PathExists(log) && !RemoveFile(log)) {
                LogStep(Format("cannot remove '%s'", log.c_str()));
                return false;
            }
        }
    }

    const std::string blank = ProgramFolder() + "/bldc.wcd";
    int error = 0;
    const bool copied = CopyFileReplacing(blank, making, &error);
    LogStep(Format("CopyFile (%d) (%d): '%s' ==> '%s'", copied ? 1 : 0, error, blank.c_str(),
                   databasePath.c_str()));
    if (!copied)
        return false;

    // Opening the blank marks it with the latest schema version: its tables are made as this
    // release makes them.
    const bool created = database.Open(making) && CreateTables(database);
    database.Close(); // the last connection folds its log into the file and removes it
    if (created && !PathExists(making + "-wal") &&
        std::rename(making.c_str(), databasePath.c_str()) == 0) {
        if (!SyncToDisk(ParentFolder(databasePath)))
            LogStep(Format("cannot flush the folder of '%s'", databasePath.c_str()));
        return true;
    }
    if (created)
        LogStep(Format("cannot put '%s' in place", databasePath.c_str()));
    static_cast<void>(RemoveFile(making));
    return false;
}

bool Project::EnsureDatabase(Database& database, const std::string& databasePath, bool create)
{
    if (FileExists(databasePath))
        return true;
    return create && New(database, databasePath);
}

bool Project::OpenForCommand(Database& database, SettingsStore& settings, std::string& why)
{
    const std::string file = DatabaseFullPath(settings);
    if (EnsureDatabase(database, file, true) && database.Open(file))
        return true;
    why = "The database " + file + " could not be opened.\n";
    if (!database.MigrationError().empty())
        why += database.MigrationError() + "\n";
    return false;
}

} // namespace daybrook
