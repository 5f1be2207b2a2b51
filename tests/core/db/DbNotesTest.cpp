// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbNotes.h"

#include "core/db/DbTestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

class DbNotesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_TRUE(m_database.Open(m_path));
    }

    // Every stored row as "YYYY-MM-DD=text", in day order.
    std::vector<std::string> Rows()
    {
        // RawDb::Text returns only the first row, so each row is fetched on its own with LIMIT 1
        // OFFSET i.
        test::RawDb raw(m_path);
        std::vector<std::string> rows;
        const int count = raw.Int("SELECT count(*) FROM Notes");
        for (int i = 0; i < count; ++i)
            rows.push_back(raw.Text("SELECT _date || '=' || _text FROM Notes ORDER BY _date "
                                    "LIMIT 1 OFFSET " +
                                    std::to_string(i)));
        return rows;
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
    Database m_database;
    // Declared after m_database, so the connection it is bound to already exists when it is built.
    DbNotes m_notes{m_database};
};

TEST_F(DbNotesTest, ApostrophesAreStoredEscapedAndReadBack)
{
    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), "it's done"), 1);
    // The apostrophe is stored as the three-character mark "~`~".
    EXPECT_EQ(Rows(), std::vector<std::string>{"2007-12-25=it~`~s done"});
    NoteMap cache;
    EXPECT_EQ(m_notes.ReadDay(CalDate(2007, 12, 25), cache), "it's done");
    // ReadDay also puts the day's text in the cache, under a key with no dashes.
    EXPECT_EQ(cache, (NoteMap{{"20071225", "it's done"}}));

    // A text typed with the escape itself reads back with an apostrophe in its place.
    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 26), "a~`~b"), 1);
    EXPECT_EQ(m_notes.ReadDay(CalDate(2007, 12, 26), cache), "a'b");
}

TEST_F(DbNotesTest, WritingCreatesUpdatesInPlaceAndAnEmptyTextDeletes)
{
    NoteMap cache;
    // With no row, ReadDay returns "" and adds nothing to the cache.
    EXPECT_EQ(m_notes.ReadDay(CalDate(2007, 12, 25), cache), "");
    EXPECT_TRUE(cache.empty());

    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), "first"), 1);
    // The second write replaces the first in the same row, so only one row remains.
    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), "second"), 1);
    EXPECT_EQ(Rows(), std::vector<std::string>{"2007-12-25=second"});

    // An empty text deletes the day's row and still counts as success.
    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), ""), 1);
    EXPECT_TRUE(Rows().empty());
    // No row and no text: nothing to do, and nothing is written (the file stays as it is).
    test::RawDb raw(m_path);
    // data_version, read on this separate connection, changes only when another connection
    // commits, so an equal value shows nothing was committed.
    const int changes = raw.Int("PRAGMA data_version");
    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), ""), 1);
    EXPECT_EQ(raw.Int("PRAGMA data_version"), changes);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(DbNotesTest, LongAndMultiLineTextsAreKeptWhole)
{
    std::string text = "line one\r\nline two\n";
    // Builds a text over 70000 characters holding CR LF, a bare LF, non-ASCII letters and
    // apostrophes.
    while (text.size() < 70000)
        text += "Zürich °C 'quoted' ";
    // 2008-02-29 is a leap day, so the date must be accepted as valid.
    ASSERT_EQ(m_notes.WriteDay(CalDate(2008, 2, 29), text), 1);
    NoteMap cache;
    EXPECT_EQ(m_notes.ReadDay(CalDate(2008, 2, 29), cache), text);
}

TEST_F(DbNotesTest, ReadRangeFillsOneKeyPerDayAndKeepsEntriesTheCacheHolds)
{
    for (int day = 1; day <= 31; ++day)
        ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, day), "d" + std::to_string(day)), 1);
    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 11, 30), "before"), 1);
    ASSERT_EQ(m_notes.WriteDay(CalDate(2008, 1, 1), "after"), 1);

    // An entry the cache already holds for 2007-12-05 must win over the stored "d5".
    NoteMap cache{{"20071205", "typed, not stored yet"}};
    m_notes.ReadRange(CalDate(2007, 12, 1), CalDate(2007, 12, 31), cache);
    // One key for each December day, 31 in all; the notes for 2007-11-30 and 2008-01-01 are
    // outside the range and not added.
    ASSERT_EQ(cache.size(), 31u);
    EXPECT_EQ(cache.begin()->first, "20071201");
    EXPECT_EQ(cache.rbegin()->first, "20071231");
    EXPECT_EQ(cache["20071205"], "typed, not stored yet");
    EXPECT_EQ(cache["20071231"], "d31");
}

TEST_F(DbNotesTest, DeleteRangeWithEachCombinationOfEmptyDates)
{
    // A default CalDate is the empty date that leaves one end of the range open.
    const CalDate none;
    struct Case {
        const char* name;
        CalDate first;
        CalDate last;
        std::vector<std::string> left;
    };
    // Example, only last 2007-12-25: rows before it (12-01 and 12-24) go, and 12-25 and 2008-01-01
    // stay.
    const std::vector<Case> cases = {
        {"both empty: all", none, none, {}},
        {"only last: before it, the day itself kept",
         none,
         CalDate(2007, 12, 25),
         {"2007-12-25=c", "2008-01-01=d"}},
        {"only first: that day and later",
         CalDate(2007, 12, 25),
         none,
         {"2007-12-01=a", "2007-12-24=b"}},
        {"both: both ends included",
         CalDate(2007, 12, 24),
         CalDate(2007, 12, 25),
         {"2007-12-01=a", "2008-01-01=d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first empties the table with two empty dates, then writes the same four rows.
        ASSERT_EQ(m_notes.DeleteRange(none, none), 1);
        ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 1), "a"), 1);
        ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 24), "b"), 1);
        ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), "c"), 1);
        ASSERT_EQ(m_notes.WriteDay(CalDate(2008, 1, 1), "d"), 1);
        EXPECT_EQ(m_notes.DeleteRange(c.first, c.last), 1);
        EXPECT_EQ(Rows(), c.left);
    }
}

TEST_F(DbNotesTest, AWriteTheDatabaseRefusesReturnsZeroAndChangesNothing)
{
    ASSERT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), "old"), 1);
    test::RawDb other(m_path);
    // BEGIN IMMEDIATE takes the write lock on the second connection and holds it until ROLLBACK.
    other.Exec("PRAGMA busy_timeout=0; BEGIN IMMEDIATE");
    // The update, the insert and the delete are all refused with 0.
    EXPECT_EQ(m_notes.WriteDay(CalDate(2007, 12, 25), "new"), 0);
    EXPECT_EQ(m_notes.WriteDay(CalDate(2007, 12, 26), "new"), 0);
    EXPECT_EQ(m_notes.DeleteRange({}, {}), 0);
    other.Exec("ROLLBACK");
    // The stored row still holds the text from before the lock.
    EXPECT_EQ(Rows(), std::vector<std::string>{"2007-12-25=old"});
}

} // namespace
} // namespace daybrook
