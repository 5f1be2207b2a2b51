// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The import goes through the stores the window shows: each kind arrives as one batch that its
// store announces once, and a failed import leaves the stores showing the tables.
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "core/ical/IcalReportDump.h"
#include "ical/IcalImport.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

std::string Day(int offset)
{
    CalDate day(2026, 12, 2);
    for (int i = 0; i < offset; ++i)
        day.NextDay();
    char text[9];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.Year(), day.Month(), day.Day());
    return text;
}

// count timed events with an alarm, todos, journals (from December 2 on; the first two on one day)
// and all-day events each.
std::string CalendarOf(int count)
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        text += "BEGIN:VEVENT\r\nUID:timed-" + n + "\r\nSUMMARY:Meeting " + n +
                "\r\nDTSTART:" + Day(i) +
                "T100000\r\nBEGIN:VALARM\r\nTRIGGER:-PT15M\r\nACTION:DISPLAY\r\nEND:VALARM\r\n"
                "END:VEVENT\r\n";
        text += "BEGIN:VTODO\r\nUID:todo-" + n + "\r\nSUMMARY:Task " + n + "\r\nEND:VTODO\r\n";
        text += "BEGIN:VJOURNAL\r\nUID:journal-" + n +
                "\r\nDTSTART;VALUE=DATE:" + Day(i == 0 ? 0 : i - 1) + "\r\nDESCRIPTION:Entry " + n +
                "\r\nEND:VJOURNAL\r\n";
        text += "BEGIN:VEVENT\r\nUID:day-" + n + "\r\nSUMMARY:Holiday " + n +
                "\r\nDTSTART;VALUE=DATE:" + Day(i) + "\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// The stores as the window has them, loaded, with a note and a todo item of their own, and the
// number of announcements each made.
class LoadedStores {
public:
    LoadedStores()
        : m_clock(2026, 12, 1, 8, 0), m_reminders(m_database, m_settings), m_todo(m_database),
          m_notes(m_database), stores{m_database, m_reminders, m_todo, m_notes, m_events}
    {
        if (!m_database.Open(test::NewTestDatabase(m_sandbox)))
            throw std::runtime_error("cannot open the test database");
        EXPECT_TRUE(m_reminders.Load());
        EXPECT_TRUE(m_todo.Reload());
        m_notes.LoadMonths(2026, 12);
        EXPECT_TRUE(m_events.Reload());
        TodoItem own;
        own.desc = "Own item";
        own.completion = "0%";
        EXPECT_EQ(m_todo.Add(own), 1);
        EXPECT_EQ(m_notes.SetNote(CalDate(2026, 12, 2), "Own note"), 1);
        m_listening.push_back(m_reminders.Changes().Listen([this](auto&) { ++reminders; }));
        m_listening.push_back(m_todo.Changes().Listen([this](auto&) { ++todos; }));
        m_listening.push_back(m_notes.Changes().Listen([this](auto&) { ++notes; }));
        m_listening.push_back(m_events.Changes().Listen([this](auto&) { ++events; }));
    }

    IcalReport Import(const std::string& text)
    {
        return IcalImport::ImportText(stores, m_settings, text);
    }

    test::SandboxFolders m_sandbox;
    SettingsStore m_settings;
    test::FixedClock m_clock;
    Database m_database;
    ReminderStore m_reminders;
    TodoStore m_todo;
    NoteCache m_notes;
    SpecialEventList m_events;
    ItemStores stores;
    std::vector<Subscription> m_listening;
    int reminders = 0, todos = 0, notes = 0, events = 0;
};

TEST(IcalImportStoresTest, FiveHundredItemsAreOneAnnouncementPerStoreAndTheStoresHoldThem)
{
    LoadedStores s;
    const std::size_t shippedEvents = s.m_events.Events().size();
    const IcalReport report = s.Import(CalendarOf(125));
    ASSERT_TRUE(report.ok) << test::Describe(report);
    EXPECT_EQ(report.itemsInFile, 500);
    EXPECT_EQ(std::vector<int>({s.reminders, s.todos, s.notes, s.events}),
              std::vector<int>({1, 1, 1, 1}));

    EXPECT_EQ(s.m_reminders.Entries().size(), 125u);
    // Their alarms wait in the queue, the first one first.
    ASSERT_EQ(s.m_reminders.Pending().size(), 125u);
    EXPECT_EQ(s.m_reminders.Pending().front().text, "Meeting 0, 10:00 AM");
    ASSERT_EQ(s.m_todo.Count(), 126);
    EXPECT_EQ(s.m_todo.Items().front().desc, "Own item");
    EXPECT_EQ(s.m_todo.Items().back().desc, "Task 124");
    EXPECT_EQ(s.m_todo.Items().back().order, 125);
    // Two journals of one day go below the day's own note, in file order.
    EXPECT_EQ(s.m_notes.Note(CalDate(2026, 12, 2)), "Own note\nEntry 0\nEntry 1");
    EXPECT_EQ(s.m_notes.Note(CalDate(2026, 12, 3)), "Entry 2");
    EXPECT_EQ(s.m_events.Events().size(), shippedEvents + 125);

    // What the stores show is what the tables and the file hold.
    ReminderStore reminders(s.m_database, s.m_settings);
    ASSERT_TRUE(reminders.Load());
    EXPECT_EQ(reminders.Entries().size(), s.m_reminders.Entries().size());
    TodoStore todo(s.m_database);
    ASSERT_TRUE(todo.Reload());
    EXPECT_EQ(todo.Items().back().id, s.m_todo.Items().back().id);
    SpecialEventList events;
    ASSERT_TRUE(events.Reload());
    EXPECT_EQ(events.FileText(), s.m_events.FileText());
}

TEST(IcalImportStoresTest, AFailedImportLeavesTheStoresShowingTheTables)
{
    LoadedStores s;
    const std::size_t shippedEvents = s.m_events.Events().size();
    // The reminders and the notes are stored before the todo items, whose store cannot read
    // the list it would append to.
    TodoStore unread(s.m_database);
    ItemStores stores{s.m_database, s.m_reminders, unread, s.m_notes, s.m_events};
    s.m_database.SetReadFault("Todo");
    const IcalReport report = IcalImport::ImportText(stores, s.m_settings, CalendarOf(3));
    s.m_database.SetReadFault({});
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.failure, IcalFailure::TodosNotStored);

    EXPECT_TRUE(s.m_reminders.Entries().empty());
    EXPECT_TRUE(s.m_reminders.Pending().empty());
    EXPECT_EQ(s.m_notes.Note(CalDate(2026, 12, 2)), "Own note");
    EXPECT_EQ(s.m_events.Events().size(), shippedEvents);
    // The import can be made again once the list reads.
    ASSERT_TRUE(s.Import(CalendarOf(3)).ok);
    EXPECT_EQ(s.m_reminders.Entries().size(), 3u);
    EXPECT_EQ(s.m_todo.Count(), 4);
}

} // namespace
} // namespace daybrook
