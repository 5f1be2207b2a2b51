// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "find/Finder.h"

#include "calendar/SpecialEvent.h"
#include "calendar/SubscribedDays.h"
#include "core/db/DbTestSupport.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "db/FindIndex.h"
#include "platform/SqlConnection.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A small set of items in several scripts, and what the finder lists for each.
class FinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_TRUE(m_database.Open(m_path));
        WriteNote(2019, 7, 7, "cargo bike and car wash");
        WriteNote(2020, 1, 5, "Plumber came, fixed the sink. Müller paid.");
        WriteNote(2021, 6, 10, "Café with Anna; don't forget the receipt");
        WriteNote(2022, 2, 2, "Car service: new brakes\nO'Brien's garage");
        WriteNote(2023, 3, 3, "Καλημέρα κόσμε, Привет мир, שלום עולם");
        WriteNote(2024, 4, 4, "我在北京工作 today");
        ReminderRecord reminder;
        reminder.text = "Call the plumber again";
        reminder.date = "05012024";
        reminder.time = "0900";
        ASSERT_EQ(DbReminders(m_database).Save(reminder), 1);
        m_reminderId = reminder.id;
        TodoItem item;
        item.completion = "0%";
        item.desc = "Buy bread";
        item.notes = "rye from the bakery";
        ASSERT_EQ(DbTodo(m_database).Save(item), 1);
        m_todoId = item.id;
        SpecialEvent birthday;
        birthday.month = 6;
        birthday.day = 12;
        birthday.description = "Anna's birthday";
        m_finder.SetSpecialEvents({birthday}, CalDate(2025, 1, 1));
    }

    void WriteNote(int year, int month, int day, const std::string& text)
    {
        ASSERT_EQ(DbNotes(m_database).WriteDay(CalDate(year, month, day), text), 1);
    }

    // What a query finds, in the list's order: "N2019-07-07" for a note, "R" a reminder,
    // "T" a todo item, "E" an event.
    std::vector<std::string> Found(const std::string& query)
    {
        bool ok = false;
        std::vector<std::string> names;
        for (const FindMatch& match : m_finder.Find(query, &ok)) {
            switch (match.kind) {
            case FindMatch::Kind::Note:
                names.push_back(Format("N%04d-%02d-%02d", match.date.Year(), match.date.Month(),
                                       match.date.Day()));
                break;
            case FindMatch::Kind::Reminder:
                names.push_back(match.id == m_reminderId ? "R" : "R?");
                break;
            case FindMatch::Kind::TodoItem:
                names.push_back(match.id == m_todoId ? "T" : "T?");
                break;
            case FindMatch::Kind::SpecialEvent:
                names.push_back("E");
                break;
            }
        }
        EXPECT_TRUE(ok) << query;
        return names;
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
    Database m_database;
    Finder m_finder{m_database};
    int m_reminderId = 0;
    int m_todoId = 0;
};

using Names = std::vector<std::string>;

TEST_F(FinderTest, SubscribedCalendarsEventsAreFoundOnTheirDays)
{
    SpecialEvent birthday;
    birthday.month = 6;
    birthday.day = 12;
    birthday.description = "Anna's birthday";
    SubscribedDays subscribed;
    subscribed.Add(CalDate(2025, 3, 3), {"Rosenmontag", 0xcc0000, "Feiertage"});
    subscribed.Add(CalDate(2026, 2, 16), {"Rosenmontag", 0xcc0000, "Feiertage"});
    m_finder.SetSpecialEvents({birthday}, CalDate(2025, 1, 1), &subscribed);
    const std::vector<FindMatch> found = m_finder.Find("rosen");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].date, CalDate(2026, 2, 16));
    EXPECT_EQ(found[1].date, CalDate(2025, 3, 3));
    EXPECT_EQ(found[0].kind, FindMatch::Kind::SpecialEvent);
    EXPECT_EQ(found[0].text, "Rosenmontag");
    EXPECT_EQ(Found("anna"), (Names{"E", "N2021-06-10"})); // the user's own still found
}

// A weekly event of the account's calendars is one result, on its next day, that knows where the
// event is stored.
TEST_F(FinderTest, AnAccountEventIsFoundOnceOnItsNextDay)
{
    SubscribedDays account;
    for (const CalDate& day : {CalDate(2024, 12, 25), CalDate(2025, 1, 1), CalDate(2025, 1, 8)})
        account.Add(day, {"Choir practice", 0x3366cc, "Personal", 7, "choir-1", "", false});
    account.Add(CalDate(2024, 12, 20), {"Choir concert", 0x3366cc, "Personal", 7, "concert"});
    m_finder.SetSpecialEvents({}, CalDate(2025, 1, 1), nullptr, &account);
    const std::vector<FindMatch> found = m_finder.Find("choir");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].date, CalDate(2025, 1, 1));
    EXPECT_EQ(found[0].uid, "choir-1");
    EXPECT_EQ(found[0].calendarId, 7);
    EXPECT_EQ(found[0].id, -1);
    EXPECT_EQ(found[1].date, CalDate(2024, 12, 20)); // past ones keep their day
    EXPECT_EQ(found[1].uid, "concert");
}

TEST_F(FinderTest, QueriesFindWhatPeopleMean)
{
    const struct {
        const char* query;
        Names found;
    } cases[] = {
        // Case, accents and word starts.
        {"plumb", {"R", "N2020-01-05"}},
        {"PLUMBER", {"R", "N2020-01-05"}},
        {"muller", {"N2020-01-05"}},
        {"MÜLLER", {"N2020-01-05"}},
        {"cafe", {"N2021-06-10"}},
        {"umber", {}},
        // Words in any order; the event and the todo item are found too, newest first.
        {"sink plumber", {"N2020-01-05"}},
        {"anna", {"E", "N2021-06-10"}},
        {"bakery rye", {"T"}},
        {"bread", {"T"}},
        // Phrases: exact words, one after another.
        {"\"new brakes\"", {"N2022-02-02"}},
        {"\"brakes new\"", {}},
        {"\"new brake\"", {}},
        // Leaving out.
        {"car", {"N2022-02-02", "N2019-07-07"}},
        {"car -wash", {"N2022-02-02"}},
        {"car -\"car wash\"", {"N2022-02-02"}},
        {"-car", {}},
        // Apostrophes, stored escaped, and punctuation.
        {"o'brien", {"N2022-02-02"}},
        {"o'brien's", {"N2022-02-02"}},
        {"don't", {"N2021-06-10"}},
        {"anna's", {"E"}},
        {"service:", {"N2022-02-02"}},
        {"~`~", {}},
        // Other scripts.
        {"привет", {"N2023-03-03"}},
        {"МИР", {"N2023-03-03"}},
        {"καλημέρα", {"N2023-03-03"}},
        {"ΚΌΣΜΕ", {"N2023-03-03"}},
        {"שלום", {"N2023-03-03"}},
        {"北京", {"N2024-04-04"}},
        {"工作 today", {"N2024-04-04"}},
        {"北京 -today", {}},
        {"上海", {}},
        // Nothing to look for.
        {"", {}},
        {"  \"\" - ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(c.query), c.found) << c.query;
}

TEST_F(FinderTest, MatchingWordsAreMarkedInTheText)
{
    const std::string text = "Plumber came, Müller paid; 在北京工作";
    std::vector<std::string> marked;
    for (const auto& [begin, end] : m_finder.Highlights("plumb muller 北京 -paid", text))
        marked.push_back(
            text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
    EXPECT_EQ(marked, (Names{"Plumber", "Müller", "北京"}));
}

TEST_F(FinderTest, ItemsFollowTheirChanges)
{
    WriteNote(2020, 1, 5, "the drain was blocked");
    WriteNote(2019, 7, 7, "");
    TodoItem item;
    item.id = m_todoId;
    item.order = 0;
    item.completion = "100%";
    item.desc = "Buy bread";
    item.notes = "wholemeal";
    ASSERT_EQ(DbTodo(m_database).Save(item), 1);
    EXPECT_EQ(Found("rye"), Names{});
    EXPECT_EQ(Found("wholemeal bread"), Names{"T"});
    EXPECT_EQ(Found("plumber"), Names{"R"});
    EXPECT_EQ(Found("drain"), Names{"N2020-01-05"});
    EXPECT_EQ(Found("cargo"), Names{});
    ASSERT_EQ(DbReminders(m_database).DeleteOne(m_reminderId), 1);
    EXPECT_EQ(Found("plumber"), Names{});
}

TEST_F(FinderTest, AChangeRolledBackLeavesTheIndexAsItWas)
{
    {
        Database::Transaction transaction(m_database);
        ASSERT_TRUE(transaction.Ok());
        WriteNote(2020, 1, 5, "zebra crossing");
        WriteNote(2025, 5, 5, "zebra again");
        ASSERT_EQ(DbNotes(m_database).DeleteRange(CalDate(2023, 1, 1), CalDate(2024, 12, 31)), 1);
        EXPECT_EQ(Found("zebra"), (Names{"N2025-05-05", "N2020-01-05"}));
        // Not committed: rolled back here.
    }
    EXPECT_EQ(Found("zebra"), Names{});
    EXPECT_EQ(Found("plumber"), (Names{"R", "N2020-01-05"}));
    EXPECT_EQ(Found("北京"), Names{"N2024-04-04"});
    EXPECT_TRUE(FindIndex::IsSound(m_database.Connection()));
}

// Opens the file again after breaking its index the way a crash, a tool or a bad disk might.
class FinderRebuildTest : public FinderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FinderRebuildTest, ABrokenIndexIsMadeAgainAtOpen)
{
    m_database.Close();
    {
        test::RawDb raw(m_path);
        raw.Exec(GetParam());
    }
    ASSERT_TRUE(m_database.Open(m_path));
    EXPECT_TRUE(FindIndex::IsSound(m_database.Connection()));
    EXPECT_EQ(Found("plumb"), (Names{"R", "N2020-01-05"}));
    // The triggers are back too: a new note is found.
    WriteNote(2018, 1, 1, "plumbing");
    EXPECT_EQ(Found("plumb"), (Names{"R", "N2020-01-05", "N2018-01-01"}));
}

// The program's start checks the table and the triggers at open and the content after its
// first paint: every breakage is mended by then.
TEST_P(FinderRebuildTest, ABrokenIndexIsMadeAgainByTheCheckAfterTheStart)
{
    m_database.Close();
    {
        test::RawDb raw(m_path);
        raw.Exec(GetParam());
    }
    m_database.SetChecksIndexContentLater(true);
    ASSERT_TRUE(m_database.Open(m_path));
    EXPECT_TRUE(FindIndex::IsSound(m_database.Connection(), FindIndex::Check::Structure));
    EXPECT_TRUE(m_database.CheckFindIndex());
    EXPECT_TRUE(FindIndex::IsSound(m_database.Connection()));
    EXPECT_EQ(Found("plumb"), (Names{"R", "N2020-01-05"}));
    WriteNote(2018, 1, 1, "plumbing");
    EXPECT_EQ(Found("plumb"), (Names{"R", "N2020-01-05", "N2018-01-01"}));
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, FinderRebuildTest,
    ::testing::Values(
        // Deleted.
        "DROP TABLE FindIndex",
        // Its words lost, its leaf pages overwritten.
        "DELETE FROM FindIndex_data WHERE id > 10",
        "UPDATE FindIndex_data SET block = X'FFFFFFFF00' WHERE id > 10",
        // A part of the table gone.
        "DROP TABLE FindIndex_idx",
        // A trigger missing, so changes would no longer reach the index.
        "DROP TRIGGER FindNotesUpdate",
        // A file from before the index, at the schema version before it.
        "DROP TABLE FindIndex; DROP TRIGGER FindNotesInsert; DROP TRIGGER FindNotesDelete; "
        "DROP TRIGGER FindNotesUpdate; DROP TRIGGER FindRemindersInsert; "
        "DROP TRIGGER FindRemindersDelete; DROP TRIGGER FindRemindersUpdate; "
        "DROP TRIGGER FindTodoInsert; DROP TRIGGER FindTodoDelete; DROP TRIGGER FindTodoUpdate; "
        "PRAGMA user_version = 1"));

TEST_F(FinderTest, TheIndexStaysSmallBesideTheTables)
{
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("PRAGMA user_version"), std::to_string(LatestVersion(SchemaMigrations())));
    // Only the words are kept: no copy of the texts.
    EXPECT_EQ(raw.Int("SELECT count(*) FROM sqlite_schema WHERE name = 'FindIndex_content'"), 0);
}

} // namespace
} // namespace daybrook
