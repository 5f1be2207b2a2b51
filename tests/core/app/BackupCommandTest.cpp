// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/BackupCommand.h"

#include "app/CommandLine.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/DbBackup.h"
#include "db/DbNotes.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class BackupCommandTest : public ::testing::Test {
protected:
    // The fixed clock of 13 December 2026 at 18:00 is what the backup names below are built from.
    BackupCommandTest() : m_clock(2026, 12, 13, 18, 0)
    {
        m_path = test::NewTestDatabase(m_folders, m_settings);
    }

    // Stores the note for 13 December through the program's own classes, replacing any earlier
    // text for that day.
    void Write(const std::string& note)
    {
        Database database;
        ASSERT_TRUE(database.Open(m_path));
        ASSERT_EQ(DbNotes(database).WriteDay(CalDate(2026, 12, 13), note), 1);
    }

    // Reads the Notes table directly, so the check does not depend on the program's own readers.
    std::string Note() { return test::RawDb(m_path).Text("SELECT _text FROM Notes"); }

    test::FixedClock m_clock;
    test::SandboxFolders m_folders;
    SettingsStore m_settings;
    std::string m_path;
};

TEST_F(BackupCommandTest, BackupPrintsItsPathAndRestoreOfYesterdaysCopyKeepsTodaysState)
{
    Write("yesterday");
    std::string output;
    ASSERT_EQ(RunBackupCommand(m_settings, output), 0) << output;
    // The command prints the copy's path followed by one newline, which is cut off here.
    const std::string copy = output.substr(0, output.size() - 1);
    // The name is the clock's date and time followed by "manual".
    EXPECT_EQ(copy, m_folders.DataFolderPath() + "Backups/backup-20261213-180000-manual.wcd");
    EXPECT_TRUE(FileExists(copy));

    // A day later the restore first copies the current state aside, named from the new clock time
    // with "restore", so that copy holds "today".
    m_clock.Advance(24 * 3600);
    Write("today");
    // The name alone finds a copy in the backups folder.
    ASSERT_EQ(RunRestoreCommand(m_settings, "backup-20261213-180000-manual.wcd", output), 0)
        << output;
    EXPECT_EQ(Note(), "yesterday");
    const std::string before =
        m_folders.DataFolderPath() + "Backups/backup-20261214-180000-restore.wcd";
    EXPECT_NE(output.find(before), std::string::npos) << output;
    EXPECT_EQ(test::RawDb(before).Text("SELECT _text FROM Notes"), "today");
}

TEST_F(BackupCommandTest, RestoreIsRefusedForAMissingOrDamagedCopyAndWhileDaybrookRuns)
{
    Write("mine");
    std::string output;
    // A name with no matching file in the backups folder is refused with exit code 1.
    EXPECT_EQ(RunRestoreCommand(m_settings, "backup-20200101-000000.wcd", output), 1);
    EXPECT_EQ(output, "There is no backup 'backup-20200101-000000.wcd'.\n");

    ASSERT_EQ(RunBackupCommand(m_settings, output), 0) << output;
    const std::string copy = output.substr(0, output.size() - 1);
    // An open connection to the database makes the restore refuse and ask whether Daybrook is
    // running.
    Database running;
    ASSERT_TRUE(running.Open(m_path));
    EXPECT_EQ(RunRestoreCommand(m_settings, copy, output), 1);
    EXPECT_NE(output.find("is Daybrook running?"), std::string::npos) << output;
    running.Close();

    const std::string damaged = m_folders.DataFolderPath() + "Backups/backup-20200101-000000.wcd";
    // 8192 bytes of 'x' in the backups folder: a file with a backup's name that is no database.
    ASSERT_TRUE(WriteFileAtomic(damaged, std::string(8192, 'x')));
    EXPECT_EQ(RunRestoreCommand(m_settings, damaged, output), 1);
    EXPECT_NE(output.find("cannot be read"), std::string::npos) << output;
    // After all three refusals the note written at the start is still there.
    EXPECT_EQ(Note(), "mine");
}

} // namespace
} // namespace daybrook
