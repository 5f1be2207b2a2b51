// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/Project.h"

#include "base/AppLog.h"
#include "core/db/DbTestSupport.h"
#include "platform/Text.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class ProjectTest : public ::testing::Test {
protected:
    // Returns the texts logged under the given place, in the order they were logged; entries from
    // other places are dropped, so a test can check one function's log without the lines of the
    // calls it makes.
    std::vector<std::string> LogTexts(const char* place) const
    {
        std::vector<std::string> texts;
        for (const AppLog::Entry& entry : m_log.Entries()) {
            if (entry.place == place)
                texts.push_back(entry.text);
        }
        return texts;
    }

    void PutBlank()
    {
        // Copies the blank database from the program's folder into the sandbox's program folder,
        // where Project::New looks for it; as an ASSERT inside a helper, a failed copy ends only
        // this helper, not the test that called it.
        ASSERT_TRUE(CopyFileReplacing(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd",
                                      m_sandbox.Program().File("bldc.wcd")));
    }

    test::SandboxFolders m_sandbox;
    AppLog m_log;
    Database m_database;
};

TEST_F(ProjectTest, NewMakesTheFolderCopiesTheBlankAndCreatesTheThreeTables)
{
    PutBlank();
    const std::string folder = m_sandbox.Program().File("Settings");
    // Removing the Settings folder makes New create it, which the two CreateDir lines in the log
    // record.
    std::filesystem::remove_all(folder);
    const std::string path = m_sandbox.DataFolderPath() + "datacomp.wcd";
    ASSERT_TRUE(Project::New(m_database, path));
    // New leaves the connection closed once the file is built.
    EXPECT_FALSE(m_database.IsOpen());
    const std::string blank = m_sandbox.Program().File("bldc.wcd");
    EXPECT_EQ(LogTexts("Project::New()"),
              (std::vector<std::string>{
                  "Before CreateDir", "After CreateDir",
                  Format("CopyFile (1) (0): '%s' ==> '%s'", blank.c_str(), path.c_str()),
                  "dbNotes.CreateTable(): 1", "dbReminders.CreateTable(): 1",
                  "dbTodo.CreateTable(): 1"}));
    test::RawDb raw(path);
    // Tables whose names start with "sqlite" are left out; FindIndex comes with its _config, _data
    // and _idx tables, the shadow tables an FTS5 virtual table keeps.
    EXPECT_EQ(raw.Text("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_schema "
                       "WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name)"),
              "FindIndex,FindIndex_config,FindIndex_data,FindIndex_idx,Notes,Reminders,Todo");
    EXPECT_GE(raw.Int("PRAGMA user_version"), 1);
}

TEST_F(ProjectTest, NewFailsWithoutTheBlankAndLogsTheCopy)
{
    const std::string path = m_sandbox.DataFolderPath() + "datacomp.wcd";
    EXPECT_FALSE(Project::New(m_database, path));
    const std::vector<std::string> texts = LogTexts("Project::New()");
    // Without PutBlank there is no blank to copy, so the log stops at the copy: the two CreateDir
    // lines, then the failed CopyFile line, whose first number is 0 here and 1 on success.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].rfind("CopyFile (0) (2): '", 0), 0u) << texts[2]; // ENOENT
    EXPECT_FALSE(PathExists(path));
}

TEST_F(ProjectTest, NewStopsAtTheFirstTableThatCannotBeMade)
{
    // A blank that already holds a Reminders table.
    PutBlank();
    {
        test::RawDb raw(m_sandbox.Program().File("bldc.wcd"));
        raw.Exec("CREATE TABLE Reminders (x)");
    }
    EXPECT_FALSE(Project::New(m_database, m_sandbox.DataFolderPath() + "datacomp.wcd"));
    const std::vector<std::string> texts = LogTexts("Project::New()");
    EXPECT_EQ(texts.back(), "dbReminders.CreateTable(): 0");
    EXPECT_EQ(LogTexts("DbReminders::CreateTable()"),
              std::vector<std::string>{"table Reminders already exists"});
    // No half-made database is left for the next start to take as the user's.
    EXPECT_FALSE(PathExists(m_sandbox.DataFolderPath() + "datacomp.wcd"));
    // A working copy under the ".new" name must not remain either.
    EXPECT_FALSE(PathExists(m_sandbox.DataFolderPath() + "datacomp.wcd.new"));
}

TEST_F(ProjectTest, EnsureDatabaseCreatesOnlyWhenAskedAndNeverReplacesAFile)
{
    PutBlank();
    const std::string path = m_sandbox.DataFolderPath() + "mine.wcd";
    // With creation not asked for, a missing file stays missing.
    EXPECT_FALSE(Project::EnsureDatabase(m_database, path, false));
    EXPECT_FALSE(PathExists(path));
    ASSERT_TRUE(Project::EnsureDatabase(m_database, path, true));
    {
        test::RawDb raw(path);
        raw.Exec("INSERT INTO Notes VALUES ('2007-12-25', 'kept')");
    }
    m_log.Clear();
    // On an existing file nothing is logged and the row written before survives, so the file was
    // neither copied over nor rebuilt.
    EXPECT_TRUE(Project::EnsureDatabase(m_database, path, true));
    EXPECT_TRUE(m_log.Entries().empty());
    test::RawDb raw(path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes"), "kept");
}

} // namespace
} // namespace daybrook
