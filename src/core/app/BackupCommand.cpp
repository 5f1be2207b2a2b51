// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/BackupCommand.h"

#include "base/DataFolderFiles.h"
#include "db/DbBackup.h"
#include "platform/FileSystem.h"

namespace daybrook {

// The copy is tagged "manual", and on success output holds only its path and a newline, so a
// script can take it as it is.
int RunBackupCommand(SettingsStore& settings, std::string& output)
{
    BackupKeeper keeper(DatabaseFullPath(settings));
    const BackupKeeper::Outcome outcome = keeper.Backup("manual");
    if (!outcome.result.Ok()) {
        output = "No backup could be made: " + outcome.result.error + "\n";
        return 1;
    }
    output = outcome.result.path + "\n";
    return 0;
}

int RunRestoreCommand(SettingsStore& settings, const std::string& file, std::string& output)
{
    const std::string database = DatabaseFullPath(settings);
    std::string copy = file;
    // A name without a slash that is not a file here is looked for in the backups folder: "x.db"
    // becomes FolderFor(database) + "x.db".
    if (!FileExists(copy) && file.find('/') == std::string::npos)
        copy = DbBackup::FolderFor(database) + file;
    if (!FileExists(copy)) {
        output = "There is no backup '" + file + "'.\n";
        return 1;
    }
    const BackupResult result = DbBackup::Restore(copy, database);
    if (!result.Ok()) {
        output = result.error + "\n";
        return 1;
    }
    output = "The database " + database + " was restored from " + copy + ".\n";
    // A non-empty result.path is where Restore saved the database it replaced.
    if (!result.path.empty())
        output += "The database as it was before is kept in " + result.path + ".\n";
    return 0;
}

} // namespace daybrook
