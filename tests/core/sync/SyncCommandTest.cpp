// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Two data folders standing for two machines, one Radicale, and nothing but the program's own
// windowless commands ("--sync-setup", "--import-ics", "--sync", "--export-ics") between them.
#ifdef DAYBROOK_EXECUTABLE

#include "core/sync/RadicaleServer.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "db/DbTodo.h"
#include "platform/FileSystem.h"
#include "sync/CalDavClient.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <pty.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Lets posix_spawn hand the test's environment to the spawned shell.
extern char** environ;

namespace daybrook {
namespace {

using test::RadicaleServer;

// status stays -1 when popen failed or the program did not exit normally. output holds stdout and
// stderr together.
struct Answer {
    int status = -1;
    std::string output;
};

// Two temporary folders are each used as XDG_DATA_HOME, so every run of the executable sees only
// the data of its own machine. Both share the one server.
class SyncCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        ASSERT_TRUE(m_server.Ok()) << m_server.Why();
    }

    // The program run with machine's data folder; input goes to its standard input.
    Answer Run(const test::TempFolder& machine, const std::string& arguments,
               const std::string& input = {})
    {
        // Input is written to a file and redirected in, so a password prompt reads "pw\n" from it.
        // An empty input gives the program an empty stdin rather than the test's own.
        machine.Write("input", input);
        // Only the data path and the executable are quoted here. arguments is passed to the shell
        // as it stands, so callers quote file paths themselves, as the tests below do.
        const std::string command = "XDG_DATA_HOME='" + machine.Path() + "' '" +
                                    DAYBROOK_EXECUTABLE + "' " + arguments + " < '" +
                                    machine.File("input") + "' 2>&1";
        Answer answer;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return answer;
        char buffer[4096];
        // Reads until end of file, which comes once the program has exited and closed its output.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            answer.output.append(buffer, n);
        const int status = ::pclose(pipe);
        // A program killed by a signal yields -1, the same as a failed popen.
        answer.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return answer;
    }

    std::string Export(const test::TempFolder& machine)
    {
        // The export must succeed; a failing export would otherwise compare as empty text.
        EXPECT_EQ(Run(machine, "--export-ics '" + machine.File("out.ics") + "'").status, 0);
        // Unfolded, so that a text is found whatever line it was folded on.
        std::string text = machine.Read("out.ics");
        for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;)
            text.erase(at, 3);
        return text;
    }

    // "daybrook --sync" for machine, killed with SIGKILL after the given time (when it has not
    // ended by then). True when it was killed.
    static bool SyncKilledAfter(const test::TempFolder& machine, std::chrono::milliseconds after)
    {
        // exec makes the shell's process become the program itself. The pid then names the
        // program, and SIGKILL reaches it and not just a shell.
        const std::string command = "XDG_DATA_HOME='" + machine.Path() + "' exec '" +
                                    DAYBROOK_EXECUTABLE + "' --sync >/dev/null 2>&1";
        const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        pid_t pid = -1;
        if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments),
                          environ) != 0)
            return false;
        const auto until = std::chrono::steady_clock::now() + after;
        int status = 0;
        // Polls every 5 ms. If the program ends on its own before the deadline, the call returns
        // false.
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // True only for death by signal. A run that exited on its own just before the kill counts
        // as not killed.
        return WIFSIGNALED(status);
    }

    // The UIDs on the server, each once.
    std::multiset<std::string> ServerHrefs()
    {
        // Lists the collection straight from the server, without the executable. The multiset
        // would show a doubled href.
        const DavSession session("alice", "pw");
        const CalDavClient client(session, m_server.Address("/alice/daybrook/"));
        std::vector<DavEntry> entries;
        std::vector<std::string> unreadable;
        EXPECT_TRUE(client.ListAll(entries, unreadable).Ok());
        std::multiset<std::string> hrefs;
        for (const DavEntry& entry : entries)
            hrefs.insert(entry.href);
        return hrefs;
    }

    // What another program writing the database does: the next --sync sends it too.
    static void WithDatabase(const test::TempFolder& machine,
                             const std::function<void(Database&)>& change)
    {
        Database database;
        // Opens the machine's database file in its data folder directly. The next --sync must then
        // pick up whatever change wrote.
        ASSERT_TRUE(database.Open(machine.File("daybrook/datacomp.wcd")));
        change(database);
    }

    RadicaleServer m_server;
    test::TempFolder m_a;
    test::TempFolder m_b;
};

const char* const kFile = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                          "BEGIN:VTODO\r\nUID:todo-1\r\nSUMMARY:Buy bread\r\nEND:VTODO\r\n"
                          "BEGIN:VJOURNAL\r\nUID:journal-1\r\nDTSTART;VALUE=DATE:20310314\r\n"
                          "DESCRIPTION:Pi day on A\r\nEND:VJOURNAL\r\n"
                          "BEGIN:VEVENT\r\nUID:event-1\r\nDTSTART:20310315T090000\r\n"
                          "SUMMARY:Dentist\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\n"
                          "END:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

TEST_F(SyncCommandTest, ChangesOnEitherMachineReachTheOtherThroughDaybrookSync)
{
    const std::string address = m_server.Address("/");
    for (const test::TempFolder* machine : {&m_a, &m_b}) {
        // Both machines are set up on the same account. The password arrives on stdin.
        const Answer setup = Run(*machine, "--sync-setup " + address + " --user alice", "pw\n");
        ASSERT_EQ(setup.status, 0) << setup.output;
    }
    m_a.Write("in.ics", kFile);
    ASSERT_EQ(Run(m_a, "--import-ics '" + m_a.File("in.ics") + "'").status, 0);

    Answer sync = Run(m_a, "--sync");
    EXPECT_EQ(sync.status, 0) << sync.output;
    // A sends all three imported items.
    EXPECT_EQ(sync.output, "Sent: 3, received: 0, deleted: 0, conflicts: 0\n");
    sync = Run(m_b, "--sync");
    EXPECT_EQ(sync.output, "Sent: 0, received: 3, deleted: 0, conflicts: 0\n");
    std::string onB = Export(m_b);
    // B's export must hold each item; finding VALARM shows the alarm came across with the event.
    for (const char* expected : {"SUMMARY:Buy bread", "Pi day on A", "Dentist", "VALARM"})
        EXPECT_NE(onB.find(expected), std::string::npos) << expected << "\n" << onB;

    // B writes the same day's note and completes the todo item (as another program would, in
    // the database) while A edits that note too.
    WithDatabase(m_b, [](Database& database) {
        EXPECT_TRUE(DbNotes(database).WriteDay(CalDate(2031, 3, 14), "Pi day on B"));
        std::deque<TodoItem> items;
        ASSERT_TRUE(DbTodo(database).LoadAll(items));
        ASSERT_EQ(items.size(), 1U);
        items[0].completion = "100%";
        EXPECT_TRUE(DbTodo(database).Save(items[0]));
    });
    WithDatabase(m_a, [](Database& database) {
        EXPECT_TRUE(DbNotes(database).WriteDay(CalDate(2031, 3, 14), "Pi day, edited on A"));
    });
    EXPECT_EQ(Run(m_b, "--sync").output, "Sent: 2, received: 0, deleted: 0, conflicts: 0\n");
    // A finds its note changed on both sides. That is one conflict, settled by keeping both texts
    // in the note.
    sync = Run(m_a, "--sync");
    EXPECT_EQ(sync.status, 0) << sync.output;
    EXPECT_NE(sync.output.find("conflicts: 1"), std::string::npos) << sync.output;
    EXPECT_NE(sync.output.find("it now holds both texts"), std::string::npos) << sync.output;
    // B then receives A's merged note, and afterwards both exports must agree.
    EXPECT_EQ(Run(m_b, "--sync").output, "Sent: 0, received: 1, deleted: 0, conflicts: 0\n");
    for (const test::TempFolder* machine : {&m_a, &m_b}) {
        const std::string file = Export(*machine);
        EXPECT_NE(file.find("Pi day on B"), std::string::npos) << file;
        // In the export, the comma in A's text is escaped as "\,".
        EXPECT_NE(file.find("Pi day\\, edited on A"), std::string::npos) << file;
        EXPECT_NE(file.find("STATUS:COMPLETED"), std::string::npos) << file;
    }

    // A deletes the todo item; B loses it too.
    WithDatabase(m_a, [](Database& database) {
        std::deque<TodoItem> items;
        ASSERT_TRUE(DbTodo(database).LoadAll(items));
        ASSERT_EQ(items.size(), 1U);
        EXPECT_TRUE(DbTodo(database).DeleteMany({items[0].id}));
    });
    EXPECT_EQ(Run(m_a, "--sync").output, "Sent: 0, received: 0, deleted: 1, conflicts: 0\n");
    EXPECT_EQ(Run(m_b, "--sync").output, "Sent: 0, received: 0, deleted: 1, conflicts: 0\n");
    EXPECT_EQ(Export(m_b).find("VTODO"), std::string::npos);

    // The server gone: the failure is said, the status is not 0, and nothing is lost.
    m_server.Stop();
    // With the server stopped, the run must fail with a nonzero status and say so. A restarted
    // server then lets the same pending changes go through.
    sync = Run(m_a, "--sync");
    EXPECT_NE(sync.status, 0);
    EXPECT_NE(sync.output.find("The server could not be reached; changes will be sent later."),
              std::string::npos)
        << sync.output;
    ASSERT_TRUE(m_server.Start());
    EXPECT_EQ(Run(m_a, "--sync").status, 0);
}

// The component starts and texts of an export, each as often as it occurs.
std::multiset<std::string> Contents(const std::string& text)
{
    // Keeps only BEGIN, SUMMARY and DESCRIPTION lines. Counting each occurrence shows a lost or
    // doubled item. The text is expected already unfolded, as Export returns it.
    std::multiset<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
        const std::string line = text.substr(at, end - at);
        if (line.starts_with("BEGIN:") || line.starts_with("SUMMARY:") ||
            line.starts_with("DESCRIPTION:"))
            lines.insert(line);
    }
    return lines;
}

TEST_F(SyncCommandTest, ARunKilledAtAnyMomentLosesAndDoublesNothing)
{
    // 240 items: todo items, daily notes and reminders, each with a text of its own.
    constexpr int kEach = 80;
    std::string file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    for (int i = 0; i < kEach; ++i) {
        const std::string n = std::to_string(i);
        char day[16];
        // Month is 1 + i / 28 and day is 1 + i % 28. So i = 0 gives 20310101, i = 28 gives
        // 20310201, and i = 79 gives 20310324: each i gets its own day, and no two notes share a
        // date.
        std::snprintf(day, sizeof day, "2031%02d%02d", 1 + i / 28, 1 + i % 28);
        file += "BEGIN:VTODO\r\nUID:todo-" + n + "\r\nSUMMARY:Task " + n + "\r\nEND:VTODO\r\n";
        file += "BEGIN:VJOURNAL\r\nUID:note-" + n + "\r\nDTSTART;VALUE=DATE:" + day +
                "\r\nDESCRIPTION:Note " + n + "\r\nEND:VJOURNAL\r\n";
        file += "BEGIN:VEVENT\r\nUID:event-" + n + "\r\nDTSTART:" + day +
                "T090000\r\nSUMMARY:Event " + n + "\r\nEND:VEVENT\r\n";
    }
    file += "END:VCALENDAR\r\n";
    const std::string address = m_server.Address("/");
    for (const test::TempFolder* machine : {&m_a, &m_b})
        ASSERT_EQ(Run(*machine, "--sync-setup " + address + " --user alice", "pw\n").status, 0);
    m_a.Write("in.ics", file);
    ASSERT_EQ(Run(m_a, "--import-ics '" + m_a.File("in.ics") + "'").status, 0);
    // The export made right after the import is the baseline that both machines must equal at the
    // end.
    const std::multiset<std::string> imported = Contents(Export(m_a));
    ASSERT_EQ(imported.count("SUMMARY:Task 79"), 1U);

    // Sending: killed at its start, a few PUTs in, and further on.
    int kills = 0;
    // Kills the run after 150, 600 and 2500 ms: near its start, a few writes in, and further on.
    for (const int ms : {150, 600, 2500})
        kills += SyncKilledAfter(m_a, std::chrono::milliseconds(ms)) ? 1 : 0;
    EXPECT_GE(kills, 2); // a run that ended by itself proves nothing
    // A complete run after the kills must bring the server to exactly 240 distinct hrefs. A
    // duplicate href would make the set smaller than the multiset.
    Answer sync = Run(m_a, "--sync");
    ASSERT_EQ(sync.status, 0) << sync.output;
    const std::multiset<std::string> hrefs = ServerHrefs();
    EXPECT_EQ(hrefs.size(), 3U * kEach);
    EXPECT_EQ(std::set<std::string>(hrefs.begin(), hrefs.end()).size(), hrefs.size());
    // Once everything is sent, a further run has nothing left to do.
    EXPECT_EQ(Run(m_a, "--sync").output, "Sent: 0, received: 0, deleted: 0, conflicts: 0\n");

    // Receiving: killed in the listing and in the middle of the objects being written.
    kills = 0;
    // Kills B's run at times that fall in the listing and in the writing of received objects.
    for (const int ms : {100, 300, 700})
        kills += SyncKilledAfter(m_b, std::chrono::milliseconds(ms)) ? 1 : 0;
    EXPECT_GE(kills, 1);
    sync = Run(m_b, "--sync");
    ASSERT_EQ(sync.status, 0) << sync.output;
    // The received count depends on what the killed runs already stored, so only the ending is
    // checked. "conflicts: 0\n" is 13 characters and must close the output.
    EXPECT_EQ(sync.output.find("conflicts: 0"), sync.output.size() - 13) << sync.output;
    EXPECT_EQ(Run(m_b, "--sync").output, "Sent: 0, received: 0, deleted: 0, conflicts: 0\n");
    EXPECT_EQ(ServerHrefs().size(), 3U * kEach);
    // Both machines must end with exactly the imported items, each once.
    for (const test::TempFolder* machine : {&m_a, &m_b})
        EXPECT_TRUE(Contents(Export(*machine)) == imported) << machine->Path();
}

// The calendar deleted on the server: the run says so and changes nothing; set up again, the
// new calendar is filled from here. Then most of it deleted on the server: the run refuses
// until told to go ahead.
TEST_F(SyncCommandTest, ACalendarMadeAgainIsFilledAndAMassDeletionWaitsForTheFlag)
{
    constexpr int kTodos = 15;
    std::string file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    for (int i = 0; i < kTodos; ++i)
        file += "BEGIN:VTODO\r\nUID:todo-" + std::to_string(i) + "\r\nSUMMARY:Task " +
                std::to_string(i) + "\r\nEND:VTODO\r\n";
    file += "END:VCALENDAR\r\n";
    const std::string address = m_server.Address("/");
    ASSERT_EQ(Run(m_a, "--sync-setup " + address + " --user alice", "pw\n").status, 0);
    m_a.Write("in.ics", file);
    ASSERT_EQ(Run(m_a, "--import-ics '" + m_a.File("in.ics") + "'").status, 0);
    ASSERT_EQ(Run(m_a, "--sync").status, 0);

    const DavSession session("alice", "pw");
    const std::string collection = m_server.Address("/alice/daybrook/");
    HttpAnswer deleted;
    // A DELETE on the collection's address removes the whole calendar from the server.
    ASSERT_TRUE(session.Send("DELETE", collection, {}, {}, deleted).Ok());
    Answer sync = Run(m_a, "--sync");
    // The run exits with 1 and changes nothing here. Its message names the 404, followed by the
    // PROPFIND details.
    EXPECT_EQ(sync.status, 1);
    EXPECT_NE(sync.output.find("The calendar on the server is gone (404). Set it up again with "
                               "--sync-setup; nothing here was changed.\nPROPFIND "),
              std::string::npos)
        << sync.output;

    // Setting up again makes a new calendar. The next run sends all 15 items to it as new and
    // deletes nothing here.
    ASSERT_EQ(Run(m_a, "--sync-setup " + address + " --user alice", "pw\n").status, 0);
    sync = Run(m_a, "--sync");
    EXPECT_EQ(sync.status, 0) << sync.output;
    EXPECT_EQ(sync.output, "Sent: 15, received: 0, deleted: 0, conflicts: 0\n"
                           "The calendar on the server is not the one synchronized before: the "
                           "15 items here are sent to it as new, and nothing here is deleted.\n");
    EXPECT_EQ(ServerHrefs().size(), std::size_t{kTodos});

    // 14 of the 15 deleted on the server (93 %).
    const CalDavClient client(session, collection);
    // Deletes all but one of the server's items, with no etag given, so the run below would remove
    // 14 of 15 items here.
    int removed = 0;
    for (const std::string& href : ServerHrefs()) {
        if (removed < kTodos - 1 && client.Delete(href, {}).Ok())
            ++removed;
    }
    ASSERT_EQ(removed, kTodos - 1);
    sync = Run(m_a, "--sync");
    EXPECT_EQ(sync.status, 1);
    EXPECT_EQ(sync.output, "Sent: 0, received: 0, deleted: 0, conflicts: 0\n"
                           "This synchronization would delete 14 of the 15 items on this "
                           "computer; it stopped before deleting anything. If that is what you "
                           "want, run daybrook --sync --allow-mass-delete.\n");
    EXPECT_EQ(Contents(Export(m_a)).count("BEGIN:VTODO"), std::size_t{kTodos});
    sync = Run(m_a, "--sync --allow-mass-delete");
    EXPECT_EQ(sync.status, 0) << sync.output;
    EXPECT_EQ(sync.output, "Sent: 0, received: 0, deleted: 14, conflicts: 0\n");
    EXPECT_EQ(Contents(Export(m_a)).count("BEGIN:VTODO"), 1U);
}

// On a terminal "--sync" shows how far it got, and the report takes the progress line's place;
// through a pipe (the tests above) only the report is written.
TEST_F(SyncCommandTest, OnATerminalTheRunShowsItsProgress)
{
    ASSERT_EQ(Run(m_a, "--sync-setup " + m_server.Address("/") + " --user alice", "pw\n").status,
              0);
    m_a.Write("in.ics", kFile);
    ASSERT_EQ(Run(m_a, "--import-ics '" + m_a.File("in.ics") + "'").status, 0);

    int terminal = -1;
    int child = -1;
    // The program's stdout and stderr become the pty's child side, so it sees a terminal. The test
    // reads from the other side.
    ASSERT_EQ(::openpty(&terminal, &child, nullptr, nullptr, nullptr), 0);
    const std::string command =
        "XDG_DATA_HOME='" + m_a.Path() + "' exec '" + DAYBROOK_EXECUTABLE + "' --sync";
    const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, child, STDERR_FILENO);
    // The spawned process does not keep the test's side of the pty open.
    posix_spawn_file_actions_addclose(&actions, terminal);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(child);
    ASSERT_EQ(spawned, 0);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    ::close(terminal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // Each progress step starts with a carriage return and overwrites the line before it. The
    // report starts with a carriage return and ESC [K, which clears what is left of the progress
    // text.
    EXPECT_NE(output.find("\rSynchronizing: 1 of 3\rSynchronizing: 2 of 3\rSynchronizing: 3 of 3"
                          "\r\033[KSent: 3, received: 0, deleted: 0, conflicts: 0"),
              std::string::npos)
        << output;
}

TEST_F(SyncCommandTest, CalendarPicksTheDefaultCalendarByNameAndSyncReportsEachCalendar)
{
    // The account holds "Work", where a phone keeps its appointments.
    const DavSession session("alice", "pw");
    // MKCALENDAR makes a second calendar with the display name "Work"; 201 means it was created.
    HttpAnswer made;
    ASSERT_TRUE(session
                    .Send("MKCALENDAR", m_server.Address("/alice/work/"),
                          {"Content-Type: application/xml; charset=utf-8"},
                          "<?xml version=\"1.0\"?><c:mkcalendar xmlns:d=\"DAV:\" "
                          "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
                          "<d:displayname>Work</d:displayname></d:prop></d:set></c:mkcalendar>",
                          made)
                    .Ok());
    ASSERT_EQ(made.status, 201);
    const CalDavClient work(session, m_server.Address("/alice/work/"));
    std::string etag;
    // The phone's event is put into Work before any machine is set up.
    ASSERT_TRUE(work.Put(work.HrefFor("standup"),
                         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
                         "UID:standup\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270104T090000Z\r\n"
                         "DURATION:PT15M\r\nSUMMARY:Standup\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
                         {}, etag)
                    .Ok());

    const std::string address = m_server.Address("/");
    // A misspelt name is refused with status 1, and the message lists the calendars the account
    // does have.
    Answer setup = Run(m_a, "--sync-setup " + address + " --user alice --calendar Wrok", "pw\n");
    EXPECT_EQ(setup.status, 1);
    EXPECT_EQ(setup.output, "The account was not set up: The account has no calendar named "
                            "\"Wrok\"; its calendars: \"Work\".\n");
    // With the right name, setup prints Work's address, and Work becomes the calendar new items go
    // to.
    setup = Run(m_a, "--sync-setup " + address + " --user alice --calendar Work", "pw\n");
    EXPECT_EQ(setup.status, 0) << setup.output;
    EXPECT_NE(setup.output.find(m_server.Address("/alice/work/")), std::string::npos)
        << setup.output;
    // Picked as the default, Work's event is one of Daybrook's own.
    Answer sync = Run(m_a, "--sync");
    EXPECT_EQ(sync.status, 0) << sync.output;
    EXPECT_EQ(sync.output, "Sent: 0, received: 1, deleted: 0, conflicts: 0\n");

    // Without it, Daybrook's own calendar is made and Work synchronised beside it.
    setup = Run(m_b, "--sync-setup " + address + " --user alice", "pw\n");
    EXPECT_EQ(setup.status, 0) << setup.output;
    EXPECT_NE(
        setup.output.find("The account's calendars:\n  Work\n  Daybrook (new items go here)\n"),
        std::string::npos)
        << setup.output;
    sync = Run(m_b, "--sync");
    EXPECT_EQ(sync.status, 0) << sync.output;
    // With more than one calendar, a line per calendar follows the overall summary.
    EXPECT_EQ(sync.output, "Sent: 0, received: 1, deleted: 0, conflicts: 0\n"
                           "Daybrook: received 0, sent 0, deleted 0\n"
                           "Work: received 1, sent 0, deleted 0\n");
}

TEST_F(SyncCommandTest, WithoutAnAccountItSaysHowToSetOneUp)
{
    // With no account set up, --sync exits with 1 and says which command to run first.
    const Answer sync = Run(m_a, "--sync");
    EXPECT_EQ(sync.status, 1);
    EXPECT_EQ(sync.output,
              "Synchronization is not set up: run daybrook --sync-setup ADDRESS first.\n");
}

} // namespace
} // namespace daybrook

#endif
