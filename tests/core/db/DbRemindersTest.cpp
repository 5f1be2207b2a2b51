// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbReminders.h"

#include "core/db/DbTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class DbRemindersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_TRUE(m_database.Open(m_path));
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only return from a void
    // function.
    std::vector<ReminderRecord> LoadAll()
    {
        std::vector<ReminderRecord> list;
        EXPECT_TRUE(m_db.LoadAll(list));
        return list;
    }

    // Sets each listed field to a fixed value, so a round trip through Save and LoadAll compares
    // those columns.
    static ReminderRecord Record(const std::string& text)
    {
        ReminderRecord record;
        record.recur = 2;
        record.date = "42";
        record.time = "0730";
        record.priority = 2;
        record.text = text;
        record.enabled = 1;
        record.soundFile = "/usr/share/sounds/chime.wav";
        record.flags = 1;
        return record;
    }

    // Sorted, so comparisons do not depend on the order LoadAll returns rows in.
    std::vector<int> StoredIds()
    {
        std::vector<int> ids;
        for (const ReminderRecord& record : LoadAll())
            ids.push_back(record.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
    Database m_database;
    // Declared after m_database, so the connection it is bound to already exists when it is built.
    DbReminders m_db{m_database};
};

TEST_F(DbRemindersTest, SaveInsertsWithANewIdThenUpdatesTheSameRow)
{
    ReminderRecord record = Record("Call Mum, it's her birthday");
    ASSERT_EQ(m_db.Save(record), 1);
    // An insert writes the new row's id back into the record.
    ASSERT_GT(record.id, 0);
    const int id = record.id;
    {
        test::RawDb raw(m_path);
        // The raw connection is scoped, so it is closed again before the table object carries on.
        EXPECT_EQ(raw.Text("SELECT _text FROM Reminders"), "Call Mum, it~`~s her birthday");
    }
    // The whole record compares equal, including the id assigned on insert.
    EXPECT_EQ(LoadAll(), std::vector<ReminderRecord>{record});

    record.text = "Changed";
    record.recur = 4;
    record.date = "12252007";
    record.flags = 0x7FFFFFF0; // unknown bits pass through
    ASSERT_EQ(m_db.Save(record), 1);
    // A record with an id updates that row in place and keeps its id.
    EXPECT_EQ(record.id, id);
    EXPECT_EQ(LoadAll(), std::vector<ReminderRecord>{record});

    // An id that has no row is refused rather than silently added.
    ReminderRecord ghost = Record("ghost");
    ghost.id = id + 100;
    // The refused save returns 0 and adds no row.
    EXPECT_EQ(m_db.Save(ghost), 0);
    EXPECT_EQ(LoadAll().size(), 1u);
}

// The stored mark for an apostrophe, wherever it stands and however the marks touch.
TEST(ApostropheMarksTest, EveryMarkAndNothingElseBecomesAnApostrophe)
{
    // Marks are matched left to right. In "~~`~" the first "~" stays and the next three form the
    // mark, giving "~'". In "~`~`~" the first three form the mark and "`~" stays. An unfinished
    // "end~`" is kept as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"plain", "plain"}, {"~`~", "'"},     {"it~`~s", "it's"},
        {"~`~~`~", "''"},   {"~~`~", "~'"},     {"~`~`~", "'`~"}, {"end~`", "end~`"},
        {"~`~a~`~", "'a'"}, {"~", "~"},
    };
    for (const auto& [stored, text] : cases) {
        EXPECT_EQ(DbBase::RestoreApostrophes(stored), text) << stored;
        // The round trip is checked only for texts without "~`", because such a text can itself
        // read back as an apostrophe, as "a~`~b" does in DbNotesTest.
        if (std::string_view(text).find("~`") == std::string_view::npos) {
            EXPECT_EQ(DbBase::RestoreApostrophes(DbBase::EscapeApostrophes(text)), text) << text;
        }
    }
}

TEST_F(DbRemindersTest, SetEnabledAndSetFlagsChangeOneColumnOfOneRow)
{
    ReminderRecord a = Record("a");
    ReminderRecord b = Record("b");
    ASSERT_EQ(m_db.Save(a), 1);
    ASSERT_EQ(m_db.Save(b), 1);
    EXPECT_EQ(m_db.SetEnabled(a.id, 0), 1);
    EXPECT_EQ(m_db.SetFlags(a.id, 6), 1);
    a.enabled = 0;
    a.flags = 6;
    EXPECT_EQ(LoadAll(), (std::vector<ReminderRecord>{a, b}));

    // An id of -1 or an id with no row changes nothing and returns 0.
    EXPECT_EQ(m_db.SetEnabled(-1, 0), 0);
    EXPECT_EQ(m_db.SetFlags(-1, 0), 0);
    EXPECT_EQ(m_db.SetEnabled(b.id + 50, 0), 0);
    EXPECT_EQ(m_db.DeleteOne(b.id + 50), 0);
    // Deleting an existing id returns 1 and removes only that row.
    EXPECT_EQ(m_db.DeleteOne(b.id), 1);
    EXPECT_EQ(LoadAll(), (std::vector<ReminderRecord>{a}));
}

TEST_F(DbRemindersTest, DeleteManyRemovesExactlyTheListedRows)
{
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) {
        ReminderRecord record = Record("r" + std::to_string(i));
        ASSERT_EQ(m_db.Save(record), 1);
        ids.push_back(record.id);
    }
    // An empty list succeeds and deletes nothing.
    EXPECT_EQ(m_db.DeleteMany({}), 1);
    EXPECT_EQ(StoredIds(), ids);

    // Ids out of order and repeated still delete each listed row once.
    EXPECT_EQ(m_db.DeleteMany({ids[6], ids[2], ids[6]}), 1);
    EXPECT_EQ(StoredIds(), (std::vector<int>{ids[0], ids[1], ids[3], ids[4], ids[5], ids[7]}));
}

TEST_F(DbRemindersTest, DeleteManyCopesWithMoreIdsThanOneFilterCanHold)
{
    {
        // 2500 rows are inserted through the raw connection in one transaction.
        test::RawDb raw(m_path);
        raw.Exec("BEGIN");
        for (int i = 0; i < 2500; ++i)
            raw.Exec("INSERT INTO Reminders (_enabled, _text) VALUES (1, 'x')");
        raw.Exec("COMMIT");
    }
    std::vector<int> ids = StoredIds();
    ASSERT_EQ(ids.size(), 2500u);
    const int keep = ids.back();
    ids.pop_back();
    // 2499 ids in one call must all be deleted, leaving only the last row.
    EXPECT_EQ(m_db.DeleteMany(ids), 1);
    EXPECT_EQ(StoredIds(), std::vector<int>{keep});
}

TEST_F(DbRemindersTest, AChangeThatFailsHalfwayIsRolledBackWhole)
{
    std::vector<int> ids;
    for (int i = 0; i < 450; ++i) {
        ReminderRecord record = Record("r");
        ASSERT_EQ(m_db.Save(record), 1);
        ids.push_back(record.id);
    }
    m_database.Close();
    {
        // The engine refuses to delete the last row and to store the text "refused".
        test::RawDb raw(m_path);
        raw.Exec("CREATE TRIGGER keep BEFORE DELETE ON Reminders WHEN OLD._id = " +
                 std::to_string(ids.back()) +
                 " BEGIN SELECT RAISE(ABORT, 'kept'); END;"
                 "CREATE TRIGGER refuse BEFORE UPDATE ON Reminders WHEN NEW._text = 'refused' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    ASSERT_TRUE(m_database.Open(m_path));
    // The trigger aborts the delete of the last id, so the call returns 0.
    EXPECT_EQ(m_db.DeleteMany(ids), 0);
    EXPECT_EQ(StoredIds(), ids); // the slices deleted before the failure came back

    ReminderRecord record = Record("refused");
    record.id = ids[0];
    // The update of an existing row is aborted by the refuse trigger and returns 0.
    EXPECT_EQ(m_db.Save(record), 0);
    // Later changes commit on their own: nothing was left pending by the failed ones.
    record.text = "after";
    ASSERT_EQ(m_db.Save(record), 1);
    m_database.Close();
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Reminders WHERE _id = " + std::to_string(ids[0])),
              "after");
    // All 450 rows remain, so none of the rows from the failed DeleteMany stayed deleted.
    EXPECT_EQ(raw.Int("SELECT count(*) FROM Reminders"), 450);
}

} // namespace
} // namespace daybrook
