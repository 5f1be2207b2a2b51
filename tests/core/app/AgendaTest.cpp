// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/Agenda.h"

#include "app/AgendaCommand.h"
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"
#include "db/DbNotes.h"
#include "db/DbTodo.h"
#include "reminders/ReminderStore.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Builds a reminder as the store's Add takes it; enabled defaults to 1 and flags is always 1, and
// recur is narrowed to the record's 8-bit field.
ReminderRecord Record(int recur, const std::string& date, const std::string& time,
                      const std::string& text, int enabled = 1)
{
    ReminderRecord record;
    record.recur = static_cast<std::uint8_t>(recur);
    record.date = date;
    record.time = time;
    record.text = text;
    record.enabled = enabled;
    record.flags = 1;
    return record;
}

// A data folder as a running Daybrook leaves it: reminders (one snoozed by the running
// program), notes, todo items and the user's special events.
class AgendaData : public ::testing::Test {
protected:
    // Thursday 20 December 2007 at 8:30, so the one-off "call" at 14:30 is still ahead today and
    // "train" is tomorrow.
    AgendaData() : m_clock(2007, 12, 20, 8, 30)
    {
        const std::string path = test::NewTestDatabase(m_folders, m_settings);
        EXPECT_TRUE(m_database.Open(path));
        m_store = std::make_unique<ReminderStore>(m_database, m_settings);
        EXPECT_TRUE(m_store->Load());
        // A daily 09:00 reminder (recurrence 1, all-zero date), a one-off for tomorrow, a one-off
        // for today whose text has quotes to test escaping, and a daily one that is to end up
        // disabled.
        for (ReminderRecord record :
             {Record(1, "00000000", "0900", "pills"), Record(0, "12212007", "0730", "train"),
              Record(0, "12202007", "1430", "call \"Anna\""),
              Record(1, "00000000", "0600", "off", 0)}) {
            EXPECT_EQ(m_store->Add(record), 1);
            // The ids are kept in insertion order: [0] pills, [1] train, [2] call, [3] off.
            m_ids.push_back(record.id);
        }
        EXPECT_EQ(m_store->SetEnabled(m_ids[3], 0), 1); // Add enables what it stores
        EXPECT_EQ(m_store->Snooze(m_ids[0], 15), 1);    // 08:45 today
        DbNotes notes(m_database);
        // The note starts with an empty line; the agenda shows "Note: Buy a tree", so its leading
        // line break is skipped and "and lights" is not printed.
        EXPECT_EQ(notes.WriteDay(CalDate(2007, 12, 21), "\r\nBuy a tree\r\nand lights"), 1);
        DbTodo todo(m_database);
        for (const auto& [desc, completion] :
             {std::pair{"wrap gifts", "50%"}, {"post cards", "100%"}, {"bake", "0%"}}) {
            TodoItem item;
            item.desc = desc;
            item.completion = completion;
            EXPECT_EQ(todo.Save(item), 1);
        }
        // One line of the user's special events, dated Friday 21 December, which shows as "Winter
        // begins" on that day.
        std::ofstream(EventsFilePath()) << "12212007 0 | Winter begins\r\n";
    }

    test::SandboxFolders m_folders;
    SettingsStore m_settings;
    test::FixedClock m_clock;
    Database m_database;
    std::unique_ptr<ReminderStore> m_store;
    std::vector<int> m_ids;
};

// The agenda is read while the program that made the snooze still has the database open.
TEST_F(AgendaData, TextAndJsonListEachDayInTimeOrderThenTheOpenTodoItems)
{
    std::string text;
    // Two days from today: within a day the special events come first, then the note, then the
    // alarms in time order, so the snoozed 8:45 ring comes before the regular 9:00 ring of the
    // same reminder.
    ASSERT_EQ(RunAgendaCommand(m_settings, "2", false, text), 0) << text;
    EXPECT_EQ(text, "Thursday, December 20, 2007\n"
                    "  8:45 AM  pills (snoozed)\n"
                    "  9:00 AM  pills\n"
                    "  2:30 PM  call \"Anna\"\n"
                    "Friday, December 21, 2007\n"
                    "  Winter begins\n"
                    "  Note: Buy a tree\n"
                    "  7:30 AM  train\n"
                    "  9:00 AM  pills\n"
                    "\n"
                    "Todo\n"
                    "  wrap gifts (50%)\n"
                    "  bake (0%)\n");

    std::string json;
    // An empty day count yields a single day here; both pills entries carry the same reminder id
    // and differ only in "snoozed", and the quotes in the text are escaped with backslashes.
    ASSERT_EQ(RunAgendaCommand(m_settings, "", true, json), 0) << json;
    EXPECT_EQ(json, "{\"days\":[{\"date\":\"2007-12-20\",\"events\":[],\"appointments\":[],"
                    "\"note\":\"\",\"alarms\":["
                    "{\"time\":\"08:45\",\"text\":\"pills\",\"reminder\":" +
                        std::to_string(m_ids[0]) +
                        ",\"snoozed\":true},"
                        "{\"time\":\"09:00\",\"text\":\"pills\",\"reminder\":" +
                        std::to_string(m_ids[0]) +
                        ",\"snoozed\":false},"
                        "{\"time\":\"14:30\",\"text\":\"call \\\"Anna\\\"\",\"reminder\":" +
                        std::to_string(m_ids[2]) +
                        ",\"snoozed\":false}]}],"
                        "\"todo\":[{\"text\":\"wrap gifts\",\"completion\":\"50%\"},"
                        "{\"text\":\"bake\",\"completion\":\"0%\"}]}\n");
}

// Seven days from 20 to 26 December each have one 9:00 ring of pills; the snoozed 8:45 line does
// not match the search text, so the count is exactly 7.
TEST_F(AgendaData, SevenDaysListTheDailyReminderOnEachDayAndBadCountsAreRefused)
{
    std::string text;
    ASSERT_EQ(RunAgendaCommand(m_settings, "7", false, text), 0);
    std::size_t pills = 0;
    for (std::size_t at = text.find("9:00 AM  pills\n"); at != std::string::npos;
         at = text.find("9:00 AM  pills\n", at + 1))
        ++pills;
    EXPECT_EQ(pills, 7u);
    EXPECT_EQ(text.find("off"), std::string::npos) << "a disabled reminder goes off on no day";

    // Accepted counts run from 1 to 366; "7x" has trailing characters, and "99999999999" is far
    // above that limit.
    for (const char* bad : {"0", "-3", "x", "7x", "367", "99999999999"}) {
        std::string output;
        EXPECT_EQ(RunAgendaCommand(m_settings, bad, false, output), 1) << bad;
        EXPECT_EQ(output,
                  std::string("--days takes a number of days from 1 to 366, not '") + bad + "'.\n");
    }
}

// The events of the account's shown calendars come after the user's own, all-day ones first.
TEST_F(AgendaData, TheShownCalendarsEventsAreListedWithTheirTimesAndCalendar)
{
    DbCalendars calendars(m_database);
    DbEvents events(m_database);
    // Both calendars get the same two events; only the shown one ("Work") may reach the agenda.
    for (const auto& [name, shown] : {std::pair{"Work", true}, {"Hidden", false}}) {
        CalendarRow row;
        row.address = std::string("https://dav.example/") + name + "/";
        row.displayName = name;
        row.shown = shown;
        ASSERT_TRUE(calendars.Upsert(row));
        // Wraps one VEVENT in a minimal calendar; the calendar name is appended to the uid so the
        // two calendars' copies have distinct uids.
        const auto put = [&](const std::string& uid, const std::string& lines) {
            StoredEvent event;
            event.calendarId = row.id;
            event.uid = uid + name;
            event.ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:" + uid + name +
                        "\r\nSUMMARY:" + uid + "\r\n" + lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
            ASSERT_TRUE(events.Put(event));
        };
        // A timed event from 16:00 to 17:00 and an all-day event marked with VALUE=DATE.
        put("Review", "DTSTART:20071220T160000\r\nDTEND:20071220T170000\r\n");
        put("Office party", "DTSTART;VALUE=DATE:20071220\r\n");
    }
    std::string text;
    ASSERT_EQ(RunAgendaCommand(m_settings, "1", false, text), 0) << text;
    // The hidden calendar's events are absent; appointments come after the special events and note
    // but before every alarm, the all-day one first, even though 4:00 PM is later than the alarms.
    EXPECT_EQ(text, "Thursday, December 20, 2007\n"
                    "  Office party (Work)\n"
                    "  4:00 PM-5:00 PM  Review (Work)\n"
                    "  8:45 AM  pills (snoozed)\n"
                    "  9:00 AM  pills\n"
                    "  2:30 PM  call \"Anna\"\n"
                    "\n"
                    "Todo\n"
                    "  wrap gifts (50%)\n"
                    "  bake (0%)\n");
    std::string json;
    ASSERT_EQ(RunAgendaCommand(m_settings, "1", true, json), 0);
    // An all-day appointment has empty start and end strings in the JSON.
    EXPECT_NE(json.find("\"appointments\":[{\"start\":\"\",\"end\":\"\",\"text\":\"Office "
                        "party\",\"calendar\":\"Work\"},{\"start\":\"16:00\",\"end\":\"17:00\","
                        "\"text\":\"Review\",\"calendar\":\"Work\"}]"),
              std::string::npos)
        << json;
}

} // namespace
} // namespace daybrook
