// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/BackupRestore.h"

#include "base/AppLog.h"
#include "db/Database.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

namespace daybrook {

BackupResult BackupRestore::Restore(const std::string& copy, Database& database,
                                    ReminderStore& reminders, TodoStore& todo, NoteCache& notes)
{
    const std::string path = database.Path();
    if (path.empty() || !DbBackup::Inspect(copy).readable)
        return {{}, "The copy '" + copy + "' cannot be read."};
    database.Close();
    BackupResult result = DbBackup::Restore(copy, path);
    // Without the connection no later change would be stored: it comes back in any case.
    if (!database.Open(path)) {
        Log("BackupRestore::Restore()", "the database could not be opened again");
        if (result.Ok())
            result.error = "The restored database could not be opened.";
        return result;
    }
    if (!reminders.Load())
        Log("BackupRestore::Restore()", "the reminders could not be read again");
    if (!todo.Reload())
        Log("BackupRestore::Restore()", "the todo list could not be read again");
    notes.Reload();
    return result;
}

} // namespace daybrook
