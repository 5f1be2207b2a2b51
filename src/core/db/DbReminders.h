// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBase.h"
#include "db/ReminderRecord.h"

#include <cstdint>
#include <vector>

namespace daybrook {

// The Reminders table: one row per reminder. Texts are stored with apostrophes escaped as
// "~`~" and handed back with the escape undone. Every change runs in its own transaction.
class DbReminders : public DbBase {
public:
    explicit DbReminders(Database& database) : DbBase(database) {}

    // 1 / 0; a failure is logged as "DbReminders::CreateTable()".
    [[nodiscard]] int CreateTable();
    // Appends every row to list (not cleared first). False when the connection is closed or a
    // read failed (logged): list then holds only the rows read before the error, not the table.
    [[nodiscard]] bool LoadAll(std::vector<ReminderRecord>& list);
    // The same read on a connection of the caller's (another thread's); throws SqlError.
    static void ReadAll(SqlConnection& connection, std::vector<ReminderRecord>& list);

    // What tells whether the file changed between two moments: the connection's own changes,
    // the commits of other connections and the opens of the database. Throws SqlError.
    struct FileState {
        long long changes = 0;
        long long version = 0;
        std::uint64_t opens = 0;
        bool operator==(const FileState&) const = default;
    };
    FileState CurrentFileState();
    // Inserts the record when its id is -1 (and fills in the new id), else updates its row.
    // 0 when the row does not exist or the write failed.
    [[nodiscard]] int Save(ReminderRecord& record);
    [[nodiscard]] int SetEnabled(int id, int enabled);
    [[nodiscard]] int SetFlags(int id, int flags);
    [[nodiscard]] int DeleteOne(int id);
    // Deletes every listed row in one transaction; an empty list succeeds without touching
    // the file.
    [[nodiscard]] int DeleteMany(const std::vector<int>& ids);
};

} // namespace daybrook
