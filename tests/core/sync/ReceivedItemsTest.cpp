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
#include <map>

namespace daybrook {
namespace {

using test::RadicaleServer;

std::string Calendar(const std::string& body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other device//EN\r\n" + body +
           "END:VCALENDAR\r\n";
}

// The other device's items by name, in a version ("" first, then "edited").
std::map<std::string, std::string> OtherDevicesItems(const std::string& edit)
{
    const std::string stamp = "DTSTAMP:20261201T080000Z\r\n";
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

class ReceivedItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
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
        SyncEngine engine(m_db, client, {m_events, m_sandbox.Program().File("shipped.dat")});
        const SyncReport report = engine.Run();
        EXPECT_TRUE(report.ok) << report.failure.message;
        for (const std::string& problem : report.problems)
            ADD_FAILURE() << problem;
        return report.Summary();
    }

    // What the other device does: write its items (anew or over the version it read), or
    // delete them.
    void OtherDeviceWrites(const std::string& edit)
    {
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
        DbNotes(m_db).ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), notes);
        for (const auto& [day, text] : notes)
            lines.push_back("note " + day + " " + text);
        std::deque<TodoItem> todos;
        EXPECT_TRUE(DbTodo(m_db).LoadAll(todos));
        for (const TodoItem& item : todos)
            lines.push_back("todo " + item.desc);
        SpecialEventList events;
        if (FileExists(m_events) && events.Load(m_events)) {
            for (const SpecialEvent& event : events.Events())
                lines.push_back("event " + event.LineText());
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    static std::vector<std::string> Expected(const std::string& edit)
    {
        const std::string silent =
            std::to_string(ReminderEntry::kShowOnCalendar | ReminderEntry::kNoAlarm);
        std::vector<std::string> lines = {
            "event 02102027 0 | Ski trip" + edit,
            "event 02112027 0 | Ski trip" + edit,
            "event 02122027 0 | Ski trip" + edit,
            "event 12182026 0 | Day off" + edit,
            "note 20261205 Planted the tulips" + edit,
            "reminder 12102026 1400 Budget meeting" + edit + " flags " + silent,
            "todo Renew passport" + edit,
        };
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    test::SandboxFolders m_sandbox;
    test::FixedClock m_clock{2026, 12, 1, 8, 0};
    RadicaleServer m_server;
    const DavSession m_session{"alice", "any"};
    std::string m_collection;
    Database m_db;
    std::string m_events = m_sandbox.Program().File("events.dat");
    std::map<std::string, std::string> m_etags; // the other device's versions
};

TEST_F(ReceivedItemsTest, EveryKindMadeElsewhereIsEditedAndDeletedHereAsThere)
{
    OtherDeviceWrites("");
    EXPECT_EQ(Sync(), "Sent: 0, received: 5, deleted: 0, conflicts: 0");
    EXPECT_EQ(Here(), Expected(""));
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");

    OtherDeviceWrites(" (moved)");
    EXPECT_EQ(Sync(), "Sent: 0, received: 5, deleted: 0, conflicts: 0");
    EXPECT_EQ(Here(), Expected(" (moved)"));
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");

    OtherDeviceDeletes();
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 5, conflicts: 0");
    EXPECT_EQ(Here(), std::vector<std::string>{});
}

} // namespace
} // namespace daybrook
