// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "notes/NoteCache.h"

#include "core/db/DbTestSupport.h"
#include "db/Database.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>

namespace daybrook {
namespace {

class NoteCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_TRUE(m_database.Open(m_path));
        DbNotes notes(m_database);
        for (const auto& [date, text] :
             std::vector<std::pair<CalDate, std::string>>{{CalDate(2007, 10, 31), "October"},
                                                          {CalDate(2007, 11, 1), "November"},
                                                          {CalDate(2007, 12, 25), "Christmas"},
                                                          {CalDate(2008, 1, 31), "January"},
                                                          {CalDate(2008, 2, 1), "February"},
                                                          {CalDate(2009, 6, 15), "far away"}})
            ASSERT_EQ(notes.WriteDay(date, text), 1);
    }

    std::string StoredText(const std::string& isoDate)
    {
        test::RawDb raw(m_path);
        return raw.Text("SELECT _text FROM Notes WHERE _date = '" + isoDate + "'");
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
    Database m_database;
    NoteCache m_cache{m_database};
};

TEST_F(NoteCacheTest, HoldsTheMonthsAroundTheShownOneAndReadsAFurtherMonthOnDemand)
{
    NoteCache& cache = m_cache;
    cache.LoadMonths(2007, 12);
    // Change the table behind the cache: days of the three months come from memory.
    {
        test::RawDb raw(m_path);
        raw.Exec("UPDATE Notes SET _text = 'changed'");
    }
    EXPECT_EQ(cache.Note(CalDate(2007, 11, 1)), "November");
    EXPECT_EQ(cache.Note(CalDate(2007, 12, 25)), "Christmas");
    EXPECT_EQ(cache.Note(CalDate(2008, 1, 31)), "January");
    EXPECT_EQ(cache.Note(CalDate(2007, 12, 24)), "");
    // Outside them the month is read when asked for.
    EXPECT_EQ(cache.Note(CalDate(2007, 10, 31)), "changed");
    EXPECT_EQ(cache.Note(CalDate(2008, 2, 1)), "changed");
    EXPECT_EQ(cache.Note(CalDate(2009, 6, 15)), "changed");

    cache.Reload();
    EXPECT_EQ(cache.Note(CalDate(2007, 12, 25)), "changed");
    // The year boundary: January's neighbours are December and February.
    cache.LoadMonths(2008, 1);
    EXPECT_TRUE(cache.HasNote(CalDate(2007, 12, 25)));
    EXPECT_TRUE(cache.HasNote(CalDate(2008, 2, 1)));
}

TEST_F(NoteCacheTest, WritesGoThroughAndAnEmptyTextDeletesTheRow)
{
    NoteCache& cache = m_cache;
    cache.LoadMonths(2007, 12);
    ASSERT_EQ(cache.SetNote(CalDate(2007, 12, 24), "Eve's party"), 1);
    EXPECT_EQ(StoredText("2007-12-24"), "Eve~`~s party");
    ASSERT_EQ(cache.SetNote(CalDate(2007, 12, 25), ""), 1);
    EXPECT_FALSE(cache.HasNote(CalDate(2007, 12, 25)));
    {
        test::RawDb raw(m_path);
        EXPECT_EQ(raw.Int("SELECT count(*) FROM Notes WHERE _date = '2007-12-25'"), 0);
    }
    // A day of a month not held at all.
    ASSERT_EQ(cache.SetNote(CalDate(2010, 3, 3), "later"), 1);
    EXPECT_EQ(cache.Note(CalDate(2010, 3, 3)), "later");
    EXPECT_EQ(StoredText("2010-03-03"), "later");
}

TEST_F(NoteCacheTest, AWriteTheTableRefusesKeepsTheTypedTextOnScreen)
{
    NoteCache& cache = m_cache;
    cache.LoadMonths(2007, 12);
    test::RawDb other(m_path);
    other.Exec("PRAGMA busy_timeout=0; BEGIN IMMEDIATE");
    EXPECT_EQ(cache.SetNote(CalDate(2007, 12, 25), "typed"), 0);
    EXPECT_EQ(cache.Note(CalDate(2007, 12, 25)), "typed");
    other.Exec("ROLLBACK");
    EXPECT_EQ(StoredText("2007-12-25"), "Christmas");
}

TEST_F(NoteCacheTest, AFullDiskKeepsTheTypedTextAndEverythingStoredBefore)
{
    NoteCache& cache = m_cache;
    cache.LoadMonths(2007, 12);
    std::string bytes;
    ASSERT_TRUE(ReadFile(m_path, bytes));
    const std::string longNote(200 * 1024, 'w');

    // No file may grow past the database's present size, as on a disk that is full (a limit
    // that holds for root too); the signal it raises is ignored, so the write just fails.
    struct rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit full = old;
    full.rlim_cur = bytes.size();
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);
    const int written = cache.SetNote(CalDate(2007, 12, 25), longNote);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(written, 0);
    EXPECT_EQ(cache.Note(CalDate(2007, 12, 25)), longNote);
    EXPECT_EQ(StoredText("2007-12-25"), "Christmas");
    EXPECT_EQ(StoredText("2008-02-01"), "February");
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    // With room again the same text goes in.
    EXPECT_EQ(cache.SetNote(CalDate(2007, 12, 25), longNote), 1);
    EXPECT_EQ(StoredText("2007-12-25"), longNote);
}

TEST_F(NoteCacheTest, DeleteRangeReloadsTheMonths)
{
    NoteCache& cache = m_cache;
    cache.LoadMonths(2008, 1);
    ASSERT_EQ(cache.Note(CalDate(2009, 6, 15)), "far away"); // the further month
    ASSERT_EQ(cache.DeleteRange(CalDate(), CalDate(2008, 1, 31)), 1);
    EXPECT_EQ(cache.Note(CalDate(2007, 12, 25)), "");
    EXPECT_EQ(cache.Note(CalDate(2008, 1, 31)), "January"); // the last day is kept
    EXPECT_EQ(cache.Note(CalDate(2008, 2, 1)), "February");
    EXPECT_EQ(cache.Note(CalDate(2009, 6, 15)), "far away");
}

TEST_F(NoteCacheTest, AnnouncesEveryWriteAndReloadButNotAnotherMonthShown)
{
    std::vector<NoteChange> heard;
    std::vector<std::string> seen; // what a listener reads from the cache when told
    const Subscription subscription = m_cache.Changes().Listen([&](const NoteChange& change) {
        heard.push_back(change);
        seen.push_back(m_cache.Note(change.manyDays ? CalDate(2008, 1, 31) : change.day));
    });
    m_cache.LoadMonths(2007, 12);
    EXPECT_EQ(m_cache.Note(CalDate(2009, 6, 15)), "far away");
    EXPECT_TRUE(heard.empty());

    ASSERT_EQ(m_cache.SetNote(CalDate(2007, 12, 24), "Eve"), 1);
    {
        // Refused by the table, yet shown: the views must hear of it too.
        test::RawDb other(m_path);
        other.Exec("PRAGMA busy_timeout=0; BEGIN IMMEDIATE");
        EXPECT_EQ(m_cache.SetNote(CalDate(2007, 12, 25), "typed"), 0);
        other.Exec("ROLLBACK");
    }
    {
        // Written behind the cache, as an import does: the reload tells.
        test::RawDb raw(m_path);
        raw.Exec("UPDATE Notes SET _text = 'imported' WHERE _date = '2008-01-31'");
    }
    m_cache.Reload();
    ASSERT_EQ(m_cache.DeleteRange(CalDate(2008, 1, 1), CalDate(2008, 1, 31)), 1);

    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].day, CalDate(2007, 12, 24));
    EXPECT_FALSE(heard[0].manyDays);
    EXPECT_EQ(heard[1].day, CalDate(2007, 12, 25));
    EXPECT_FALSE(heard[1].manyDays);
    EXPECT_TRUE(heard[2].manyDays);
    EXPECT_TRUE(heard[3].manyDays);
    EXPECT_EQ(seen, (std::vector<std::string>{"Eve", "typed", "imported", ""}));
}

} // namespace
} // namespace daybrook
