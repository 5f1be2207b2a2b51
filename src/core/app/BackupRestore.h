// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBackup.h"

#include <string>

namespace daybrook {

class Database;
class NoteCache;
class ReminderStore;
class TodoStore;

// Restoring a backup while Daybrook runs: the connection is closed for the restore and opened
// again whatever happened, and the stores read the database again, each announcing it, so that
// every view shows what was restored.
class BackupRestore {
public:
    static BackupResult Restore(const std::string& copy, Database& database,
                                ReminderStore& reminders, TodoStore& todo, NoteCache& notes);
};

} // namespace daybrook
