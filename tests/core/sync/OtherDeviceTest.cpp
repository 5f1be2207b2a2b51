// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Daybrook and a second device on one account, against Debian's Radicale and Xandikos: the other
// device is khal kept in step by vdirsyncer (Debian's packages, with their own configuration in
// a temporary folder), as a laptop or phone would be. Items made, edited and deleted on either
// side arrive on the other, khal shows Daybrook's items at their local times, and every file on
// the server is read by python-icalendar (the parser of khal and vdirsyncer) and by libical.
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "core/sync/RadicaleServer.h"
#include "core/sync/XandikosServer.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "ical/IcalMapping.h"
#include "ical/IcalZone.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "reminders/ReminderEntry.h"
#include "sync/CollectionDiscovery.h"
#include "sync/SyncEngine.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace daybrook {
namespace {

// The one zone of both sides: the shell's TZ, khal's local and default zone, and the fixture's
// ScopedTimeZone.
constexpr const char* kZone = "Europe/Berlin";

// Only lines that end in '\n' and are not empty are kept, then sorted, so the order in which khal
// or the database gives items does not matter.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        if (end > at)
            lines.push_back(text.substr(at, end - at));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Why a file is refused by libical ("" when it is read without error).
std::string LibicalRefuses(const std::string& text)
{
    // Every libical call here runs under IcalMapping's lock.
    const std::lock_guard lock(IcalMapping::LibicalLock());
    IcalComponentPtr root(icalparser_parse_string(text.c_str()));
    if (!root)
        return "not a calendar";
    // libical marks what it could not read with X-LIC-ERROR properties; each top-level component
    // is checked and the first message found is returned.
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(root.get(), ICAL_ANY_COMPONENT)) {
        if (icalproperty* error = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
            return icalproperty_get_xlicerror(error);
    }
    return {};
}

// The other device: a folder of .ics files (vdirsyncer's "filesystem" storage) that khal reads
// and writes, kept in step with the server's collection by vdirsyncer.
class OtherDevice {
public:
    // The reason the test must be skipped, or "" when the three programs and the Python module are
    // present.
    static std::string Missing()
    {
        for (const char* program : {"/usr/bin/vdirsyncer", "/usr/bin/khal", "/usr/bin/python3"}) {
            if (!test::ProgramInstalled(program))
                return std::string(program) + " is not installed (scripts/packages.sh)";
        }
        if (std::system("/usr/bin/python3 -c 'import icalendar' 2>/dev/null") != 0)
            return "python3-icalendar is not installed (scripts/packages.sh)";
        return {};
    }

    // Both programs get their configuration inside the temporary home; the vdirsyncer pair syncs
    // exactly the given collection address into Folder(), and discover must succeed before any
    // sync.
    explicit OtherDevice(const std::string& collection)
    {
        std::filesystem::create_directories(Folder());
        m_home.Write("vdirsyncer.conf",
                     "[general]\nstatus_path = \"" + m_home.File("status/") +
                         "\"\n[pair cal]\na = \"cal_local\"\nb = \"cal_remote\"\ncollections = "
                         "null\n[storage cal_local]\ntype = \"filesystem\"\npath = \"" +
                         Folder() +
                         "\"\nfileext = \".ics\"\n[storage cal_remote]\ntype = "
                         "\"caldav\"\nurl = \"" +
                         collection + "\"\nusername = \"alice\"\npassword = \"any\"\n");
        // Fixed date and time formats make List's output predictable: a timed event prints
        // "%Y-%m-%d %H:%M" at each end, an all-day event only its dates.
        m_home.Write("khal.conf",
                     "[calendars]\n[[daybrook]]\npath = " + Folder() +
                         "\ntype = calendar\n[locale]\ntimeformat = %H:%M\n"
                         "dateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                         "datetimeformat = %Y-%m-%d %H:%M\n"
                         "longdatetimeformat = %Y-%m-%d %H:%M\nlocal_timezone = " +
                         kZone + "\ndefault_timezone = " + kZone +
                         "\n[default]\ndefault_calendar = daybrook\n[sqlite]\npath = " +
                         m_home.File("khal.db") + "\n");
        m_discovered = Run("vdirsyncer -c '" + m_home.File("vdirsyncer.conf") + "' discover cal");
    }

    bool Discovered() const { return m_discovered; }
    // vdirsyncer sync moves changes both ways between the folder and the server.
    bool Sync() { return Run("vdirsyncer -c '" + m_home.File("vdirsyncer.conf") + "' sync"); }
    // khal new with these arguments ("2026-12-22 09:00 10:00 Team breakfast").
    bool New(const std::string& arguments)
    {
        return Run("khal -c '" + m_home.File("khal.conf") + "' new " + arguments);
    }
    // What khal lists between two days, one "start end title" line per event, sorted.
    std::vector<std::string> List(const std::string& from, const std::string& to)
    {
        std::string output;
        EXPECT_TRUE(Run("khal -c '" + m_home.File("khal.conf") +
                            "' list --format '{start} {end} {title}' --day-format '' " + from +
                            " " + to,
                        &output));
        return SplitLines(output);
    }

    // The device's files by name.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        // Files that cannot be read are left out of the map.
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            std::string text;
            if (ReadFile(entry.path().string(), text))
                files[entry.path().filename().string()] = text;
        }
        return files;
    }
    // The user changes an item's title there, or deletes it (as khal's edit and delete do).
    void Retitle(const std::string& title, const std::string& newTitle)
    {
        for (const auto& [name, text] : Files()) {
            const std::size_t at = TitleAt(text, title);
            if (at == std::string::npos)
                continue;
            std::string changed = text;
            changed.replace(at, title.size() + 8, "SUMMARY:" + newTitle);
            ASSERT_TRUE(WriteFileAtomic(Folder() + name, changed));
            return;
        }
        ADD_FAILURE() << "no item titled " << title;
    }
    // The first file whose SUMMARY line matches is removed, as khal's delete would do.
    void Delete(const std::string& title)
    {
        for (const auto& [name, text] : Files()) {
            if (TitleAt(text, title) != std::string::npos) {
                std::filesystem::remove(Folder() + name);
                return;
            }
        }
        ADD_FAILURE() << "no item titled " << title;
    }

    // Each file as python-icalendar reads it: every VTIMEZONE made a zone, every start read.
    void ExpectEveryFileRead()
    {
        // Any exception while reading a file, making a zone or decoding a start ends the script
        // with a nonzero status, which Run reports as a failure.
        m_home.Write("read.py", "import sys, icalendar\n"
                                "for path in sys.argv[1:]:\n"
                                "    cal = icalendar.Calendar.from_ical(open(path, 'rb').read())\n"
                                "    for z in cal.walk('VTIMEZONE'):\n"
                                "        z.to_tz()\n"
                                "    for c in cal.walk():\n"
                                "        if 'DTSTART' in c:\n"
                                "            c.decoded('DTSTART')\n");
        // Each path is single-quoted for the shell, and each file is also checked by libical in
        // the same pass.
        std::string paths;
        for (const auto& [name, text] : Files()) {
            paths += " '" + Folder() + name + "'";
            EXPECT_EQ(LibicalRefuses(text), "") << name << "\n" << text;
        }
        std::string output;
        EXPECT_TRUE(Run("/usr/bin/python3 '" + m_home.File("read.py") + "'" + paths, &output))
            << output;
    }

private:
    // The trailing slash lets Folder() + name form a file's path.
    std::string Folder() const { return m_home.File("calendar/"); }

    // Where the SUMMARY line of that title starts in a file; npos when it has none.
    static std::size_t TitleAt(const std::string& text, const std::string& title)
    {
        const std::string line = "SUMMARY:" + title;
        for (std::size_t at = 0; (at = text.find(line, at)) != std::string::npos; ++at) {
            const std::size_t end = at + line.size();
            if (end < text.size() && (text[end] == '\r' || text[end] == '\n'))
                return at;
        }
        return std::string::npos;
    }

    // A command in the device's own home and zone; its output, standard error included.
    bool Run(const std::string& command, std::string* output = nullptr)
    {
        // HOME and the XDG folders point into the temporary home, so the user's own configuration
        // and data are neither read nor written; standard input from /dev/null keeps a prompt from
        // waiting, and a nonzero status is also recorded as a test failure.
        const std::string home = m_home.Path();
        std::string text;
        const int status =
            test::RunShell("HOME='" + home + "' XDG_CONFIG_HOME='" + home +
                                 "/config' XDG_DATA_HOME='" + home + "/data' XDG_CACHE_HOME='" +
                                 home + "/cache' TZ=" + kZone + " " + command + " </dev/null 2>&1",
                             text);
        EXPECT_EQ(status, 0) << command << "\n" << text;
        if (output)
            *output = text;
        return status == 0;
    }

    test::TempFolder m_home;
    bool m_discovered = false;
};

// One of the two servers, started for the test.
class Server {
public:
    // The name picks the server; Why holds the server's own reason, or "not installed" when it was
    // never started.
    explicit Server(const std::string& name)
    {
        if (name == "Radicale") {
            if (test::RadicaleServer::Installed())
                m_radicale = std::make_unique<test::RadicaleServer>();
            m_why = m_radicale ? m_radicale->Why() : "radicale is not installed";
        } else {
            if (test::XandikosServer::Installed())
                m_xandikos = std::make_unique<test::XandikosServer>();
            m_why = m_xandikos ? m_xandikos->Why() : "xandikos is not installed";
        }
    }
    bool Installed() const { return m_radicale || m_xandikos; }
    // Radicale's state when it exists, else Xandikos's; false when neither was started.
    bool Ok() const { return m_radicale ? m_radicale->Ok() : m_xandikos && m_xandikos->Ok(); }
    const std::string& Why() const { return m_why; }
    std::string Address() const
    {
        // Callers check Installed first, since the Xandikos branch is taken whenever Radicale is
        // absent.
        return m_radicale ? m_radicale->Address("/") : m_xandikos->Address("/");
    }

private:
    std::unique_ptr<test::RadicaleServer> m_radicale;
    std::unique_ptr<test::XandikosServer> m_xandikos;
    std::string m_why;
};

class OtherDeviceTest : public ::testing::TestWithParam<const char*> {
protected:
    // Missing programs skip the test before anything is started; the collection is then found from
    // the server's root, the database opened, and the other device set up on that collection and
    // made to discover it.
    void SetUp() override
    {
        if (!m_server.Installed())
            GTEST_SKIP() << m_server.Why() << " (scripts/packages.sh)";
        if (const std::string missing = OtherDevice::Missing(); !missing.empty())
            GTEST_SKIP() << missing;
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
        ASSERT_TRUE(m_server.Ok()) << m_server.Why();
        DiscoveredCollection found;
        ASSERT_TRUE(CollectionDiscovery::Find(m_session, m_server.Address(), found).Ok());
        m_collection = found.address;
        ASSERT_TRUE(m_db.Open(test::NewTestDatabase(m_sandbox, "here.wcd")));
        m_other = std::make_unique<OtherDevice>(m_collection);
        ASSERT_TRUE(m_other->Discovered());
    }
    // The limits set in SetUp go back to the defaults, so later tests are unaffected.
    void TearDown() override { SetHttpLimits({}); }

    std::string Sync()
    {
        // Each sync builds a fresh client and engine over the same database and events file; every
        // reported problem is a failure, and the summary gives the counts checked by the test.
        const CalDavClient client(m_session, m_collection);
        SyncEngine engine(m_db, client, {m_events, m_sandbox.Program().File("shipped.dat")});
        const SyncReport report = engine.Run();
        EXPECT_TRUE(report.ok) << report.failure.message;
        for (const std::string& problem : report.problems)
            ADD_FAILURE() << problem;
        return report.Summary();
    }

    int AddReminder(const std::string& date, const std::string& time, const std::string& text)
    {
        ReminderRecord record;
        record.date = date;
        record.time = time;
        record.text = text;
        record.flags = ReminderEntry::kShowOnCalendar;
        EXPECT_TRUE(DbReminders(m_db).Save(record));
        // Save fills in the id, which the test uses later to find this reminder again.
        return record.id;
    }

    // Daybrook's items, one line each, sorted.
    std::vector<std::string> Here()
    {
        std::string lines;
        std::vector<ReminderRecord> reminders;
        EXPECT_TRUE(DbReminders(m_db).LoadAll(reminders));
        for (const ReminderRecord& r : reminders)
            lines += "reminder " + r.date + " " + r.time + " " + r.text +
                     (r.flags & ReminderEntry::kNoAlarm ? " (silent)" : "") + "\n";
        std::deque<TodoItem> todos;
        EXPECT_TRUE(DbTodo(m_db).LoadAll(todos));
        for (const TodoItem& item : todos)
            lines += "todo " + item.desc + "\n";
        SpecialEventList events;
        if (FileExists(m_events) && events.Load(m_events)) {
            for (const SpecialEvent& event : events.Events())
                lines += "event " + event.LineText() + "\n";
        }
        return SplitLines(lines);
    }

    // Member order matters: the zone and clock are in place before anything else is built, and
    // m_events is taken from m_sandbox, declared before it.
    test::ScopedTimeZone m_zone{kZone};
    test::FixedClock m_clock{2026, 12, 1, 8, 0};
    test::SandboxFolders m_sandbox;
    Server m_server{GetParam()};
    const DavSession m_session{"alice", "any"};
    std::string m_collection;
    Database m_db;
    std::string m_events = m_sandbox.Program().File("events.dat");
    std::unique_ptr<OtherDevice> m_other;
};

TEST_P(OtherDeviceTest, ItemsMadeEditedAndDeletedOnEitherSideArriveOnTheOther)
{
    // Made here: the other device lists the events at their local times (it keeps the note
    // and the todo item without showing them).
    const int dentist = AddReminder("12242026", "1830", "Dentist");
    SpecialEventList events;
    events.Store(-1, *SpecialEvent::FromLine("12252026 0 | Christmas party"));
    ASSERT_TRUE(events.Save(m_events));
    TodoItem todo;
    todo.desc = "Buy milk";
    todo.completion = "0%";
    ASSERT_TRUE(DbTodo(m_db).Save(todo));
    ASSERT_TRUE(DbNotes(m_db).WriteDay(CalDate(2026, 12, 4), "Planted the tulips"));
    EXPECT_EQ(Sync(), "Sent: 4, received: 0, deleted: 0, conflicts: 0");
    ASSERT_TRUE(m_other->Sync());
    EXPECT_EQ(m_other->List("2026-12-20", "2026-12-31"),
              (std::vector<std::string>{"2026-12-24 18:30 2026-12-24 18:31 Dentist",
                                        "2026-12-25 2026-12-25 Christmas party"}));
    EXPECT_EQ(m_other->Files().size(), 4U);
    m_other->ExpectEveryFileRead();

    // Made there: a meeting without an alarm, and three days off.
    ASSERT_TRUE(m_other->New("2026-12-22 09:00 10:00 Team breakfast"));
    ASSERT_TRUE(m_other->New("2026-12-28 2026-12-30 Days off"));
    ASSERT_TRUE(m_other->Sync());
    // Two received: the timed meeting arrives as a silent reminder, and the three days off become
    // three day events under one item.
    EXPECT_EQ(Sync(), "Sent: 0, received: 2, deleted: 0, conflicts: 0");
    EXPECT_EQ(Here(), (std::vector<std::string>{
                          "event 12252026 0 | Christmas party",
                          "event 12282026 0 | Days off",
                          "event 12292026 0 | Days off",
                          "event 12302026 0 | Days off",
                          "reminder 12222026 0900 Team breakfast (silent)",
                          "reminder 12242026 1830 Dentist",
                          "todo Buy milk",
                      }));

    // Edited and deleted there: an edit, never a second item; a deletion, never one left.
    m_other->Retitle("Team breakfast", "Team brunch");
    m_other->Delete("Days off");
    m_other->Delete("Christmas party");
    ASSERT_TRUE(m_other->Sync());
    // One received for the retitle; two deleted, because the three "Days off" lines came from one
    // item and the party is the other.
    EXPECT_EQ(Sync(), "Sent: 0, received: 1, deleted: 2, conflicts: 0");
    EXPECT_EQ(Here(), (std::vector<std::string>{
                          "reminder 12222026 0900 Team brunch (silent)",
                          "reminder 12242026 1830 Dentist",
                          "todo Buy milk",
                      }));

    // Edited and deleted here.
    std::vector<ReminderRecord> reminders;
    ASSERT_TRUE(DbReminders(m_db).LoadAll(reminders));
    for (ReminderRecord& r : reminders) {
        if (r.id == dentist) {
            r.text = "Dentist, new practice";
            ASSERT_TRUE(DbReminders(m_db).Save(r));
        }
    }
    std::deque<TodoItem> todos;
    ASSERT_TRUE(DbTodo(m_db).LoadAll(todos));
    ASSERT_EQ(todos.size(), 1U);
    ASSERT_TRUE(DbTodo(m_db).DeleteMany({todos.front().id}));
    EXPECT_EQ(Sync(), "Sent: 1, received: 0, deleted: 1, conflicts: 0");
    ASSERT_TRUE(m_other->Sync());
    EXPECT_EQ(
        m_other->List("2026-12-20", "2026-12-31"),
        (std::vector<std::string>{"2026-12-22 09:00 2026-12-22 10:00 Team brunch",
                                  "2026-12-24 18:30 2026-12-24 18:31 Dentist, new practice"}));
    for (const auto& [name, text] : m_other->Files())
        EXPECT_EQ(text.find("Buy milk"), std::string::npos) << name;
    m_other->ExpectEveryFileRead();
    // A sync with nothing changed on either side must move nothing, so no item comes back to where
    // it was made.
    EXPECT_EQ(Sync(), "Sent: 0, received: 0, deleted: 0, conflicts: 0");
}

// Each server's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(Servers, OtherDeviceTest, ::testing::Values("Radicale", "Xandikos"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace daybrook
