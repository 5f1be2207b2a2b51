// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Items another device puts on a real Radicale, written as calendar programs write them: each
// kind Daybrook receives is tracked, so that its later edit and deletion there arrive here as an
// edit and a deletion, never as a second item or an item left behind.
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "core/sync/RadicaleServer.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "reminders/ReminderEntry.h"
#include "sync/CalDavClient.h"
#include "sync/CollectionDiscovery.h"
#include "sync/SyncEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>

namespace daybrook {
namespace {

using test::RadicaleServer;

// Wraps the given components in a calendar with the other device's product id. The body must end
// in CRLF, because END:VCALENDAR follows it directly.
std::string Calendar(const std::string& body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other device//EN\r\n" + body +
           "END:VCALENDAR\r\n";
}

// The other device's items by name, in a version ("" first, then "edited").
std::map<std::string, std::string> OtherDevicesItems(const std::string& edit)
{
    // The stamp is the same in every version, so two versions differ only in the text that edit
    // adds.
    const std::string stamp = "DTSTAMP:20261201T080000Z\r\n";
    // Each name also becomes the object's file "<name>.ics" on the server. There is one timed
    // event, a one-day and a three-day all-day event, a task and a journal. Edit " (moved)" turns
    // "Budget meeting" into "Budget meeting (moved)", and likewise for each text.
    return {
        {"meeting", Calendar("BEGIN:VEVENT\r\nUID:meeting\r\n" + stamp +
                             "DTSTART:20261210T140000Z\r\nDTEND:20261210T150000Z\r\nSUMMARY:Budget "
                             "meeting" +
                             edit + "\r\nEND:VEVENT\r\n")},
        {"holiday", Calendar("BEGIN:VEVENT\r\nUID:holiday\r\n" + stamp +
                             "DTSTART;VALUE=DATE:20261218\r\nDTEND;VALUE=DATE:20261219\r\n"
                             "SUMMARY:Day off" +
                             edit + "\r\nEND:VEVENT\r\n")},
        {"trip", Calendar("BEGIN:VEVENT\r\nUID:trip\r\n" + stamp +
                          "DTSTART;VALUE=DATE:20270210\r\nDTEND;VALUE=DATE:20270213\r\n"
                          "SUMMARY:Ski trip" +
                          edit + "\r\nEND:VEVENT\r\n")},
        {"task", Calendar("BEGIN:VTODO\r\nUID:task\r\n" + stamp + "SUMMARY:Renew passport" + edit +
                          "\r\nSTATUS:NEEDS-ACTION\r\nEND:VTODO\r\n")},
        {"journal", Calendar("BEGIN:VJOURNAL\r\nUID:journal\r\n" + stamp +
                             "DTSTART;VALUE=DATE:20261205\r\nSUMMARY:Tulips\r\nDESCRIPTION:Planted "
                             "the tulips" +
                             edit + "\r\nEND:VJOURNAL\r\n")},
    };
}

// SetUp discovers the collection and opens a new database in the sandbox. Sync and the other
// device's writes then meet on that one collection.
class ReceivedItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
        // m_server is started as a member before SetUp runs; here the test only learns whether it
        // came up.
        ASSERT_TRUE(m_server.Ok()) << m_server.Why();
        DiscoveredCollection found;
        ASSERT_TRUE(CollectionDiscovery::Find(m_session, m_server.Address("/"), found).Ok());
        m_collection = found.address;
        ASSERT_TRUE(m_db.Open(test::NewTestDatabase(m_sandbox, "here.wcd")));
    }
    void TearDown() override { SetHttpLimits({}); }

    std::string Sync()
    {
        const CalDavClient client(m_session, m_collection);
        // A new client and engine are built for every run over the same database and events file,
        // as separate program runs would be. Received dated events land in m_events, which Here
        // reads back.
        SyncEngine engine(m_db, client, {m_events, m_sandbox.Program().File("shipped.dat")});
        const SyncReport report = engine.Run();
        EXPECT_TRUE(report.ok) << report.failure.message;
        // Each problem is reported as its own failure, so a run cannot pass while some items ran
        // into trouble.
        for (const std::string& problem : report.problems)
            ADD_FAILURE() << problem;
        return report.Summary();
    }

    // What the other device does: write its items (anew or over the version it read), or
    // delete them.
    void OtherDeviceWrites(const std::string& edit)
    {
        // The first time, m_etags[name] is empty, so the write is a create. After that, it holds
        // this device's last etag, so an edit must go over the version this device itself wrote.
        const CalDavClient client(m_session, m_collection);
        for (const auto& [name, ics] : OtherDevicesItems(edit)) {
            std::string etag;
            ASSERT_TRUE(
                client.Put("/alice/daybrook/" + name + ".ics", ics, m_etags[name], etag).Ok())
                << name;
            m_etags[name] = etag;
        }
    }
    void OtherDeviceDeletes()
    {
        // Each delete goes over the last etag written here. It succeeds only if the Sync runs in
        // between left the server's objects untouched.
        const CalDavClient client(m_session, m_collection);
        for (const auto& [name, etag] : m_etags)
            ASSERT_TRUE(client.Delete("/alice/daybrook/" + name + ".ics", etag).Ok()) << name;
    }

    // Everything stored here, one line per item.
    std::vector<std::string> Here()
    {
        std::vector<std::string> lines;
        std::vector<ReminderRecord> reminders;
        EXPECT_TRUE(DbReminders(m_db).LoadAll(reminders));
        for (const ReminderRecord& r : reminders)
            lines.push_back("reminder " + r.date + " " + r.time + " " + r.text + " flags " +
                            std::to_string(r.flags));
        NoteMap notes;
        // This range covers every date a note can have.
        DbNotes(m_db).ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), notes);
        for (const auto& [day, text] : notes)
            lines.push_back("note " + day + " " + text);
        std::deque<TodoItem> todos;
        EXPECT_TRUE(DbTodo(m_db).LoadAll(todos));
        for (const TodoItem& item : todos)
            lines.push_back("todo " + item.desc);
        SpecialEventList events;
        // Before any dated event arrives, the events file may not exist; it then counts as holding
        // no events.
        if (FileExists(m_events) && events.Load(m_events)) {
            for (const SpecialEvent& event : events.Events())
                lines.push_back("event " + event.LineText());
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    static std::vector<std::string> Expected(const std::string& edit)
    {
        // These are the flags the received timed event is expected to carry.
        const std::string silent =
            std::to_string(ReminderEntry::kShowOnCalendar | ReminderEntry::kNoAlarm);
        // The timed event becomes a reminder dated MMDDYYYY with an HHMM time (12102026, 1400).
        // DTEND is exclusive, so the trip from 20270210 to 20270213 gives event lines for the
        // 10th, 11th and 12th. The journal becomes a note keyed YYYYMMDD.
        std::vector<std::string> lines = {
            "event 02102027 0 | Ski trip" + edit,
            "event 02112027 0 | Ski trip" + edit,
            "event 02122027 0 | Ski trip" + edit,
            "event 12182026 0 | Day off" + edit,
            "note 20261205 Planted the tulips" + edit,
            "reminder 12102026 1400 Budget meeting" + edit + " flags " + silent,
            "todo Renew passport" + edit,
        };
        // Sorted like Here, so the two lists compare element by element.
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    test::SandboxFolders m_sandbox;
    // The clock is fixed at the items' DTSTAMP instant, so time-dependent results do not vary from
    // run to run.
    test::FixedClock m_clock{2026, 12, 1, 8, 0};
    RadicaleServer m_server;
    const DavSession m_session{"alice", "any"};
    std::string m_collection;
    Database m_db;
    // This is initialised from m_sandbox, which must therefore stay declared before it: members
    // are built in declaration order.
    std::string m_events = m_sandbox.Program().File("events.dat");
    std::map<std::string, std::string> m_etags; // the other device's versions
};

TEST_F(ReceivedItemsTest, EveryKindMadeElsewhereIsEditedAndDeletedHereAsThere)
{
    OtherDeviceWrites("");
    // The first run receives all five. The second run, with nothing changed, reports all zeros,
    // showing that each item is tracked and not received again.
    EXPECT_EQ(Sync(), "Sent: 0, received: 5, deleted: 0, conflicts: 0");
    EXPECT_EQ(Here(), Expected(""));
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");

    // Edits written over the previous etags must arrive as five edits. Here must then equal the
    // moved version, with no old copy left beside it.
    OtherDeviceWrites(" (moved)");
    EXPECT_EQ(Sync(), "Sent: 0, received: 5, deleted: 0, conflicts: 0");
    EXPECT_EQ(Here(), Expected(" (moved)"));
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");

    // Deleting on the server removes all five here, leaving an empty list.
    OtherDeviceDeletes();
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 5, conflicts: 0");
    EXPECT_EQ(Here(), std::vector<std::string>{});
}

// The server's lines of an object, unfolded, without those every write renews; categories
// one a line (libical writes "CATEGORIES:a,b" as two lines, which says the same).
std::multiset<std::string> Lines(std::string text)
{
    // A CRLF followed by a space continues the previous line; erasing those 3 characters joins the
    // two parts.
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;)
        text.erase(at, 3);
    std::multiset<std::string> lines;
    std::size_t at = 0;
    // Splits the text at each CRLF. Any text after the last CRLF is not kept, and server objects
    // end with CRLF.
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = text.substr(at, end - at);
        // 11 is the length of "CATEGORIES:". The appended comma makes the last value end at a
        // comma too, so "CATEGORIES:Work,Weekly" yields "CATEGORIES:Work" and "CATEGORIES:Weekly".
        if (line.starts_with("CATEGORIES:")) {
            std::string values = line.substr(11) + ",";
            for (std::size_t from = 0, comma; (comma = values.find(',', from)) != std::string::npos;
                 from = comma + 1)
                lines.insert("CATEGORIES:" + values.substr(from, comma - from));
        } else if (!line.starts_with("DTSTAMP") && !line.starts_with("LAST-MODIFIED")) {
            // A multiset keeps repeated lines such as END:VALARM, so losing one of two alarms
            // would still show.
            lines.insert(line);
        }
    }
    return lines;
}

// An event another program made, with much Daybrook has no field for, edited here (its text):
// on the server only its title changed. (Its zone's rules are written with their parts in the
// order libical writes them; libical would reorder them.)
TEST_F(ReceivedItemsTest, AnEditHereChangesOnlyWhatItTouched)
{
    // The event carries what the reminder has no field for: a zone, a rule, an excluded date,
    // attendees, two alarms, an X- property, and an overriding instance with the same UID.
    const std::string original =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other device//EN\r\n"
        "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\n"
        "DTSTART:19701025T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
        "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
        "DTSTART:19700329T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
        "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
        "BEGIN:VEVENT\r\nUID:weekly-sync\r\nDTSTAMP:20261120T080000Z\r\n"
        "DTSTART;TZID=Europe/Berlin:20261102T090000\r\n"
        "DTEND;TZID=Europe/Berlin:20261102T093000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\n"
        "EXDATE;TZID=Europe/Berlin:20261221T090000\r\nSUMMARY:Team sync\r\n"
        "DESCRIPTION:Agenda:\\nfirst the numbers\\nthen the plans\r\nLOCATION:Room 4\r\n"
        "ORGANIZER;CN=Ann:mailto:ann@example.org\r\n"
        "ATTENDEE;CN=Bo;PARTSTAT=ACCEPTED:mailto:bo@example.org\r\n"
        "ATTENDEE;CN=Cy;PARTSTAT=TENTATIVE:mailto:cy@example.org\r\n"
        "CATEGORIES:Work,Weekly\r\nURL:https://example.org/sync\r\nPRIORITY:5\r\n"
        "STATUS:CONFIRMED\r\nSEQUENCE:2\r\nX-OTHER-APP-COLOUR:teal\r\n"
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Team sync\r\nTRIGGER:-PT10M\r\n"
        "END:VALARM\r\nBEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT1M\r\nEND:VALARM\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:weekly-sync\r\nDTSTAMP:20261120T080000Z\r\n"
        "RECURRENCE-ID;TZID=Europe/Berlin:20261214T090000\r\n"
        "DTSTART;TZID=Europe/Berlin:20261215T140000\r\n"
        "DTEND;TZID=Europe/Berlin:20261215T143000\r\nSUMMARY:Team sync (moved)\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const CalDavClient client(m_session, m_collection);
    std::string etag;
    // An empty etag makes this a create.
    ASSERT_TRUE(client.Put("/alice/daybrook/weekly-sync.ics", original, {}, etag).Ok());
    // The two VEVENTs share one UID, so the object is received as one item.
    EXPECT_EQ(Sync(), "Sent: 0, received: 1, deleted: 0, conflicts: 0");

    std::vector<ReminderRecord> reminders;
    ASSERT_TRUE(DbReminders(m_db).LoadAll(reminders));
    // The series and its overriding instance are stored as a single reminder.
    ASSERT_EQ(reminders.size(), 1U);
    ASSERT_TRUE(reminders[0].text.starts_with("Team sync, 8:00 AM\n")) << reminders[0].text;
    // Replaces the first 9 characters, "Team sync", so the text starts "Team sync with the new
    // team, 8:00 AM\n" and the rest is kept.
    reminders[0].text.replace(0, 9, "Team sync with the new team");
    ASSERT_TRUE(DbReminders(m_db).Save(reminders[0]));
    // Only the local edit goes out; nothing comes back in the same run.
    EXPECT_EQ(Sync(), "Sent: 1, received: 0, deleted: 0, conflicts: 0");

    std::vector<DavObject> objects;
    std::vector<std::string> missing;
    ASSERT_TRUE(client.Fetch({"/alice/daybrook/weekly-sync.ics"}, objects, missing).Ok());
    ASSERT_EQ(objects.size(), 1U);
    // The expectation is the original's lines with one SUMMARY swapped. multiset::find matches the
    // whole line, so the override's "SUMMARY:Team sync (moved)" stays. The new title carries the
    // ", 8:00 AM" suffix with its comma escaped as "\,".
    std::multiset<std::string> expected = Lines(original);
    expected.erase(expected.find("SUMMARY:Team sync"));
    expected.insert("SUMMARY:Team sync with the new team\\, 8:00 AM");
    const std::multiset<std::string> sent = Lines(objects[0].data);
    std::vector<std::string> lost, added;
    // set_difference on sorted multisets counts repeats. lost holds expected lines the server
    // lacks, added holds server lines not expected, and both must be empty.
    std::set_difference(expected.begin(), expected.end(), sent.begin(), sent.end(),
                        std::back_inserter(lost));
    std::set_difference(sent.begin(), sent.end(), expected.begin(), expected.end(),
                        std::back_inserter(added));
    EXPECT_EQ(lost, std::vector<std::string>{}) << objects[0].data;
    EXPECT_EQ(added, std::vector<std::string>{}) << objects[0].data;
    // What was sent back reads back as it was edited, nothing doubled.
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    // After the echo sync, the text must start with the edited title followed by one time suffix.
    // A doubled suffix such as ", 8:00 AM, 8:00 AM" would fail this check.
    reminders.clear();
    ASSERT_TRUE(DbReminders(m_db).LoadAll(reminders));
    ASSERT_EQ(reminders.size(), 1U);
    EXPECT_TRUE(reminders[0].text.starts_with("Team sync with the new team, 8:00 AM\n"))
        << reminders[0].text;
}

} // namespace
} // namespace daybrook
