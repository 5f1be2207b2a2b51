// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The synchronisation between two machines (two databases, two events files) through one real
// Radicale: changes and deletions on either side, conflicts, and runs stopped at any point.
#include "sync/SyncEngine.h"

#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "core/sync/RadicaleServer.h"
#include "core/sync/SyncMachine.h"
#include "db/DbBackup.h"
#include "db/DbNotes.h"
#include "db/DbReminderExceptions.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "platform/HttpClient.h"
#include "sync/CollectionDiscovery.h"
#include "sync/DbSyncState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::RadicaleServer;

const CalDate kDay(2031, 3, 14);

using Machine = test::SyncMachine;

class SyncEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
        ASSERT_TRUE(m_server.Ok()) << m_server.Why();
        const DavSession session("alice", "any");
        DiscoveredCollection found;
        ASSERT_TRUE(CollectionDiscovery::Find(session, m_server.Address("/"), found).Ok());
        m_collection = found.address;
    }
    void TearDown() override { SetHttpLimits({}); }

    SyncReport SyncOk(Machine& machine)
    {
        const SyncReport report = machine.Sync(m_collection);
        EXPECT_TRUE(report.ok) << report.failure.message;
        return report;
    }

    // Both machines hold the same items.
    void ExpectSame()
    {
        EXPECT_EQ(m_a.ReminderTexts(), m_b.ReminderTexts());
        EXPECT_EQ(m_a.TodoTexts(), m_b.TodoTexts());
        EXPECT_EQ(m_a.Events(), m_b.Events());
        EXPECT_EQ(m_a.Note(kDay), m_b.Note(kDay));
    }

    test::SandboxFolders m_sandbox;
    RadicaleServer m_server;
    std::string m_collection;
    Machine m_a{m_sandbox, "a"};
    Machine m_b{m_sandbox, "b"};
};

TEST_F(SyncEngineTest, CreationsEditsAndDeletionsTravelBothWays)
{
    m_a.AddReminder("Dentist");
    m_a.AddReminder("Water the plants", 1);
    m_a.SetNote(kDay, "Pi day\nbring cake");
    m_a.AddTodo("first");
    m_a.AddTodo("second");
    m_a.AddEvent("03142031 0 | Pi party");
    // A shipped event is not the user's and stays home.
    ASSERT_TRUE(WriteFileAtomic(m_sandbox.Program().File("shipped-events.dat"),
                                "12250000 0 | Shipped feast\n"));
    m_a.WriteEvents("12250000 0 | Shipped feast\n03142031 0 | Pi party\n");

    SyncReport report = SyncOk(m_a);
    EXPECT_EQ(report.Summary(), "Sent: 6, received: 0, deleted: 0, conflicts: 0");
    report = SyncOk(m_b);
    EXPECT_EQ(report.Summary(), "Sent: 0, received: 6, deleted: 0, conflicts: 0");
    ExpectSame();
    EXPECT_EQ(m_b.TodoTexts(), (std::vector<std::string>{"first 0%", "second 0%"}));
    // B's events file starts as the shipped one, as it does when the user adds an event.
    EXPECT_EQ(m_b.Events(),
              (std::vector<std::string>{"03142031 0 | Pi party", "12250000 0 | Shipped feast"}));
    EXPECT_EQ(m_b.Reminders().size(), 2U);

    // Nothing changed: nothing moves.
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(SyncOk(m_b).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");

    // B edits, completes, deletes and adds; A takes it all.
    m_b.SetNote(kDay, "Pi day\nbring two cakes");
    m_b.EditTodo("first", "100%");
    m_b.DeleteReminder("Dentist");
    m_b.AddReminder("Call mum");
    EXPECT_EQ(SyncOk(m_b).Summary(), "Sent: 3, received: 0, deleted: 1, conflicts: 0");
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 0, received: 3, deleted: 1, conflicts: 0");
    ExpectSame();
    EXPECT_EQ(m_a.Note(kDay), "Pi day\nbring two cakes");
    EXPECT_EQ(m_a.TodoTexts(), (std::vector<std::string>{"first 100%", "second 0%"}));

    // A deletes the note and the event; B loses them too.
    m_a.SetNote(kDay, "");
    m_a.WriteEvents("12250000 0 | Shipped feast\n");
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 0, received: 0, deleted: 2, conflicts: 0");
    EXPECT_EQ(SyncOk(m_b).Summary(), "Sent: 0, received: 0, deleted: 2, conflicts: 0");
    ExpectSame();
    EXPECT_EQ(m_b.Note(kDay), "");
    EXPECT_EQ(m_b.Events(), (std::vector<std::string>{"12250000 0 | Shipped feast"}));
}

TEST_F(SyncEngineTest, ConflictsKeepBothVersionsOnBothSides)
{
    m_a.SetNote(kDay, "base");
    m_a.AddReminder("Meeting");
    m_a.AddTodo("Buy milk");
    SyncOk(m_a);
    SyncOk(m_b);

    m_a.SetNote(kDay, "written on A");
    m_a.EditReminder("Meeting", "Meeting at 10");
    m_a.EditTodo("Buy milk", "50%");
    m_b.SetNote(kDay, "written on B");
    m_b.EditReminder("Meeting", "Meeting at 11");
    m_b.EditTodo("Buy milk", "0%", "Buy oat milk");
    SyncOk(m_a);
    const SyncReport report = SyncOk(m_b);
    EXPECT_EQ(report.conflicts, 3);
    EXPECT_EQ(report.problems.size(), 3U);
    SyncOk(m_a);
    ExpectSame();

    const std::string note = m_a.Note(kDay);
    EXPECT_NE(note.find("written on A"), std::string::npos) << note;
    EXPECT_NE(note.find("written on B"), std::string::npos) << note;
    EXPECT_NE(note.find(SyncEngine::kNoteMarker), std::string::npos) << note;
    // The version synchronised last wins; the other is a disabled copy marked as such.
    EXPECT_EQ(m_a.ReminderTexts(),
              (std::vector<std::string>{"(other version) Meeting at 10 [off]", "Meeting at 11"}));
    EXPECT_EQ(m_a.TodoTexts(),
              (std::vector<std::string>{"Buy oat milk 0%", "(other version) Buy milk 50%"}));
    EXPECT_EQ(SyncOk(m_b).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
}

TEST_F(SyncEngineTest, NotesWrittenOnOneDayOnBothMachinesAreMerged)
{
    m_a.SetNote(kDay, "from A");
    m_b.SetNote(kDay, "from B");
    SyncOk(m_a);
    EXPECT_EQ(SyncOk(m_b).conflicts, 1);
    SyncOk(m_a);
    EXPECT_EQ(m_a.Note(kDay), "from B\n" + std::string(SyncEngine::kNoteMarker) + "\nfrom A");
    ExpectSame();
}

TEST_F(SyncEngineTest, AChangeMadeOnTheServerDuringTheRunIsA412AndAConflict)
{
    m_a.SetNote(kDay, "base");
    SyncOk(m_a);
    SyncOk(m_b);
    m_a.SetNote(kDay, "A's edit");
    m_b.SetNote(kDay, "B's edit");
    bool once = false;
    // A sends its edit just before B's upload, which then meets a changed ETag.
    const SyncReport report = m_b.Sync(m_collection, [&](const char* point) {
        if (std::string(point) == "put" && !once) {
            once = true;
            EXPECT_TRUE(SyncOk(m_a).ok);
        }
        return false;
    });
    EXPECT_TRUE(report.ok) << report.failure.message;
    EXPECT_EQ(report.conflicts, 1);
    SyncOk(m_a);
    ExpectSame();
    EXPECT_NE(m_a.Note(kDay).find("A's edit"), std::string::npos);
    EXPECT_NE(m_a.Note(kDay).find("B's edit"), std::string::npos);
}

// A run stopped at each kind of step, and the server stopped in the middle of a run: nothing
// is lost and the next run completes.
TEST_F(SyncEngineTest, AnInterruptedRunLosesNothingAndTheNextOneCompletes)
{
    struct Case {
        const char* point;
        int after; // transfers of that kind let through first
        bool stopServer;
    };
    const Case cases[] = {{"put", 0, false},    {"put", 1, false},    {"apply", 1, false},
                          {"remove", 0, false}, {"delete", 0, false}, {"token", 0, false},
                          {"sent", 0, false},   {"sent", 1, false},   {"put", 1, true},
                          {"apply", 0, true}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.point) + " after " + std::to_string(c.after) +
                     (c.stopServer ? " (server stopped)" : ""));
        ++round;
        const std::string tag = std::to_string(round);
        // Both sides have something to send, to receive and to delete.
        m_a.AddReminder("A new " + tag);
        m_a.AddTodo("A todo " + tag);
        m_b.AddReminder("B new " + tag);
        m_b.SetNote(kDay, "B note " + tag);
        if (round > 1) {
            m_a.DeleteReminder("A new " + std::to_string(round - 1));
            m_b.DeleteReminder("B new " + std::to_string(round - 1));
        }
        SyncOk(m_a);

        int seen = 0;
        const SyncReport stopped = m_b.Sync(m_collection, [&](const char* point) {
            if (std::string(point) != c.point || seen++ < c.after)
                return false;
            if (!c.stopServer)
                return true;
            m_server.Stop();
            return false;
        });
        if (c.stopServer) {
            EXPECT_TRUE(m_server.Start());
        }
        EXPECT_FALSE(stopped.ok);
        // What was sent before the state could be kept is recognised, not taken for a conflict.
        EXPECT_EQ(SyncOk(m_b).conflicts, 0);
        SyncOk(m_a);
        EXPECT_EQ(SyncOk(m_b).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
        ExpectSame();
        const std::vector<std::string> texts = m_a.ReminderTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "A new " + tag), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "B new " + tag), texts.end());
        EXPECT_EQ(m_a.Note(kDay), "B note " + tag);
    }
}

TEST_F(SyncEngineTest, ARefusedPasswordStopsTheRunAndChangesNothing)
{
    RadicaleServer guarded({.passwords = true});
    ASSERT_TRUE(guarded.Ok()) << guarded.Why();
    m_a.AddReminder("Kept");
    const SyncReport report = m_a.Sync(guarded.Address("/alice/daybrook/"));
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.failure.status, DavStatus::PasswordRefused);
    EXPECT_EQ(DavUserText(report.failure), "The server refused the password.");
    std::vector<SyncStateRow> rows;
    ASSERT_TRUE(DbSyncState(m_a.Db()).ReadAll(rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(m_a.ReminderTexts(), (std::vector<std::string>{"Kept"}));
}

// The calendar deleted on the server and made again, and the server restored empty: nothing
// is deleted here, every item goes back to the server, and the other machine stays in step.
TEST_F(SyncEngineTest, ACalendarMadeAgainOrRestoredEmptyIsFilledFromHere)
{
    for (const bool remade : {true, false}) {
        SCOPED_TRACE(remade ? "deleted and made again" : "restored empty");
        const std::string tag = remade ? "1" : "2";
        m_a.AddReminder("Dentist " + tag);
        m_a.AddTodo("Todo " + tag);
        m_a.SetNote(kDay, "Note " + tag);
        m_a.AddEvent("0314203" + tag + " 0 | Party " + tag);
        SyncOk(m_a);
        SyncOk(m_b);
        ExpectSame();
        const std::size_t items =
            m_a.Reminders().size() + m_a.Todos().size() + 1 + m_a.Events().size();
        const DavSession session("alice", "any");
        if (remade) {
            HttpAnswer answer;
            ASSERT_TRUE(session.Send("DELETE", m_collection, {}, {}, answer).Ok());
            ASSERT_LT(answer.status, 300);
            DiscoveredCollection found;
            ASSERT_TRUE(CollectionDiscovery::Find(session, m_server.Address("/"), found).Ok());
            ASSERT_TRUE(found.created);
            ASSERT_EQ(found.address, m_collection);
        } else {
            m_server.Stop();
            for (const auto& entry :
                 std::filesystem::directory_iterator(m_server.CollectionFolder("daybrook"))) {
                if (entry.path().extension() == ".ics" ||
                    entry.path().filename() == ".Radicale.cache")
                    std::filesystem::remove_all(entry.path());
            }
            ASSERT_TRUE(m_server.Start());
        }

        SyncReport report = m_a.Sync(m_collection);
        EXPECT_EQ(report.question, SyncQuestion::OtherCalendar)
            << report.Summary() << report.FailureText();
        report = m_a.Sync(m_collection, {.fillOtherCalendar = true});
        EXPECT_TRUE(report.ok) << report.FailureText();
        EXPECT_EQ(report.deleted, 0);
        EXPECT_EQ(report.sent, static_cast<int>(items));
        EXPECT_EQ(m_a.Note(kDay), "Note " + tag);
        std::vector<DavEntry> entries;
        std::vector<std::string> unreadable;
        ASSERT_TRUE(CalDavClient(session, m_collection).ListAll(entries, unreadable).Ok());
        EXPECT_EQ(entries.size(), items);

        report = SyncOk(m_b);
        EXPECT_EQ(report.deleted + report.conflicts, 0);
        ExpectSame();
        EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    }
}

// A calendar of 5,000 items that exists on the server before Daybrook is set up (written
// straight into Radicale's store, as years of use from other devices would have left it): the
// first run brings everything, a run with nothing changed is quick, and single changes on
// either side still travel.
TEST_F(SyncEngineTest, AnExistingCollectionOf5000ItemsIsReceivedAndThenKeptInStep)
{
    constexpr int kReminders = 2500, kNotes = 1500, kTodos = 1000;
    m_server.Stop();
    const std::string folder = m_server.CollectionFolder("daybrook");
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    const auto write = [&folder](const std::string& uid, const std::string& component) {
        std::ofstream(folder + "/" + uid + ".ics")
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
            << component << "END:VCALENDAR\r\n";
    };
    // Distinct days from 2030 on (a reminder that has rung for the last time is not kept).
    const auto day = [](int i) {
        char text[9];
        std::snprintf(text, sizeof text, "%04d%02d%02d", 2030 + i / 336, 1 + i / 28 % 12,
                      1 + i % 28);
        return std::string(text);
    };
    for (int i = 0; i < kReminders; ++i) {
        const std::string n = std::to_string(i);
        write("r" + n, "BEGIN:VEVENT\r\nUID:r" + n + "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:" +
                           day(i) + "T093000\r\nSUMMARY:Reminder " + n + "\r\n" +
                           (i % 10 == 0 ? "RRULE:FREQ=WEEKLY\r\n" : "") +
                           "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nDESCRIPTION:"
                           "Reminder " +
                           n + "\r\nEND:VALARM\r\nEND:VEVENT\r\n");
    }
    for (int i = 0; i < kNotes; ++i) {
        const std::string n = std::to_string(i);
        write("n" + n, "BEGIN:VJOURNAL\r\nUID:n" + n +
                           "\r\nDTSTAMP:20260101T000000Z\r\n"
                           "DTSTART;VALUE=DATE:" +
                           day(i) + "\r\nDESCRIPTION:Note " + n + "\r\nEND:VJOURNAL\r\n");
    }
    for (int i = 0; i < kTodos; ++i) {
        const std::string n = std::to_string(i);
        write("t" + n, "BEGIN:VTODO\r\nUID:t" + n +
                           "\r\nDTSTAMP:20260101T000000Z\r\n"
                           "SUMMARY:Todo " +
                           n + "\r\nEND:VTODO\r\n");
    }
    ASSERT_TRUE(m_server.Start()) << m_server.Why();
    // Radicale reads every file once to make its caches (it has them for items uploaded to
    // it); that first listing is the server's cost, not Daybrook's, and is left out of the
    // times.
    SetHttpLimits({5000, 300000, 16 * 1024 * 1024});
    auto start = std::chrono::steady_clock::now();
    {
        const DavSession session("alice", "any");
        SyncChanges listing;
        ASSERT_TRUE(CalDavClient(session, m_collection).SyncCollection("", listing).Ok());
        ASSERT_EQ(listing.changed.size(), std::size_t{kReminders + kNotes + kTodos});
    }
    const auto cache = std::chrono::steady_clock::now() - start;

    using Clock = std::chrono::steady_clock;
    start = Clock::now();
    SyncReport report = SyncOk(m_a);
    const auto first = Clock::now() - start;
    EXPECT_EQ(report.received, kReminders + kNotes + kTodos);
    EXPECT_EQ(report.sent + report.deleted + report.conflicts, 0);
    EXPECT_EQ(m_a.Reminders().size(), std::size_t{kReminders});
    EXPECT_EQ(m_a.Todos().size(), std::size_t{kTodos});
    EXPECT_EQ(m_a.Note(CalDate(2030, 1, 1)), "Note 0");
    EXPECT_EQ(m_a.Note(CalDate(2034, 6, 16)), "Note " + std::to_string(kNotes - 1));

    start = Clock::now();
    report = SyncOk(m_a);
    const auto unchanged = Clock::now() - start;
    EXPECT_EQ(report.Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");

    // One change here, one there, one deletion there.
    m_a.EditTodo("Todo 7", "50%");
    write("t8", "BEGIN:VTODO\r\nUID:t8\r\nDTSTAMP:20260102T000000Z\r\nSUMMARY:Todo 8 edited"
                "\r\nEND:VTODO\r\n");
    ASSERT_TRUE(std::filesystem::remove(folder + "/r9.ics"));
    report = SyncOk(m_a);
    EXPECT_EQ(report.Summary(), "Sent: 1, received: 1, deleted: 1, conflicts: 0");
    EXPECT_EQ(m_a.Reminders().size(), std::size_t{kReminders - 1});
    const auto todos = m_a.TodoTexts();
    EXPECT_EQ(std::count(todos.begin(), todos.end(), "Todo 8 edited 0%"), 1);
    EXPECT_EQ(std::count(todos.begin(), todos.end(), "Todo 8 0%"), 0);
    EXPECT_EQ(std::count(todos.begin(), todos.end(), "Todo 7 50%"), 1);
    std::printf(
        "5,000 items: the server's cache %.1f s, first run %.1f s, nothing changed %.2f s\n",
        std::chrono::duration<double>(cache).count(), std::chrono::duration<double>(first).count(),
        std::chrono::duration<double>(unchanged).count());
}

} // namespace
} // namespace daybrook

namespace daybrook {
namespace {

// Weekly on Wednesdays at 18:00: the 19th skipped, the 26th moved to Thursday the 27th at 07:30.
TEST_F(SyncEngineTest, SkippedAndMovedOccurrencesTravelAsExdateAndOverrides)
{
    test::FixedClock clock(2031, 3, 10, 8, 0);
    ReminderRecord record;
    record.recur = 2;
    record.date = "8";
    record.time = "1800";
    record.text = "Choir";
    ASSERT_TRUE(DbReminders(m_a.Db()).Save(record));
    DbReminderExceptions exceptions(m_a.Db());
    ASSERT_TRUE(exceptions.EnsureTable());
    const OccurrenceExceptions sent = {{20310319, std::nullopt},
                                       {20310326, CalDateTime(2031, 3, 27, 7, 30)}};
    ASSERT_TRUE(exceptions.ReplaceAll(record.id, sent));
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 1, received: 0, deleted: 0, conflicts: 0");

    // The server keeps one object with the master's EXDATE and the moved occurrence beside it.
    std::string stored;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(m_server.CollectionFolder(""))) {
        std::string text;
        if (entry.path().extension() == ".ics" && ReadFile(entry.path(), text))
            stored += text;
    }
    EXPECT_NE(stored.find("EXDATE"), std::string::npos) << stored;
    EXPECT_NE(stored.find("RECURRENCE-ID"), std::string::npos) << stored;

    EXPECT_EQ(SyncOk(m_b).Summary(), "Sent: 0, received: 1, deleted: 0, conflicts: 0");
    std::map<int, OccurrenceExceptions> received;
    DbReminderExceptions other(m_b.Db());
    ASSERT_TRUE(other.EnsureTable() && other.LoadAll(received));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.begin()->second, sent);
    // What B stored hashes as what A sent: nothing moves on the next runs.
    EXPECT_EQ(SyncOk(m_b).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");

    // Each machine's first run (and only that) left a copy of the database before it.
    int copies = 0;
    for (const BackupCopy& copy : DbBackup::List(m_sandbox.DataFolderPath() + "Backups/"))
        copies += copy.reason == "sync" ? 1 : 0;
    EXPECT_EQ(copies, 2);
}

} // namespace
} // namespace daybrook
