// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/BackupRestore.h"

#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A running program's objects: the stores on one open database.
TEST(BackupRestoreTest, RestoreWhileRunningReloadsEveryStoreAndAnnouncesIt)
{
    // The three stores share one open database, as in the running program.
    test::FixedClock clock(2026, 12, 14, 9, 0);
    test::SandboxFolders folders;
    SettingsStore settings;
    Database database;
    ASSERT_TRUE(database.Open(test::NewTestDatabase(folders, settings)));
    ReminderStore reminders(database, settings);
    TodoStore todo(database);
    NoteCache notes(database);
    ASSERT_TRUE(reminders.Load());
    ASSERT_TRUE(todo.Reload());
    ReminderRecord record;
    record.recur = 1;
    record.date = "00000000";
    record.time = "0900";
    record.text = "kept";
    ASSERT_EQ(reminders.Add(record), 1);
    ASSERT_TRUE(notes.SetNote(CalDate(2026, 12, 14), "kept note"));
    const BackupResult made = DbBackup::Make(database.Path());
    ASSERT_TRUE(made.Ok()) << made.error;

    // Each of the three stores is changed after the backup, so the restore has something to undo
    // in each.
    ASSERT_EQ(reminders.Delete(record.id), 1);
    ASSERT_TRUE(notes.SetNote(CalDate(2026, 12, 14), "changed"));
    TodoItem item;
    item.desc = "added later";
    ASSERT_TRUE(todo.Add(item));

    int announced = 0;
    // Counts change announcements; the listening handle is kept until the end of the test.
    const auto listening = reminders.Changes().Listen([&](const ReminderChange&) { ++announced; });
    const BackupResult restored =
        BackupRestore::Restore(made.path, database, reminders, todo, notes);
    ASSERT_TRUE(restored.Ok()) << restored.error;
    EXPECT_TRUE(database.IsOpen());
    EXPECT_EQ(reminders.Entries().size(), 1u);
    EXPECT_EQ(todo.Items().size(), 0u);
    EXPECT_EQ(notes.Note(CalDate(2026, 12, 14)), "kept note");
    EXPECT_GE(announced, 1);
    // The path in the result names a file that exists after the restore.
    EXPECT_TRUE(FileExists(restored.path));

    // A copy that cannot be read changes nothing and leaves the connection open.
    const std::string damaged = DbBackup::FolderFor(database.Path()) + "backup-20200101-000000.wcd";
    ASSERT_TRUE(WriteFileAtomic(damaged, "not a database"));
    // A failed restore keeps the stores as they were after the successful one.
    EXPECT_FALSE(BackupRestore::Restore(damaged, database, reminders, todo, notes).Ok());
    EXPECT_TRUE(database.IsOpen());
    EXPECT_EQ(reminders.Entries().size(), 1u);
}

} // namespace
} // namespace daybrook
