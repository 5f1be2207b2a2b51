// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbCompact.h"

#include "base/AppLog.h"
#include "core/db/DbTestSupport.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class DbCompactTest : public ::testing::Test {
protected:
    // Fills 300 notes of about 207 characters each, 50 reminders and 50 to-do items, then deletes
    // most notes so the file has free pages.
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_TRUE(m_database.Open(m_path));
        DbNotes notes(m_database);
        DbReminders reminders(m_database);
        DbTodo todo(m_database);
        // All the inserts share one transaction and are committed together by Commit, which
        // returns 1 on success.
        Database::Transaction transaction(m_database);
        CalDate day(2007, 1, 1);
        // The days run from 2007-01-01 onwards. Deleting from 2007-03-01 with no last date keeps
        // 31 + 28 = 59 notes, "note 0" to "note 58".
        for (int i = 0; i < 300; ++i, day.NextDay())
            ASSERT_EQ(notes.WriteDay(day, "note " + std::to_string(i) + std::string(200, 'x')), 1);
        for (int i = 0; i < 50; ++i) {
            ReminderRecord record;
            record.text = "it's reminder " + std::to_string(i);
            record.date = "12252007";
            // Flags and order differ per row, so a compaction that mixed up rows would change
            // Contents.
            record.flags = i;
            ASSERT_EQ(reminders.Save(record), 1);
            TodoItem item;
            item.order = i;
            item.desc = "todo " + std::to_string(i);
            ASSERT_EQ(todo.Save(item), 1);
        }
        ASSERT_EQ(transaction.Commit(), 1);
        // Leave free pages behind for the compaction to drop.
        ASSERT_EQ(notes.DeleteRange(CalDate(2007, 3, 1), CalDate()), 1);
        // Each test starts with the connection closed.
        m_database.Close(); // compaction wants the file free
    }

    // Everything the tables hold, as one text; leaves the connection closed.
    std::string Contents()
    {
        // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only return from a void
        // function.
        EXPECT_TRUE(m_database.Open(m_path));
        NoteMap notes;
        std::vector<ReminderRecord> reminders;
        std::deque<TodoItem> items;
        // The range from 1900 to 2100 takes in every stored date.
        DbNotes(m_database).ReadRange(CalDate(1900, 1, 1), CalDate(2100, 1, 1), notes);
        EXPECT_TRUE(DbReminders(m_database).LoadAll(reminders));
        EXPECT_TRUE(DbTodo(m_database).LoadAll(items));
        std::string text;
        // Notes come out in key order, so two equal texts mean the same rows in the same order.
        for (const auto& [key, note] : notes)
            text += key + "=" + note + "\n";
        for (const ReminderRecord& r : reminders)
            text += std::to_string(r.id) + r.text + r.date + std::to_string(r.flags) + "\n";
        for (const TodoItem& item : items)
            text += std::to_string(item.id) + ":" + std::to_string(item.order) + item.desc + "\n";
        m_database.Close();
        return text;
    }

    std::uintmax_t Size() { return std::filesystem::file_size(m_path); }

    test::SandboxFolders m_sandbox;
    AppLog m_log;
    std::string m_path;
    Database m_database;
};

TEST_F(DbCompactTest, ReplacesTheFileByACompactCopyWithTheSameContents)
{
    const std::string before = Contents();
    ASSERT_NE(before.find("note 58"), std::string::npos);
    const std::string folder = m_sandbox.DataFolderPath(); // ends with "/"
    const auto original = Size();
    // Runs once with the folder without its trailing "/" and once with it, so Compact must accept
    // both.
    for (const std::string& given : {folder.substr(0, folder.size() - 1), folder}) {
        SCOPED_TRACE(given);
        // A stale temp.xxx is written before each run; Compact must leave none behind.
        m_sandbox.Program().Write("Settings/temp.xxx", "left over from a failed run");
        const auto size = Size();
        ASSERT_EQ(DbCompact::Compact(given, "datacomp.wcd", ""), 1);
        EXPECT_FALSE(PathExists(folder + "temp.xxx"));
        // Each run may keep the size or shrink it, never grow it.
        EXPECT_LE(Size(), size);
        EXPECT_EQ(Contents(), before);
    }
    // 241 of the 300 notes were deleted, so the first compaction must more than halve the file.
    EXPECT_LT(Size() * 2, original); // the deleted notes' pages are gone
    // The copy keeps the schema version: it is not taken for an older file at the next open.
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Int("PRAGMA user_version"), LatestVersion(SchemaMigrations()));
}

TEST_F(DbCompactTest, TheCommandClosesCompactsAndReopens)
{
    const std::string before = Contents();
    ASSERT_TRUE(m_database.Open(m_path));
    DbNotes notes(m_database); // a long-lived holder keeps working on the reopened connection
    // Closes the open connection, compacts the file and reopens it, returning 1 when all of that
    // succeeded.
    ASSERT_EQ(DbCompact::CompactCommand(m_database), 1);
    EXPECT_TRUE(m_database.IsOpen());
    NoteMap cache;
    // A table object made before the command reads the first note through the reopened connection.
    EXPECT_EQ(notes.ReadDay(CalDate(2007, 1, 1), cache).substr(0, 6), "note 0");
    m_database.Close();
    EXPECT_EQ(Contents(), before);
}

TEST_F(DbCompactTest, ANamedDestinationIsACopyAndTheDatabaseStays)
{
    std::string original;
    ASSERT_TRUE(ReadFile(m_path, original));
    // With a destination name, the compacted copy is written under that name, and the source stays
    // byte for byte as it was.
    ASSERT_EQ(DbCompact::Compact(m_sandbox.DataFolderPath(), "datacomp.wcd", "backup.wcd"), 1);
    std::string after;
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(after, original);
    test::RawDb copy(m_sandbox.DataFolderPath() + "backup.wcd");
    EXPECT_EQ(copy.Int("SELECT count(*) FROM Reminders"), 50);
}

TEST_F(DbCompactTest, AFailureLeavesTheDatabaseInPlace)
{
    const std::string before = Contents();
    // In use by an open connection: replacing the file under it would lose its later writes.
    ASSERT_TRUE(m_database.Open(m_path));
    m_log.Clear();
    // Compacting a file that is still open fails with 0 and one log entry.
    EXPECT_EQ(DbCompact::Compact(m_sandbox.DataFolderPath(), "datacomp.wcd", ""), 0);
    EXPECT_EQ(m_log.Entries().size(), 1u);
    DbNotes notes(m_database);
    // The connection keeps working after the refused compaction, and its write reaches the file.
    ASSERT_EQ(notes.WriteDay(CalDate(2007, 2, 28), "written after"), 1);
    m_database.Close();
    EXPECT_NE(Contents().find("written after"), std::string::npos);

    // A source that is no database.
    m_sandbox.Program().Write("Settings/broken.wcd", std::string(4096, 'b'));
    // 4096 bytes of 'b' are no database: the call fails and the file is left untouched.
    EXPECT_EQ(DbCompact::Compact(m_sandbox.DataFolderPath(), "broken.wcd", ""), 0);
    EXPECT_EQ(m_sandbox.Program().Read("Settings/broken.wcd"), std::string(4096, 'b'));
    // A missing source fails and is not created.
    EXPECT_EQ(DbCompact::Compact(m_sandbox.DataFolderPath(), "missing.wcd", ""), 0);
    EXPECT_FALSE(PathExists(m_sandbox.DataFolderPath() + "missing.wcd"));
}

} // namespace
} // namespace daybrook
