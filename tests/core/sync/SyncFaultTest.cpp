// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The synchronisation against a server that misbehaves as real ones sometimes do: refused and
// unconfirmed writes, a full storage, a calendar remade or emptied, broken items, unstable
// ETags. For each: nothing lost or doubled on either side, no failure reported as success, and
// the run after the fault is gone leaves both sides equal.
#include "core/sync/FakeCalDavServer.h"
#include "core/sync/SyncMachine.h"
#include "db/DbBackup.h"
#include "platform/HttpClient.h"
#include "sync/DbSyncState.h"
#include "sync/SyncEngine.h"

#include <chrono>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::FakeCalDavServer;
using Machine = test::SyncMachine;
using Faults = FakeCalDavServer::Faults;

const CalDate kDay(2031, 3, 14);

std::string ReminderObject(const std::string& uid, const std::string& text)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20310314T093000\r\nSUMMARY:" + text +
           "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nDESCRIPTION:" + text +
           "\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

class SyncFaultTest : public ::testing::Test {
protected:
    void SetUp() override { SetHttpLimits({2000, 5000, 4 * 1024 * 1024}); }
    void TearDown() override { SetHttpLimits({}); }

    SyncReport Sync(Machine& machine, SyncEngine::Permissions permissions = {})
    {
        return machine.Sync(m_server.Collection(), permissions);
    }
    SyncReport SyncOk(Machine& machine)
    {
        const SyncReport report = Sync(machine);
        EXPECT_TRUE(report.ok) << report.FailureText() << "\n"
                               << (report.problems.empty() ? "" : report.problems.front());
        return report;
    }
    // n reminders "name 0" ... "name n-1".
    void AddReminders(Machine& machine, const std::string& name, int n)
    {
        for (int i = 0; i < n; ++i)
            machine.AddReminder(name + " " + std::to_string(i));
    }
    std::vector<SyncStateRow> Rows(Machine& machine)
    {
        std::vector<SyncStateRow> rows;
        EXPECT_TRUE(DbSyncState(machine.Db()).ReadAll(rows));
        return rows;
    }
    // Both machines and the server hold the same items, each once.
    void ExpectAllEqual()
    {
        SyncOk(m_a);
        SyncOk(m_b);
        SyncOk(m_a);
        EXPECT_EQ(m_a.ReminderTexts(), m_b.ReminderTexts());
        EXPECT_EQ(m_a.TodoTexts(), m_b.TodoTexts());
        EXPECT_EQ(m_a.Note(kDay), m_b.Note(kDay));
        EXPECT_EQ(m_server.Objects().size(),
                  m_a.Reminders().size() + m_a.Todos().size() + (m_a.Note(kDay).empty() ? 0 : 1));
        EXPECT_EQ(Sync(m_a).Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    }

    test::SandboxFolders m_sandbox;
    FakeCalDavServer m_server;
    Machine m_a{m_sandbox, "a"};
    Machine m_b{m_sandbox, "b"};
};

// One item refused of ten, in each way servers refuse: nine sent, the tenth named with its
// reason and sent once the server takes it.
TEST_F(SyncFaultTest, ARefusedItemIsNamedLeftUnsentAndSentOnceTheServerTakesIt)
{
    struct Case {
        int status;
        bool plain;
        const char* reason;
    };
    const Case cases[] = {{412, false, "not a valid calendar file (412)"},
                          {403, false, "not a valid calendar file (403)"},
                          {412, true, "not a valid calendar file (412)"},
                          {415, true, "not a valid calendar file (415)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + (c.plain ? " plain" : " inside a 207"));
        test::SandboxFolders sandbox;
        FakeCalDavServer server;
        Machine machine(sandbox, "m");
        AddReminders(machine, "Walk", 9);
        machine.AddReminder("Quokka vet visit");
        server.SetFaults(
            {.refuseText = "Quokka", .refusedStatus = c.status, .plainRefusal = c.plain});
        SyncReport report = machine.Sync(server.Collection());
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.sent, 9);
        ASSERT_EQ(report.problems.size(), 1U);
        EXPECT_TRUE(report.problems[0].starts_with(
            "The server refused \"Quokka vet visit\": " + std::string(c.reason) + ".\nPUT "))
            << report.problems[0];
        EXPECT_EQ(report.waiting, 1);
        EXPECT_EQ(server.Objects().size(), 9U);
        EXPECT_EQ(Rows(machine).size(), 9U);

        // Refused again: still named, never counted as sent; then taken.
        report = machine.Sync(server.Collection());
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
        server.SetFaults({});
        report = machine.Sync(server.Collection());
        EXPECT_TRUE(report.ok);
        EXPECT_EQ(report.Summary(), "Sent: 1, received: 0, deleted: 0, conflicts: 0");
        EXPECT_EQ(server.Objects().size(), 10U);
    }
}

TEST_F(SyncFaultTest, ARefusedDeletionKeepsTheItemsStateAndIsTriedAgain)
{
    AddReminders(m_a, "Keep", 3);
    m_a.AddReminder("Stubborn");
    SyncOk(m_a);
    m_a.DeleteReminder("Stubborn");
    m_server.SetFaults({.refuseDeleteOf = "Stubborn"});
    SyncReport report = Sync(m_a);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.deleted, 0);
    ASSERT_EQ(report.problems.size(), 1U);
    EXPECT_TRUE(report.problems[0].starts_with("The server refused to delete \""))
        << report.problems[0];
    EXPECT_NE(report.problems[0].find(".ics\": not allowed (403)."), std::string::npos);
    EXPECT_EQ(Rows(m_a).size(), 4U);
    m_server.SetFaults({});
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 0, received: 0, deleted: 1, conflicts: 0");
    EXPECT_EQ(m_server.Objects().size(), 3U);
}

// A write answered without an ETag counts only once the server shows it holds the item; one it
// dropped is sent again, and is never taken for an item deleted there, even after the server
// forgot its sync token and the calendar is listed in full.
TEST_F(SyncFaultTest, OnlyAWriteTheServerConfirmedIsRecorded)
{
    m_server.SetFaults({.noEtagOnPut = true});
    m_a.AddReminder("Read back");
    EXPECT_EQ(SyncOk(m_a).sent, 1);
    ASSERT_EQ(Rows(m_a).size(), 1U);
    EXPECT_FALSE(Rows(m_a)[0].etag.empty());

    m_server.SetFaults({.dropOnPut = true});
    m_a.AddReminder("Dropped");
    SyncReport report = Sync(m_a);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.sent, 0);
    ASSERT_EQ(report.problems.size(), 1U);
    EXPECT_TRUE(report.problems[0].starts_with(
        "The server did not confirm that it keeps \"Dropped\"; it is sent again next time."))
        << report.problems[0];
    EXPECT_EQ(Rows(m_a).size(), 1U);

    m_server.SetFaults({});
    m_server.ForgetTokens();
    report = SyncOk(m_a);
    EXPECT_EQ(report.Summary(), "Sent: 1, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(m_a.ReminderTexts(), (std::vector<std::string>{"Dropped", "Read back"}));
    EXPECT_EQ(m_server.Objects().size(), 2U);

    // A row without an ETag, as earlier versions kept for an unconfirmed write, for an object
    // the server never held: the item is sent again.
    SyncStateRow row = Rows(m_a)[0];
    row.etag.clear();
    ASSERT_TRUE(DbSyncState(m_a.Db()).Put(row));
    m_server.LoseObject(row.href.substr(row.href.rfind('/') + 1));
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 1, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(m_server.Objects().size(), 2U);
    ExpectAllEqual();
}

// Each item written before the storage filled up is kept; the message counts what waits, and
// the rest goes once there is room again.
TEST_F(SyncFaultTest, AFullStorageStopsTheRunAndSaysHowManyChangesWait)
{
    AddReminders(m_a, "Item", 10);
    m_server.SetFaults({.storageLeft = 4});
    SyncReport report = Sync(m_a);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.sent, 4);
    EXPECT_EQ(report.waiting, 6);
    EXPECT_TRUE(report.FailureText().starts_with(
        "The server's storage is full (507); 6 changes wait to be sent.\nPUT "))
        << report.FailureText();
    EXPECT_EQ(report.Headline(), "The server's storage is full (507); 6 changes wait to be sent.");
    m_server.SetFaults({});
    EXPECT_EQ(SyncOk(m_a).Summary(), "Sent: 6, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(m_server.Objects().size(), 10U);
    ExpectAllEqual();
}

// The calendar deleted and made again empty, or restored empty: nothing is deleted here; with
// the user's agreement every item is sent to it, and another machine synchronised with the old
// calendar takes the new one in step without a conflict.
TEST_F(SyncFaultTest, ACalendarMadeAgainIsFilledFromHereNotEmptyingThisComputer)
{
    AddReminders(m_a, "Mine", 12);
    m_a.SetNote(kDay, "a note");
    m_a.AddTodo("a todo");
    SyncOk(m_a);
    SyncOk(m_b);
    m_server.Remake();

    SyncReport report = Sync(m_a);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.question, SyncQuestion::OtherCalendar);
    EXPECT_EQ(report.Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(m_a.Reminders().size(), 12U);
    EXPECT_TRUE(m_server.Objects().empty());

    report = Sync(m_a, {.fillOtherCalendar = true});
    EXPECT_TRUE(report.ok) << report.FailureText();
    EXPECT_EQ(report.Summary(), "Sent: 14, received: 0, deleted: 0, conflicts: 0");
    ASSERT_FALSE(report.problems.empty());
    EXPECT_EQ(report.problems[0],
              "The calendar on the server is not the one synchronized before: the 14 items here "
              "are sent to it as new, and nothing here is deleted.");
    EXPECT_EQ(m_server.Objects().size(), 14U);
    EXPECT_EQ(m_a.Note(kDay), "a note");

    // B kept the old calendar's state: the same items arrive at the same places.
    report = Sync(m_b);
    EXPECT_TRUE(report.ok) << report.FailureText();
    EXPECT_EQ(report.Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(m_b.ReminderTexts(), m_a.ReminderTexts());
    ExpectAllEqual();
}

// More than half (and more than ten) of one side's items deleted in one run: it stops before
// deleting anything, and goes ahead once allowed.
TEST_F(SyncFaultTest, AMassDeletionOnEitherSideStopsBeforeDeleting)
{
    AddReminders(m_a, "Item", 20);
    SyncOk(m_a);
    SyncOk(m_b);

    // 18 of 20 deleted on the server (another device, a web interface).
    std::vector<std::string> names;
    for (const auto& [name, data] : m_server.Objects())
        names.push_back(name);
    for (std::size_t i = 0; i < 18; ++i)
        m_server.RemoveObject(names[i]);
    SyncReport report = Sync(m_a);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.question, SyncQuestion::MassDelete);
    EXPECT_EQ(report.deleted, 0);
    EXPECT_EQ(m_a.Reminders().size(), 20U);
    EXPECT_EQ(report.FailureText(),
              "This synchronization would delete 18 of the 20 items on this computer; it stopped "
              "before deleting anything. If that is what you want, run daybrook --sync "
              "--allow-mass-delete.");
    const std::size_t copiesBefore = DbBackup::List(DbBackup::FolderFor(m_a.Db().Path())).size();
    report = Sync(m_a, {.massDelete = true});
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.deleted, 18);
    EXPECT_EQ(m_a.Reminders().size(), 2U);
    // What was there before the deletions is kept among the backups.
    EXPECT_EQ(DbBackup::List(DbBackup::FolderFor(m_a.Db().Path())).size(), copiesBefore + 1);

    // 15 of B's 20 deleted here (a replaced database, say): the server keeps them.
    for (int i = 0; i < 15; ++i)
        m_b.DeleteReminder("Item " + std::to_string(i));
    report = Sync(m_b);
    EXPECT_EQ(report.question, SyncQuestion::MassDelete);
    EXPECT_EQ(report.deleteThere, 15);
    EXPECT_EQ(report.itemsThere, 20);
    EXPECT_EQ(report.Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
    EXPECT_EQ(m_server.Objects().size(), 2U); // A's deletions, not B's

    // Ten deletions, or fewer than half, go ahead without asking.
    m_a.AddReminder("x");
    AddReminders(m_a, "Small", 10);
    SyncOk(m_a);
    for (int i = 0; i < 10; ++i)
        m_a.DeleteReminder("Small " + std::to_string(i));
    EXPECT_EQ(SyncOk(m_a).deleted, 10);
}

// A broken item is named and left alone; the others still arrive, and an item overwritten with
// broken data keeps its last good version here. Once repaired, both sides agree.
TEST_F(SyncFaultTest, BrokenItemsAreNamedAndNeverBlockTheOthers)
{
    m_a.AddReminder("Good old");
    SyncOk(m_a);
    const std::string oldName = m_server.Objects().begin()->first;
    m_server.PutObject("good.ics", ReminderObject("good-1", "Good new"));
    m_server.PutObject("broken.ics", "BEGIN:VCALENDAR\r\nthis is no calendar");
    m_server.PutObject(oldName, "garbage");

    SyncReport report = Sync(m_a);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.received, 1);
    EXPECT_EQ(m_a.ReminderTexts(), (std::vector<std::string>{"Good new", "Good old"}));
    std::set<std::string> problems(report.problems.begin(), report.problems.end());
    EXPECT_EQ(problems, (std::set<std::string>{
                            "The server holds an item that cannot be read: broken.ics; it was "
                            "left alone.",
                            "The server holds an item that cannot be read: " + oldName +
                                "; the last good version here was kept."}));

    // Later runs still send and receive, and still name the broken items.
    m_a.AddReminder("Sent anyway");
    report = Sync(m_a);
    EXPECT_EQ(report.sent, 1);
    EXPECT_EQ(report.problems.size(), 2U);

    m_server.RemoveObject("broken.ics");
    m_server.PutObject(oldName, ReminderObject("repaired", "Good old, repaired"));
    report = SyncOk(m_a);
    EXPECT_EQ(report.received, 1);
    EXPECT_EQ(m_a.ReminderTexts(),
              (std::vector<std::string>{"Good new", "Good old, repaired", "Sent anyway"}));
    ExpectAllEqual();
}

// ETags that change on every answer, weak ETags and a server that rewrites what it stores:
// a run with nothing changed receives nothing, and an edit on one side is no conflict.
TEST_F(SyncFaultTest, UnstableOrWeakEtagsCauseNoConflictsAndNoDuplicates)
{
    const Faults cases[] = {{.unstableEtags = true},
                            {.weakEtags = true},
                            {.rewriteOnStore = true},
                            {.unstableEtags = true, .syncCollection = false}};
    int round = 0;
    for (const Faults& faults : cases) {
        SCOPED_TRACE(++round);
        test::SandboxFolders sandbox;
        FakeCalDavServer server;
        server.SetFaults(faults);
        Machine a(sandbox, "a");
        Machine b(sandbox, "b");
        a.AddReminder("Meeting");
        a.AddTodo("Buy milk");
        EXPECT_EQ(a.Sync(server.Collection()).Summary(),
                  "Sent: 2, received: 0, deleted: 0, conflicts: 0");
        EXPECT_EQ(b.Sync(server.Collection()).Summary(),
                  "Sent: 0, received: 2, deleted: 0, conflicts: 0");
        for (Machine* machine : {&a, &b}) {
            const SyncReport report = machine->Sync(server.Collection());
            EXPECT_TRUE(report.ok);
            EXPECT_EQ(report.Summary(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
        }
        a.EditReminder("Meeting", "Meeting at 10");
        EXPECT_EQ(a.Sync(server.Collection()).Summary(),
                  "Sent: 1, received: 0, deleted: 0, conflicts: 0");
        b.EditTodo("Buy milk", "50%");
        SyncReport report = b.Sync(server.Collection());
        EXPECT_TRUE(report.ok) << report.FailureText();
        EXPECT_EQ(report.Summary(), "Sent: 1, received: 1, deleted: 0, conflicts: 0");
        EXPECT_EQ(a.Sync(server.Collection()).Summary(),
                  "Sent: 0, received: 1, deleted: 0, conflicts: 0");
        EXPECT_EQ(a.ReminderTexts(), (std::vector<std::string>{"Meeting at 10"}));
        EXPECT_EQ(a.ReminderTexts(), b.ReminderTexts());
        EXPECT_EQ(a.TodoTexts(), b.TodoTexts());
        EXPECT_EQ(server.Objects().size(), 2U);
    }
}

// Failures of the connection or the account stop the run, change nothing, say what to do, and
// end within the time limits; the next run completes.
TEST_F(SyncFaultTest, ConnectionAndAccountFailuresStopTheRunAndTheNextOneCompletes)
{
    AddReminders(m_a, "Item", 5);
    SyncOk(m_a);
    AddReminders(m_a, "More", 3);

    // The password changed on the server.
    m_server.SetFaults({.authorization = "Basic bmV3"});
    SyncReport report = Sync(m_a);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.Headline(), "The server refused the password.");
    EXPECT_EQ(report.sent, 0);

    // The connection reset in the middle of a PUT's answer.
    m_server.SetFaults({.resetAtPut = m_server.Puts() + 1});
    const auto started = std::chrono::steady_clock::now();
    report = Sync(m_a);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.Headline(), "The server could not be reached; changes will be sent later.");
    EXPECT_EQ(report.sent, 1);

    // Answers slower than the time limit.
    SetHttpLimits({500, 1000, 4 * 1024 * 1024});
    m_server.SetFaults({.delayMs = 1500});
    const auto slow = std::chrono::steady_clock::now();
    report = Sync(m_a);
    EXPECT_LT(std::chrono::steady_clock::now() - slow, std::chrono::seconds(3));
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.Headline(), "The server could not be reached; changes will be sent later.");
    SetHttpLimits({2000, 5000, 4 * 1024 * 1024});

    m_server.SetFaults({});
    EXPECT_EQ(SyncOk(m_a).conflicts, 0);
    EXPECT_EQ(m_server.Objects().size(), 8U);
    EXPECT_EQ(m_a.Reminders().size(), 8U);
    ExpectAllEqual();
}

// A long run tells how far it got: received items a batch at a time, then each item sent.
TEST_F(SyncFaultTest, ALongRunReportsItsProgress)
{
    for (int i = 0; i < 250; ++i)
        m_server.PutObject(
            "r" + std::to_string(i) + ".ics",
            ReminderObject("r" + std::to_string(i), "Reminder " + std::to_string(i)));
    AddReminders(m_a, "Mine", 3);
    std::vector<std::pair<int, int>> steps;
    const DavSession session("alice", "any");
    const CalDavClient client(session, m_server.Collection());
    SyncEngine engine(m_a.Db(), client, {m_sandbox.Program().File("a-events.dat"), ""});
    engine.progress = [&steps](int done, int total) { steps.emplace_back(done, total); };
    const SyncReport report = engine.Run();
    EXPECT_EQ(report.Summary(), "Sent: 3, received: 250, deleted: 0, conflicts: 0");
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{
                         {100, 253}, {200, 253}, {250, 253}, {251, 253}, {252, 253}, {253, 253}}));
    EXPECT_EQ(SyncEngine::ProgressText(1200, 8650), "Synchronizing: 1,200 of 8,650");
}

TEST_F(SyncFaultTest, ACalendarGoneFromTheServerIsSaidInTheUsersWords)
{
    m_a.AddReminder("Kept");
    const SyncReport report = m_a.Sync(m_server.Collection() + "gone/");
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.FailureText().starts_with(
        "The calendar on the server is gone (404). Set it up again with --sync-setup; nothing "
        "here was changed.\nPROPFIND "))
        << report.FailureText();
    EXPECT_EQ(m_a.ReminderTexts(), (std::vector<std::string>{"Kept"}));
    EXPECT_TRUE(Rows(m_a).empty());
}

} // namespace
} // namespace daybrook
