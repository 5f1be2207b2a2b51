#pragma once

#include "db/DbBase.h"
#include "db/ReminderRecord.h"

#include <vector>

namespace daybrook {

// The Reminders table: one row per reminder. Texts are stored with apostrophes escaped as
// "~`~" and handed back with the escape undone. Every change runs in its own transaction.
class DbReminders : public DbBase {
public:
    // 1 / 0; a failure is logged as "DbReminders::CreateTable()".
    [[nodiscard]] int CreateTable();
    // Adds the _flags column to a table made before it existed: 1 when added, else 0 (a table
    // that has it already is left alone without a log entry).
    int UpgradeSchema();
    // Appends every row to list (not cleared first); upgrades the schema first.
    void LoadAll(std::vector<ReminderRecord>& list);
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
