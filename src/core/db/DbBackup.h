// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/SystemTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// One copy in the backups folder, as the restore list shows it.
struct BackupCopy {
    std::string path;
    // Why it was made: empty for the daily copy, else the word in its name ("update",
    // "import", "subscription", "sync", "restore", "manual", "unreadable").
    std::string reason;
    SystemTime made; // from its name: the local time it was made
    // False for a copy that does not open as a database with Daybrook's tables: it is listed
    // as "cannot be read" and is never restored.
    bool readable = false;
    int notes = 0;
    int reminders = 0;
    int todoItems = 0;
};

// The result of making or restoring a copy: error is empty on success.
struct BackupResult {
    std::string path;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Copies of the database in "Backups/" beside it, made with SQLite's online backup, so a copy
// taken while the program writes holds either all of a transaction or none of it.
class DbBackup {
public:
    // The folder the copies of databasePath go to ("Backups/" beside it), ending with "/".
    static std::string FolderFor(const std::string& databasePath);

    // Copies databasePath into FolderFor(databasePath) as "backup-YYYYMMDD-HHMMSS[-reason].wcd"
    // at the clock's time, through a temporary file renamed into place. A database that does
    // not open (damaged) is copied byte for byte with its logs, as reason "unreadable", so that
    // nothing is lost before it is replaced.
    static BackupResult Make(const std::string& databasePath, const std::string& reason = {});

    // The copies in folder, newest first. Each is opened read-only and counted.
    static std::vector<BackupCopy> List(const std::string& folder);
    static BackupCopy Inspect(const std::string& path);

    // Keeps every copy of the newest copy's day, the newest of each of the 7 latest days and
    // the newest of each of the 4 latest weeks (from Sunday) before those; removes the rest.
    // Returns the paths removed.
    static std::vector<std::string> Prune(const std::string& folder);

    // Bytes the folder's files take.
    static std::uintmax_t FolderSize(const std::string& folder);

    // True when folder holds no copy made on the clock's today.
    static bool DailyDue(const std::string& folder);

    // Puts the copy at backupPath in the place of databasePath: refuses a copy that cannot be
    // read and a database another program has open; saves the current database as a copy
    // ("restore") first; writes the copy to a temporary file beside the database, flushes it
    // and renames it over the database, so an interruption at any point leaves either the old
    // or the restored database. result.path is the copy of the current database.
    static BackupResult Restore(const std::string& backupPath, const std::string& databasePath);

    // Tests: called at each step of a restore with the step's name ("saved", "copying" for
    // each part of the copy, "written", "logs removed", "renamed"); nothing when empty.
    static void SetStepHook(std::function<void(std::string_view step)> hook);
};

// The program's backups of one database: the daily copy, the copies before risky changes,
// and a failure told once until a copy succeeds again.
class BackupKeeper {
public:
    explicit BackupKeeper(std::string databasePath = {});
    void SetDatabasePath(std::string databasePath) { m_databasePath = std::move(databasePath); }
    const std::string& DatabasePath() const { return m_databasePath; }
    std::string Folder() const { return DbBackup::FolderFor(m_databasePath); }

    struct Outcome {
        BackupResult result;
        // Set on the first failure after a success (or the start): the one the user is told.
        bool tellUser = false;
    };
    // A copy now for reason, followed by pruning. A failure is logged the first time only.
    Outcome Backup(const std::string& reason);
    // The daily copy when none was made today; an empty outcome otherwise.
    Outcome DailyIfDue();

private:
    std::string m_databasePath;
    bool m_failing = false;
};

} // namespace daybrook
