// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The account's calendars besides Daybrook's own, against Debian's Radicale and Xandikos: each
// listed with its name, colour and components, its events kept as they came with their later
// edits and deletions, edits and deletions made here sent back to their own calendar, a
// read-only calendar never written, and a run stopped by the user completed by the next one.
#include "core/sync/FakeCalDavServer.h"
#include "core/sync/RadicaleServer.h"
#include "core/sync/SyncMachine.h"
#include "core/sync/XandikosServer.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"
#include "platform/HttpClient.h"
#include "sync/CollectionDiscovery.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace daybrook {
namespace {

using test::RadicaleServer;
using test::SyncMachine;
using test::XandikosServer;

// A weekly meeting as another client writes it: attendees, categories, an X- property and one
// occurrence moved.
std::string Meeting(const std::string& uid, const std::string& summary)
{
    // Both VEVENTs share the uid: the first is the weekly series starting 2027-01-04 09:00Z, the
    // second overrides the 2027-01-11 occurrence through RECURRENCE-ID and moves it to 14:00Z.
    // Every line ends in CRLF, which Lines below relies on.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270104T090000Z\r\n"
           "DTEND:20270104T100000Z\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:" +
           summary +
           "\r\nCATEGORIES:WORK,TEAM\r\nATTENDEE;CN=Ann:mailto:ann@example.org\r\n"
           "ATTENDEE;CN=Bo:mailto:bo@example.org\r\nX-PHONE-COLOUR:teal\r\nEND:VEVENT\r\n"
           "BEGIN:VEVENT\r\nUID:" +
           uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nRECURRENCE-ID:20270111T090000Z\r\n"
           "DTSTART:20270111T140000Z\r\nDTEND:20270111T150000Z\r\nSUMMARY:" +
           summary + " (moved)\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Only the first occurrence of from is replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    // When from is not found the text comes back unchanged, so an edit that misses its target
    // leaves the event as it was.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The lines of an iCalendar text, unfolded.
std::vector<std::string> Lines(std::string text)
{
    // A folded line continues after CRLF and one space; erasing those three characters joins it to
    // the line before. The search starts again from the front after each join.
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;)
        text.erase(at, 3);
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Splits at each CRLF; anything after the last CRLF is dropped, which loses nothing for texts
    // that end in CRLF, as Meeting's do.
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    // Sorting makes the comparison ignore the order a server writes properties in; the lines of
    // both components are mixed, so two texts compare equal when they hold the same lines the same
    // number of times.
    std::sort(lines.begin(), lines.end());
    return lines;
}

DavOutcome MakeCalendar(const DavSession& session, const std::string& address,
                        const std::string& name, const std::string& colour,
                        const std::string& components)
{
    // The name, colour and component set go into the XML as given, so components must already be
    // markup such as <c:comp name="VEVENT"/>.
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<c:mkcalendar xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:caldav\" xmlns:a=\"http://apple.com/ns/ical/\">"
        "<d:set><d:prop><d:displayname>" +
        name + "</d:displayname><a:calendar-color>" + colour +
        "</a:calendar-color><c:supported-calendar-component-set>" + components +
        "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>";
    HttpAnswer answer;
    DavOutcome outcome = session.Send(
        "MKCALENDAR", address, {"Content-Type: application/xml; charset=utf-8"}, body, answer);
    // A request that went through but answered anything other than 201 Created becomes a failing
    // outcome named after the method and address, so the callers' ASSERTs stop there.
    if (outcome.Ok() && answer.status != 201)
        return DavSession::StatusOutcome(answer.status, "MKCALENDAR " + address);
    return outcome;
}

// Returns the first calendar with that display name, or nullptr; the pointer points into
// found.calendars and lasts only while found is not refilled.
const AccountCalendar* Named(const DiscoveredCollection& found, const std::string& name)
{
    for (const AccountCalendar& calendar : found.calendars) {
        if (calendar.displayName == name)
            return &calendar;
    }
    return nullptr;
}

// A failed read of the calendar rows records a non-fatal failure and is then treated as no rows,
// giving nullopt. The row returned is a copy.
std::optional<CalendarRow> CalendarNamed(SyncMachine& machine, const std::string& name)
{
    const std::optional<std::vector<CalendarRow>> all = DbCalendars(machine.Db()).All();
    EXPECT_TRUE(all);
    for (const CalendarRow& row : all.value_or(std::vector<CalendarRow>{})) {
        if (row.displayName == name)
            return row;
    }
    return std::nullopt;
}

// Empty both when the calendar is not stored and when its events cannot be read.
std::vector<StoredEvent> EventsOf(SyncMachine& machine, const std::string& name)
{
    const std::optional<CalendarRow> row = CalendarNamed(machine, name);
    if (!row)
        return {};
    return DbEvents(machine.Db()).ForCalendar(row->id).value_or(std::vector<StoredEvent>{});
}

class AccountCalendarsSyncTest : public ::testing::Test {
protected:
    // Set before each test and reset with an empty value after it, so the limits do not carry over
    // into other tests.
    void SetUp() override { SetHttpLimits({5000, 30000, 4 * 1024 * 1024}); }
    void TearDown() override { SetHttpLimits({}); }

    // Each test gets folders of its own, handed to every SyncMachine it makes.
    test::SandboxFolders m_sandbox;
};

// The rights of the Radicale below: alice reads but may not write "holidays".
constexpr const char* kRights = "[root]\nuser: .*\ncollection:\npermissions: R\n"
                                "[principal]\nuser: .+\ncollection: {user}\npermissions: RW\n"
                                "[holidays]\nuser: .+\ncollection: {user}/holidays\n"
                                "permissions: r\n"
                                "[calendars]\nuser: .+\ncollection: {user}/[^/]+\n"
                                "permissions: rw\n";

TEST_F(AccountCalendarsSyncTest, EveryCalendarIsListedAndAReadOnlyOneIsNeverWritten)
{
    if (!RadicaleServer::Installed())
        GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
    // The server starts with the rights below, which let alice read "holidays" but not write it.
    RadicaleServer server({.rights = kRights});
    ASSERT_TRUE(server.Ok()) << server.Why();
    // A calendar the user may only read, as an administrator shares it.
    server.Stop();
    const std::filesystem::path holidays = server.CollectionFolder("holidays");
    std::filesystem::create_directories(holidays);
    // The tag VCALENDAR makes the folder a calendar; the name, colour and component set are what
    // discovery is checked against further down.
    ASSERT_TRUE(WriteFileAtomic(
        (holidays / ".Radicale.props").string(),
        R"({"tag": "VCALENDAR", "D:displayname": "Holidays", "ICAL:calendar-color": "#00AA00", )"
        R"("C:supported-calendar-component-set": "VEVENT"})"));
    ASSERT_TRUE(WriteFileAtomic((holidays / "h1.ics").string(), Meeting("h1", "Harvest day")));
    ASSERT_TRUE(server.Start());
    const DavSession session("alice", "any");
    // The colour carries a trailing alpha byte, FF; the expectations below read it back as
    // 0xFF2968, without it.
    ASSERT_TRUE(MakeCalendar(session, server.Address("/alice/work/"), "Work", "#FF2968FF",
                             "<c:comp name=\"VEVENT\"/>")
                    .Ok());

    // Asked for a calendar the account lacks: refused, naming those it has.
    DiscoveredCollection found;
    // The misspelt name matches nothing. The message quotes it and lists only "Work" and
    // "Holidays", since the default calendar has not been made yet.
    DavOutcome outcome = CollectionDiscovery::Find(session, server.Address("/"), found, "Wrok");
    EXPECT_EQ(outcome.status, DavStatus::NotFound);
    EXPECT_NE(outcome.message.find("\"Wrok\""), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("\"Work\", \"Holidays\""), std::string::npos) << outcome.message;
    // By name, and by default the one named "Daybrook", made when missing.
    ASSERT_TRUE(CollectionDiscovery::Find(session, server.Address("/"), found, "Work").Ok());
    EXPECT_EQ(found.address, server.Address("/alice/work/"));
    // Work already existed, so nothing was created.
    EXPECT_FALSE(found.created);
    // With no name the default "Daybrook" is looked for; it does not exist yet, so it is made, and
    // the home then holds three calendars.
    outcome = CollectionDiscovery::Find(session, server.Address("/"), found);
    ASSERT_TRUE(outcome.Ok()) << outcome.message;
    EXPECT_TRUE(found.created);
    EXPECT_EQ(found.home, server.Address("/alice/"));
    ASSERT_EQ(found.calendars.size(), 3U);

    struct Expected {
        const char* name;
        std::uint32_t rgb;
        bool events, tasks, readOnly;
    };
    // The Daybrook calendar was made without a colour and takes both events and tasks; Holidays is
    // read-only from its "r" rule.
    for (const Expected& e : {Expected{"Daybrook", 0, true, true, false},
                              Expected{"Work", 0xFF2968, true, false, false},
                              Expected{"Holidays", 0x00AA00, true, false, true}}) {
        const AccountCalendar* calendar = Named(found, e.name);
        ASSERT_TRUE(calendar) << e.name;
        EXPECT_EQ(calendar->rgb, e.rgb) << e.name;
        EXPECT_EQ(calendar->holdsEvents, e.events) << e.name;
        EXPECT_EQ(calendar->holdsTasks, e.tasks) << e.name;
        EXPECT_EQ(calendar->readOnly, e.readOnly) << e.name;
    }

    SyncMachine machine(m_sandbox, "a");
    machine.calendarHome = found.home;
    // Run against the default calendar's address; the other calendars of calendarHome come in with
    // it.
    SyncReport report = machine.Sync(found.address);
    EXPECT_TRUE(report.ok) << report.Headline();
    ASSERT_TRUE(CalendarNamed(machine, "Holidays"));
    EXPECT_TRUE(CalendarNamed(machine, "Holidays")->readOnly);
    EXPECT_TRUE(CalendarNamed(machine, "Daybrook")->isDefault);
    ASSERT_EQ(EventsOf(machine, "Holidays").size(), 1U);

    // Changed and deleted here all the same (an older copy, another program): neither is sent.
    StoredEvent edited = EventsOf(machine, "Holidays").front();
    // Kept to prove below that the server's copy never changed.
    const std::string onServer = edited.ics;
    edited.ics = Replaced(edited.ics, "Harvest day", "Harvest week");
    // changedHere marks the event as an edit waiting to be sent.
    edited.changedHere = true;
    ASSERT_TRUE(DbEvents(machine.Db()).Put(edited));
    report = machine.Sync(found.address);
    // The refused edit is reported as a problem, so the run is not ok even though nothing failed
    // on the wire.
    EXPECT_FALSE(report.ok);
    ASSERT_EQ(report.problems.size(), 1U);
    EXPECT_EQ(report.problems.front(),
              "The calendar \"Holidays\" is read-only: 1 change made here was not sent.");
    EXPECT_EQ(report.sent, 0);
    const CalDavClient holidaysClient(session, server.Address("/alice/holidays/"));
    std::vector<DavObject> objects;
    std::vector<std::string> missing;
    // Read straight from the server, past the machine, and compared line by line.
    ASSERT_TRUE(holidaysClient.Fetch({"/alice/holidays/h1.ics"}, objects, missing).Ok());
    ASSERT_EQ(objects.size(), 1U);
    EXPECT_EQ(Lines(objects.front().data), Lines(onServer));
    // The edit stays here, waiting, never lost.
    EXPECT_TRUE(EventsOf(machine, "Holidays").front().changedHere);
}

// Another device's events in two calendars of one account, on each server.
template <typename Server>
void OtherCalendarsTravelBothWays(test::SandboxFolders& sandbox)
{
    // Default-constructed, so the same body runs for RadicaleServer and XandikosServer.
    Server server;
    ASSERT_TRUE(server.Ok()) << server.Why();
    const DavSession session("alice", "any");
    DiscoveredCollection found;
    ASSERT_TRUE(CollectionDiscovery::Find(session, server.Address("/"), found).Ok());
    ASSERT_FALSE(found.home.empty());
    // The home address ends in a slash, so the calendar addresses are formed by appending.
    const std::string work = found.home + "work/";
    const std::string family = found.home + "family/";
    ASSERT_TRUE(MakeCalendar(session, work, "Work", "#3366CC", "<c:comp name=\"VEVENT\"/>").Ok());
    ASSERT_TRUE(
        MakeCalendar(session, family, "Family", "#CC3366", "<c:comp name=\"VEVENT\"/>").Ok());
    const CalDavClient workClient(session, work);
    const CalDavClient familyClient(session, family);
    // Filled by each Put with the object's new etag; the empty third argument makes a Put a
    // creation with no earlier etag to match.
    std::string etag;
    ASSERT_TRUE(
        workClient.Put(workClient.HrefFor("standup"), Meeting("standup", "Standup"), {}, etag)
            .Ok());
    ASSERT_TRUE(
        familyClient.Put(familyClient.HrefFor("picnic"), Meeting("picnic", "Picnic"), {}, etag)
            .Ok());

    SyncMachine machine(sandbox, "a");
    machine.calendarHome = found.home;
    // Each call reads the database again, so it sees what the latest Sync stored.
    const auto events = [&machine](const std::string& name) { return EventsOf(machine, name); };
    SyncReport report = machine.Sync(found.address);
    EXPECT_TRUE(report.ok) << report.Headline();
    // One event from each of the two calendars, none from Daybrook's own.
    EXPECT_EQ(report.received, 2);
    // (Xandikos gives every account a calendar of its own besides these.)
    for (const char* line :
         {"Daybrook: received 0, sent 0, deleted 0", "Work: received 1, sent 0, deleted 0",
          "Family: received 1, sent 0, deleted 0"})
        EXPECT_THAT(report.calendars, ::testing::Contains(line));
    ASSERT_EQ(events("Work").size(), 1U);
    EXPECT_EQ(events("Work").front().uid, "standup");
    EXPECT_FALSE(events("Work").front().etag.empty());
    EXPECT_TRUE(machine.Reminders().empty()); // never turned into Daybrook's own items

    // Edited and deleted on the other device: an edit and a deletion here.
    std::vector<DavObject> objects;
    std::vector<std::string> missing;
    ASSERT_TRUE(workClient.Fetch({workClient.HrefFor("standup")}, objects, missing).Ok());
    ASSERT_EQ(objects.size(), 1U);
    // The update is sent with the etag just fetched, as another device would.
    ASSERT_TRUE(workClient
                    .Put(objects.front().href, Meeting("standup", "Standup in the new room"),
                         objects.front().etag, etag)
                    .Ok());
    ASSERT_TRUE(familyClient.Fetch({familyClient.HrefFor("picnic")}, objects, missing).Ok());
    ASSERT_EQ(objects.size(), 1U);
    // This deletion shows up here as "deleted 1" for Family after the next run.
    ASSERT_TRUE(familyClient.Delete(objects.front().href, objects.front().etag).Ok());
    report = machine.Sync(found.address);
    EXPECT_TRUE(report.ok) << report.Headline();
    ASSERT_EQ(events("Work").size(), 1U);
    EXPECT_NE(events("Work").front().ics.find("SUMMARY:Standup in the new room"),
              std::string::npos);
    EXPECT_TRUE(events("Family").empty());
    EXPECT_THAT(report.calendars, ::testing::Contains("Family: received 0, sent 0, deleted 1"));

    // Edited here: back in its own calendar with every other line as it was.
    StoredEvent edited = events("Work").front();
    // Only the summary changes; comparing unfolded lines afterwards shows the attendees,
    // categories, X- property and moved occurrence were sent back untouched.
    edited.ics =
        Replaced(edited.ics, "SUMMARY:Standup in the new room", "SUMMARY:Standup in room 4");
    edited.changedHere = true;
    ASSERT_TRUE(DbEvents(machine.Db()).Put(edited));
    report = machine.Sync(found.address);
    EXPECT_TRUE(report.ok) << report.Headline();
    EXPECT_EQ(report.sent, 1);
    ASSERT_TRUE(workClient.Fetch({edited.href}, objects, missing).Ok());
    ASSERT_EQ(objects.size(), 1U);
    EXPECT_EQ(Lines(objects.front().data), Lines(edited.ics));
    // Once sent, the flag is cleared and the stored etag is the server's new one, so the next run
    // sends nothing again.
    EXPECT_FALSE(events("Work").front().changedHere);
    EXPECT_EQ(events("Work").front().etag, objects.front().etag);

    // Deleted here: gone from the server.
    const std::optional<CalendarRow> workRow = CalendarNamed(machine, "Work");
    ASSERT_TRUE(workRow);
    // Marked by calendar id and uid; the next run deletes the object on the server, leaving the
    // listing empty.
    ASSERT_TRUE(DbEvents(machine.Db()).MarkDeleted(workRow->id, "standup"));
    report = machine.Sync(found.address);
    EXPECT_TRUE(report.ok) << report.Headline();
    EXPECT_TRUE(events("Work").empty());
    std::vector<DavEntry> entries;
    std::vector<std::string> unreadable;
    ASSERT_TRUE(workClient.ListAll(entries, unreadable).Ok());
    EXPECT_TRUE(entries.empty());
}

TEST_F(AccountCalendarsSyncTest, OtherCalendarsTravelBothWaysWithRadicale)
{
    if (!RadicaleServer::Installed())
        GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
    OtherCalendarsTravelBothWays<RadicaleServer>(m_sandbox);
}

TEST_F(AccountCalendarsSyncTest, OtherCalendarsTravelBothWaysWithXandikos)
{
    if (!XandikosServer::Installed())
        GTEST_SKIP() << "xandikos is not installed (scripts/packages.sh)";
    OtherCalendarsTravelBothWays<XandikosServer>(m_sandbox);
}

TEST_F(AccountCalendarsSyncTest, ACalendarEmptiedOnTheServerIsAskedAboutBeforeAnythingGoes)
{
    if (!RadicaleServer::Installed())
        GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
    RadicaleServer server;
    ASSERT_TRUE(server.Ok()) << server.Why();
    const DavSession session("alice", "any");
    DiscoveredCollection found;
    ASSERT_TRUE(CollectionDiscovery::Find(session, server.Address("/"), found).Ok());
    ASSERT_TRUE(
        MakeCalendar(session, found.home + "work/", "Work", "#3366CC", "<c:comp name=\"VEVENT\"/>")
            .Ok());
    const CalDavClient work(session, found.home + "work/");
    // All twelve are later removed on the server, which is what makes the next run ask before
    // deleting locally.
    constexpr int kItems = 12;
    for (int i = 0; i < kItems; ++i) {
        std::string etag;
        const std::string uid = "meeting-" + std::to_string(i);
        ASSERT_TRUE(work.Put(work.HrefFor(uid), Meeting(uid, "Meeting"), {}, etag).Ok());
    }
    SyncMachine machine(m_sandbox, "a");
    machine.calendarHome = found.home;
    ASSERT_TRUE(machine.Sync(found.address).ok);
    ASSERT_EQ(EventsOf(machine, "Work").size(), static_cast<std::size_t>(kItems));

    std::vector<DavEntry> entries;
    std::vector<std::string> unreadable;
    ASSERT_TRUE(work.ListAll(entries, unreadable).Ok());
    for (const DavEntry& entry : entries)
        ASSERT_TRUE(work.Delete(entry.href, entry.etag).Ok());
    SyncReport report = machine.Sync(found.address);
    // The run stops with a question: deleteHere counts the twelve that would go, and the events
    // stay stored.
    EXPECT_EQ(report.question, SyncQuestion::MassDelete);
    EXPECT_EQ(report.deleteHere, kItems);
    EXPECT_EQ(EventsOf(machine, "Work").size(), static_cast<std::size_t>(kItems));
    // Asked again until allowed; then they go.
    EXPECT_EQ(machine.Sync(found.address).question, SyncQuestion::MassDelete);
    // Only with massDelete set are the twelve deleted here.
    report = machine.Sync(found.address, {.massDelete = true});
    EXPECT_TRUE(report.ok) << report.Headline();
    EXPECT_EQ(report.deleted, kItems);
    EXPECT_TRUE(EventsOf(machine, "Work").empty());
}

TEST_F(AccountCalendarsSyncTest, AStoppedRunKeepsWhatItStoredAndTheNextCompletesIt)
{
    test::FakeCalDavServer server;
    // Enough to-dos that a run stopped at 100 is left with some still on the server.
    constexpr int kItems = 350;
    for (int i = 0; i < kItems; ++i) {
        const std::string uid = "todo-" + std::to_string(i);
        server.PutObject(uid + ".ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\n"
                                       "BEGIN:VTODO\r\nUID:" +
                                           uid + "\r\nDTSTAMP:20270101T000000Z\r\nSUMMARY:" + uid +
                                           "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    }
    SyncMachine machine(m_sandbox, "a");
    int done = 0;
    // The progress callback records the count so far, and the stop check becomes true once it
    // reaches 100.
    machine.progress = [&done](int count, int) { done = count; };
    machine.stopRequested = [&done] { return done >= 100; };
    SyncReport report = machine.Sync(server.Collection());
    EXPECT_TRUE(report.stopped);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.Headline(),
              "The synchronization was stopped; the next one goes on from where it ended.");
    // What was stored before the stop stays and equals the count received, at least 100 and fewer
    // than 350.
    const int kept = static_cast<int>(machine.Todos().size());
    EXPECT_EQ(kept, report.received);
    EXPECT_GE(kept, 100);
    EXPECT_LT(kept, kItems);

    // With no stop check the run goes to the end and receives only the rest; for example, 150 kept
    // leaves 200 to receive.
    machine.stopRequested = {};
    report = machine.Sync(server.Collection());
    EXPECT_TRUE(report.ok) << report.Headline();
    EXPECT_FALSE(report.stopped);
    EXPECT_EQ(report.received, kItems - kept);
    EXPECT_EQ(machine.Todos().size(), static_cast<std::size_t>(kItems));
}

} // namespace
} // namespace daybrook
