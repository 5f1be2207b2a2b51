// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/db/DbTestSupport.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Each test opens a fresh database and gets calendar and event table objects over it.
class CalendarStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        // An ASSERT in SetUp stops the test before its body runs when the database does not open.
        ASSERT_TRUE(m_database.Open(m_path));
    }

    // Upserts a calendar with only an address and a name. Upsert fills in the row, including its
    // id and the stored defaults, and the caller then sees them.
    CalendarRow Stored(const std::string& address, const std::string& name)
    {
        CalendarRow row;
        row.address = address;
        row.displayName = name;
        EXPECT_TRUE(m_calendars.Upsert(row));
        return row;
    }

    // Builds an event whose path and etag have a fixed form, so tests only name the calendar and
    // the UID.
    StoredEvent Event(std::int64_t calendar, const std::string& uid, const std::string& ics = "x")
    {
        StoredEvent event;
        event.calendarId = calendar;
        event.uid = uid;
        event.ics = ics;
        event.href = "/cal/" + uid + ".ics";
        event.etag = "\"1\"";
        return event;
    }

    // Lists events as "calendarId:uid". value() throws when the query gave no result, which fails
    // the test.
    std::vector<std::string> Uids(const std::optional<std::vector<StoredEvent>>& events)
    {
        std::vector<std::string> uids;
        for (const StoredEvent& event : events.value())
            uids.push_back(std::to_string(event.calendarId) + ":" + event.uid);
        return uids;
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
    Database m_database;
    // Declared after m_database, so these are built after it and destroyed before it.
    DbCalendars m_calendars{m_database};
    DbEvents m_events{m_database};
};

TEST_F(CalendarStoreTest, RediscoveryKeepsTheUsersChoicesAndTheToken)
{
    CalendarRow work = Stored("https://dav.example/cal/work/", "Work");
    ASSERT_GT(work.id, 0);
    EXPECT_TRUE(work.shown);
    EXPECT_FALSE(work.isDefault);
    ASSERT_TRUE(m_calendars.SetShown(work.id, false));
    ASSERT_TRUE(m_calendars.SetDefault(work.id));
    ASSERT_TRUE(m_calendars.SetSyncToken(work.id, "token-1"));

    // The server's facts change; the user's choices and the token the row does not bring stay.
    CalendarRow again;
    again.address = work.address;
    again.displayName = "Office";
    again.rgb = 0x3366CC;
    again.holdsTasks = true;
    again.readOnly = true;
    ASSERT_TRUE(m_calendars.Upsert(again));
    EXPECT_EQ(again.id, work.id);
    EXPECT_FALSE(again.shown);
    EXPECT_TRUE(again.isDefault);
    EXPECT_EQ(again.syncToken, "token-1");
    EXPECT_EQ(m_calendars.ByAddress(work.address), again);
    EXPECT_EQ(m_calendars.ById(work.id), again);

    // A token that the row does bring replaces the stored one.
    again.syncToken = "token-2";
    ASSERT_TRUE(m_calendars.Upsert(again));
    EXPECT_EQ(m_calendars.ById(work.id)->syncToken, "token-2");

    // A new calendar that asks to be the default does not take it from the user's choice.
    CalendarRow daybrook;
    daybrook.address = "https://dav.example/cal/daybrook/";
    daybrook.displayName = "Daybrook";
    daybrook.isDefault = true;
    // Upsert clears the new row's isDefault because another calendar is already the default.
    ASSERT_TRUE(m_calendars.Upsert(daybrook));
    EXPECT_FALSE(daybrook.isDefault);
    EXPECT_EQ(m_calendars.Default()->id, work.id);
    EXPECT_EQ(m_calendars.All()->size(), 2u);
    EXPECT_FALSE(m_calendars.ByAddress("https://dav.example/cal/none/"));
}

TEST_F(CalendarStoreTest, OneDefaultAtMost)
{
    EXPECT_FALSE(m_calendars.Default());
    const CalendarRow a = Stored("https://dav.example/a/", "A");
    const CalendarRow b = Stored("https://dav.example/b/", "B");
    ASSERT_TRUE(m_calendars.SetDefault(a.id));
    // Making b the default takes the flag from a, so at most one row holds it.
    ASSERT_TRUE(m_calendars.SetDefault(b.id));
    EXPECT_EQ(m_calendars.Default()->id, b.id);
    EXPECT_FALSE(m_calendars.ById(a.id)->isDefault);
    // No such calendar: the earlier default stays.
    EXPECT_FALSE(m_calendars.SetDefault(b.id + 100));
    EXPECT_EQ(m_calendars.Default()->id, b.id);
    EXPECT_FALSE(m_calendars.SetShown(b.id + 100, false));
}

TEST_F(CalendarStoreTest, EventsAreKeptPerCalendarAndGoWithTheirCalendar)
{
    const CalendarRow a = Stored("https://dav.example/a/", "A");
    const CalendarRow b = Stored("https://dav.example/b/", "B");
    // The batch is out of UID order and spans two calendars. ForCalendar returns only a's events,
    // sorted by UID.
    const std::vector<StoredEvent> batch = {Event(a.id, "u2"), Event(a.id, "u1"),
                                            Event(b.id, "u1")};
    ASSERT_TRUE(m_events.PutMany(batch));
    EXPECT_EQ(
        Uids(m_events.ForCalendar(a.id)),
        (std::vector<std::string>{std::to_string(a.id) + ":u1", std::to_string(a.id) + ":u2"}));

    // A second Put of the same calendar and UID replaces the item.
    StoredEvent edited = Event(a.id, "u1", "edited");
    edited.changedHere = true;
    // Events are keyed by calendar and UID, so this replaces a's u1 while b's u1 stays.
    ASSERT_TRUE(m_events.Put(edited));
    EXPECT_EQ(m_events.Find(a.id, "u1"), edited);
    EXPECT_EQ(m_events.Find(b.id, "u1"), batch[2]);
    EXPECT_FALSE(m_events.Find(b.id, "u2"));

    // MarkDeleted keeps the row and sets deletedHere, and an unknown UID gives false.
    ASSERT_TRUE(m_events.MarkDeleted(b.id, "u1"));
    EXPECT_FALSE(m_events.MarkDeleted(b.id, "none"));
    EXPECT_TRUE(m_events.Find(b.id, "u1")->deletedHere);
    // ChangedHere lists both the event edited here and the one deleted here.
    EXPECT_EQ(
        Uids(m_events.ChangedHere()),
        (std::vector<std::string>{std::to_string(a.id) + ":u1", std::to_string(b.id) + ":u1"}));

    ASSERT_TRUE(m_events.Remove(a.id, "u2"));
    // Removing an event that is already gone still succeeds.
    ASSERT_TRUE(m_events.Remove(a.id, "u2"));
    // Removing a calendar removes its events too.
    ASSERT_TRUE(m_calendars.Remove(b.id));
    EXPECT_FALSE(m_calendars.ById(b.id));
    EXPECT_TRUE(m_events.ForCalendar(b.id)->empty());
    EXPECT_EQ(m_events.ForCalendar(a.id)->size(), 1u);
}

TEST_F(CalendarStoreTest, ASpanIsClearedWhenTheTextChanges)
{
    const CalendarRow a = Stored("https://dav.example/a/", "A");
    ASSERT_TRUE(
        m_events.PutMany(std::vector<StoredEvent>{Event(a.id, "march"), Event(a.id, "endless")}));
    // A trailing "?" marks a candidate whose span is not yet known.
    const auto touching = [&](const CalDate& from, const CalDate& to) {
        std::vector<std::string> found;
        const auto candidates = m_events.Touching(a.id, from, to);
        for (const DbEvents::Candidate& candidate : candidates.value())
            found.push_back(candidate.event.uid + (candidate.spanKnown ? "" : "?"));
        return found;
    };
    // Not worked out yet: every item may touch any day.
    EXPECT_EQ(touching(CalDate(2030, 1, 1), CalDate(2030, 1, 31)),
              (std::vector<std::string>{"endless?", "march?"}));
    ASSERT_TRUE(m_events.SetSpan(a.id, "march", CalDate(2024, 3, 1), CalDate(2024, 3, 31)));
    // An empty end means the span never ends.
    ASSERT_TRUE(m_events.SetSpan(a.id, "endless", CalDate(2024, 3, 20), std::nullopt));
    EXPECT_EQ(touching(CalDate(2024, 2, 1), CalDate(2024, 2, 29)), std::vector<std::string>{});
    // Both ends are inclusive: march ends on March 31, which is this range's first day.
    EXPECT_EQ(touching(CalDate(2024, 3, 31), CalDate(2024, 4, 2)),
              (std::vector<std::string>{"endless", "march"}));
    EXPECT_EQ(touching(CalDate(2030, 1, 1), CalDate(2030, 1, 31)),
              std::vector<std::string>{"endless"});
    // New text clears the stored span, so march is once more a candidate with "?".
    ASSERT_TRUE(m_events.Put(Event(a.id, "march", "moved to 2030")));
    EXPECT_EQ(touching(CalDate(2030, 1, 1), CalDate(2030, 1, 31)),
              (std::vector<std::string>{"endless", "march?"}));
    // Items deleted here are no longer shown.
    ASSERT_TRUE(m_events.MarkDeleted(a.id, "endless"));
    EXPECT_EQ(touching(CalDate(2030, 1, 1), CalDate(2030, 1, 31)),
              std::vector<std::string>{"march?"});
}

TEST_F(CalendarStoreTest, AnOlderFileGetsTheTablesOnOpening)
{
    // Closing first lets the raw connection change the file on its own.
    m_database.Close();
    {
        test::RawDb raw(m_path);
        // Leaves a file at version 5 without the two tables. Opening must create them and set
        // version 6.
        raw.Exec("DROP TABLE IF EXISTS Events; DROP TABLE IF EXISTS Calendars;"
                 "PRAGMA user_version = 5");
    }
    ASSERT_TRUE(m_database.Open(m_path)) << m_database.MigrationError();
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Int("SELECT count(*) FROM sqlite_master WHERE name IN ('Calendars', 'Events')"),
              2);
    EXPECT_EQ(raw.Int("PRAGMA user_version"), 6);
}

} // namespace
} // namespace daybrook
