// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "core/ical/IcalReportDump.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "ical/IcsCommand.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <set>

namespace daybrook {
namespace {

// The file's lines with their folding undone, for looking for a property.
std::string Unfolded(std::string text)
{
    // Removes each CRLF followed by a space, which is how iCalendar folds long lines, so a
    // property can be found with one find. The search starts from the front again after each
    // removal.
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;)
        text.erase(at, 3);
    return text;
}

// Reads a file from the ical folder under DAYBROOK_TEST_DATA. A missing file throws, so the test
// fails loudly and does not import an empty text.
std::string Fixture(const std::string& name)
{
    std::string text;
    if (!ReadFile(std::string(DAYBROOK_TEST_DATA) + "/ical/" + name, text))
        throw std::runtime_error("missing fixture " + name);
    return text;
}

// What the data folder holds, one text per kind, so a test compares whole stores at once.
struct Stored {
    // One newline-terminated line per record in each text, so operator== compares all four stores
    // at once and PrintTo shows where they differ.
    std::string reminders, notes, todos, events;

    static Stored Read(Database& database)
    {
        Stored s;
        std::vector<ReminderRecord> records;
        // EXPECT and not ASSERT, because gtest's ASSERT macros only work in functions returning
        // void and Read returns a value.
        EXPECT_TRUE(DbReminders(database).LoadAll(records));
        for (const ReminderRecord& r : records) {
            // Fields joined by "|", for example "0|12242026|1830|Fetch the goose|1|1": recur,
            // date, time, text, enabled, flags.
            s.reminders += std::to_string(r.recur) + "|" + r.date + "|" + r.time + "|" + r.text +
                           "|" + std::to_string(r.enabled) + "|" + std::to_string(r.flags) + "\n";
        }
        NoteMap notes;
        // Years 1 to 9999 take in every stored note.
        DbNotes(database).ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), notes);
        for (const auto& [day, text] : notes)
            s.notes += day + "|" + text + "\n";
        std::deque<TodoItem> items;
        EXPECT_TRUE(DbTodo(database).LoadAll(items));
        for (const TodoItem& item : items)
            s.todos += std::to_string(item.order) + "|" + item.desc + "|" + item.completion + "|" +
                       item.notes + "\n";
        // Special events are not read from the database but from the file at EventsReadPath.
        SpecialEventList events;
        events.Load(EventsReadPath());
        for (const SpecialEvent& event : events.Events())
            s.events += event.LineText() + "\n";
        return s;
    }
    // The defaulted comparison compares all four texts, member by member.
    bool operator==(const Stored&) const = default;
};

// gtest finds this overload and prints each store under its own heading when two Stored values
// differ.
void PrintTo(const Stored& s, std::ostream* out)
{
    *out << "\nreminders:\n"
         << s.reminders << "notes:\n"
         << s.notes << "todos:\n"
         << s.todos << "events:\n"
         << s.events;
}

// A fresh data folder with its settings and an empty database, opened, at a fixed time (UTC, as
// every test).
class IcalData {
public:
    // m_clock fixes the current time at 2026-12-01 08:00 for the object's lifetime. The database
    // opens in the body, after the sandbox has made its path, and a failure throws because a
    // constructor cannot use ASSERT.
    IcalData() : m_clock(2026, 12, 1, 8, 0)
    {
        m_path = test::NewTestDatabase(m_sandbox);
        if (!m_database.Open(m_path))
            throw std::runtime_error("cannot open the test database");
    }
    const std::string& Path() const { return m_path; }
    const test::SandboxFolders& Sandbox() const { return m_sandbox; }
    Database& Db() { return m_database; }

    IcalReport Import(const std::string& text)
    {
        return IcalImport::ImportText(m_database, m_settings, text);
    }
    IcalReport ImportFile(const std::string& path)
    {
        return IcalImport::ImportFile(m_database, m_settings, path);
    }
    IcalReport Export(const std::string& path) { return IcalExport::ExportFile(m_database, path); }
    Stored Read() { return Stored::Read(m_database); }
    DbNotes Notes() { return DbNotes(m_database); }

    // flags is always 1 here; in the fixture expectations, an imported event with an alarm also
    // gets 1 and one without gets 3.
    void AddReminder(int recur, const std::string& date, const std::string& time,
                     const std::string& text, int enabled = 1)
    {
        ReminderRecord record;
        record.recur = static_cast<std::uint8_t>(recur);
        record.date = date;
        record.time = time;
        record.text = text;
        record.enabled = enabled;
        record.flags = 1;
        // Save returns 1 when the record is stored; ASSERT works here because the function returns
        // void.
        ASSERT_EQ(DbReminders(m_database).Save(record), 1);
    }

    void AddTodo(int order, const std::string& desc, const std::string& completion,
                 const std::string& notes)
    {
        TodoItem item;
        item.desc = desc;
        item.completion = completion;
        item.notes = notes;
        item.order = order;
        ASSERT_EQ(DbTodo(m_database).Save(item), 1);
    }

private:
    // Declared before the database path and the database, so the folders exist before
    // NewTestDatabase makes the path in the constructor.
    test::SandboxFolders m_sandbox;
    SettingsStore m_settings;
    test::FixedClock m_clock;
    std::string m_path;
    Database m_database;
};

TEST(IcalTest, RoundTripBringsEveryKindBackIntoAnEmptyDataFolder)
{
    std::string file;
    Stored before;
    {
        // The first data folder lives only inside this block and is gone before the empty one is
        // made below.
        IcalData data;
        data.AddReminder(0, "12242026", "1830", "Fetch the goose");
        data.AddReminder(0, "12282026", "0915", "Dentist\nBring the card, and €20");
        data.AddReminder(1, "00000000", "0700", "Morning run");
        data.AddReminder(2, "42", "2100", "Bins out; it's Tuesday, Thursday or Friday");
        data.AddReminder(3, "00310000", "0900", "Pay rent");
        data.AddReminder(4, "02290000", "1200", "Leap-day birthday", 0);
        ASSERT_EQ(data.Notes().WriteDay(CalDate(2026, 3, 4), "First line\nSecond, with; marks"), 1);
        ASSERT_EQ(data.Notes().WriteDay(CalDate(2025, 12, 31), "New Year's Eve"), 1);
        data.AddTodo(0, "Write cards", "30%", "Aunt; uncle,\nneighbours");
        data.AddTodo(1, "Wrap presents", "100%", "");
        SpecialEventList events;
        events.Store(-1, *SpecialEvent::FromLine("12250000 0 | Christmas Day"));
        events.Store(-1, *SpecialEvent::FromLine("44110000 1 | Thanksgiving"));
        events.Store(-1, *SpecialEvent::FromLine("01020000 1 | Last Monday of February"));
        events.Store(-1, *SpecialEvent::FromLine("00150000 0 | Mid-month"));
        events.Store(-1, *SpecialEvent::FromLine("07042027 0 | Party once"));
        // Saved to EventsFilePath, while Stored::Read loads them from EventsReadPath.
        ASSERT_TRUE(events.Save(EventsFilePath()));
        before = data.Read();

        IcalReport report;
        // Gather fills the items and the report's counts from the database, and Build writes the
        // text. The text is unfolded so the checks below can match a property that was folded.
        file = Unfolded(IcalExport::Build(IcalExport::Gather(data.Db(), report), report));
        EXPECT_TRUE(report.problems.empty()) << test::Describe(report);
        EXPECT_EQ(std::vector<int>({report.reminders, report.notes, report.todos, report.events}),
                  std::vector<int>({6, 2, 2, 5}));
    }
    EXPECT_NE(file.find("STATUS:CANCELLED"), std::string::npos);
    EXPECT_NE(file.find("BYDAY=4TH"), std::string::npos) << file;
    EXPECT_NE(file.find("X-DAYBROOK-ORDER:1"), std::string::npos);
    EXPECT_NE(file.find("ACTION:DISPLAY"), std::string::npos);

    // A second, empty data folder: importing the file must bring back exactly what the first one
    // held.
    IcalData empty;
    const IcalReport report = empty.Import(file);
    ASSERT_TRUE(report.ok) << test::Describe(report);
    EXPECT_TRUE(report.problems.empty()) << test::Describe(report);
    EXPECT_EQ(empty.Read(), before);
}

// Collects each value after "\nUID:" up to the next carriage return; searching with the leading
// newline matches only properties at the start of a line. The text must be unfolded, or a folded
// UID would be cut short.
std::set<std::string> UidsIn(const std::string& file)
{
    std::set<std::string> uids;
    for (std::size_t at = 0; (at = file.find("\nUID:", at)) != std::string::npos;) {
        // Five is the length of "\nUID:", so at now points at the UID's first character.
        at += 5;
        uids.insert(file.substr(at, file.find('\r', at) - at));
    }
    return uids;
}

TEST(IcalTest, AnExportImportedBackIntoItsOwnDataFolderAddsNothingAndItsUidsTravel)
{
    std::string exported;
    {
        IcalData data;
        data.AddReminder(1, "00000000", "0700", "Morning run");
        ASSERT_EQ(data.Notes().WriteDay(CalDate(2026, 3, 4), "First line"), 1);
        data.AddTodo(0, "Write cards", "30%", "");
        SpecialEventList events;
        events.Store(-1, *SpecialEvent::FromLine("12250000 0 | Christmas Day"));
        ASSERT_TRUE(events.Save(EventsFilePath()));
        const Stored before = data.Read();

        const std::string path = data.Sandbox().DataFolderPath() + "out.ics";
        ASSERT_TRUE(data.Export(path).ok);
        const IcalReport back = data.ImportFile(path);
        ASSERT_TRUE(back.ok) << test::Describe(back);
        EXPECT_EQ(back.alreadyImported, 4) << test::Describe(back);
        EXPECT_EQ(data.Read(), before);
        ASSERT_TRUE(ReadFile(path, exported));
    }
    // Brought into another data folder, the items keep their UIDs in the next export.
    IcalData other;
    ASSERT_TRUE(other.Import(exported).ok);
    const std::string path = other.Sandbox().DataFolderPath() + "again.ics";
    ASSERT_TRUE(other.Export(path).ok);
    std::string again;
    ASSERT_TRUE(ReadFile(path, again));
    // Comparing the two sets shows that the same four UIDs come back out of the other folder.
    EXPECT_EQ(UidsIn(Unfolded(again)), UidsIn(Unfolded(exported)));
    EXPECT_EQ(UidsIn(Unfolded(exported)).size(), 4u);
}

// The four expected texts use Stored::Read's line formats. lines is checked for exactly one
// appearance across problems and remarks together, and passed left at -1 skips its check.
struct FixtureCase {
    const char* file;
    const char* reminders;
    const char* notes;
    const char* todos;
    const char* events;
    std::vector<IcalRemark> lines; // each must appear in the report
    int taken, inPart, notTaken;   // the file's items by outcome
    int passed = -1;               // occurrences already past, where it matters
};

// The report's tally of the file's items adds up, and a second import adds nothing.
void ExpectTallyAndNothingNewTheSecondTime(IcalData& data, const std::string& text,
                                           const IcalReport& first)
{
    // Each item of the file falls into exactly one of the four outcomes, so the counts add up to
    // itemsInFile.
    EXPECT_EQ(first.itemsTaken + first.itemsTakenInPart + first.itemsNotTaken +
                  first.alreadyImported,
              first.itemsInFile);
    const Stored before = data.Read();
    const IcalReport second = data.Import(text);
    ASSERT_TRUE(second.ok) << test::Describe(second);
    // The second import stores no item of any kind.
    EXPECT_EQ(second.reminders + second.notes + second.todos + second.events, 0)
        << test::Describe(second);
    // A cancelled occurrence stores nothing either time, so it stays "taken".
    EXPECT_EQ(second.alreadyImported + second.itemsTaken,
              first.itemsTaken + first.itemsTakenInPart);
    // An item left out the first time is left out again, not reported as already imported.
    EXPECT_EQ(second.itemsNotTaken, first.itemsNotTaken);
    // The data folder is unchanged by the second import.
    EXPECT_EQ(data.Read(), before);
}

TEST(IcalTest, CalendarFilesMapWhatFitsAndNameWhatDoesNot)
{
    // Events without an alarm are shown at their times and never go off (flags 3).
    const std::vector<FixtureCase> cases = {
        // Four daily vitamins from Nov 30: two have passed by Dec 1, 8:00.
        {"standup-and-todos.ics",
         "2|10|0930|Team "
         "stand-up|1|3\n0|12022026|0700|Vitamins|1|3\n0|12032026|0700|Vitamins|1|3\n",
         "",
         "0|Renew passport|0%|\n1|Book flights|100%|Check the early fares\n",
         "12242026 0 | Office closed\n",
         {},
         5,
         0,
         0,
         2},
        // Berlin is an hour ahead in December; 00:30 on Monday there is Sunday 23:30 here.
        {"berlin-zone-exdate.ics",
         "0|12152026|0800|Dentist|1|3\n2|1|2330|Night shift check|1|3\n",
         "",
         "",
         "44110000 1 | Thanksgiving\n",
         {},
         3,
         0,
         0},
        // 7 PM in New York is midnight here in winter, 11 PM in summer; the rent's alarm goes
        // off a quarter of an hour before it and names the start.
        {"monthly-byday-journal.ics",
         "0|12092026|0000|Book club|1|3\n0|01132027|0000|Book club|1|3\n"
         "0|02102027|0000|Book club|1|3\n0|03102027|0000|Book club|1|3\n"
         "0|04132027|2300|Book club|1|3\n0|05112027|2300|Book club|1|3\n"
         "0|06082027|2300|Book club|1|3\n0|07132027|2300|Book club|1|3\n"
         "0|08102027|2300|Book club|1|3\n0|09142027|2300|Book club|1|3\n"
         "0|10122027|2300|Book club|1|3\n0|11102027|0000|Book club|1|3\n"
         "3|00010000|1245|Rent, 1:00 PM|1|1\n",
         "20261128|Planted the tulip bulbs.\n",
         "0|Paint the fence|40%|Two coats\n",
         "",
         {IcalRemark::Of(IcalRemarkKind::TakenOneByOne, "Book club")
              .When("2027-12-01")
              .Rule("RRULE:FREQ=MONTHLY;BYDAY=2TU")
              .Reason(IcalRuleLimit::MonthlyOnDayOfMonth)
              .Count(12)},
         3,
         1,
         0},
        {"yearly-interval-passed.ics",
         "4|12110000|1800|Sauna evening|1|3\n",
         "",
         "",
         "12062026 0 | Elections\n",
         {IcalRemark::Of(IcalRemarkKind::TakenOneByOne, "Elections")
              .When("2027-12-01")
              .Rule("RRULE:FREQ=YEARLY;INTERVAL=2")
              .Reason(IcalRuleLimit::Interval)
              .Count(1)
              .AllDay(true),
          IcalRemark::Of(IcalRemarkKind::OneTimePassed, "Old meeting").When("2025-01-01 10:00")},
         1,
         1,
         1},
        // Three days of skiing are three special events; the conference names its end.
        {"phone-export.ics",
         "0|02152027|0800|Conference (until Feb 17, 4:00 PM)\nLisbon|1|3\n"
         "0|12152026|1200|Lunch with Dad ☕|1|3\n0|12222026|1200|Lunch with Dad ☕|1|3\n"
         "0|12292026|1200|Lunch with Dad ☕|1|3\n0|01052027|1200|Lunch with Dad ☕|1|3\n",
         "",
         "",
         "02102027 0 | Ski trip\n02112027 0 | Ski trip\n02122027 0 | Ski trip\n"
         "03120000 0 | Anna's birthday\n",
         {IcalRemark::Of(IcalRemarkKind::AlarmNotKept, "Anna's birthday"),
          IcalRemark::Of(IcalRemarkKind::OneTimePassed, "Early call").When("2026-12-01 06:00")},
         3,
         1,
         1},
        // A kept weekly rule takes its cancelled and moved occurrences as its own; a finite
        // course takes its cancelled occurrence out; an occurrence without its master stands
        // alone.
        {"groupware-export.ics",
         "2|2|1700|Yoga|1|3\n0|12022026|1900|Pottery course|1|3\n"
         "0|12162026|1900|Pottery course|1|3\n0|12112026|0900|Review (moved)|1|3\n",
         "",
         "0|File taxes|0%|\n",
         "",
         {IcalRemark::Of(IcalRemarkKind::AllOccurrencesPassed, "Old course")
              .Rule("RRULE:FREQ=WEEKLY;UNTIL=20260301T000000Z")
              .Count(8)},
         6,
         0,
         1},
    };
    for (const FixtureCase& c : cases) {
        // Adds the fixture's name to every failure inside this loop.
        SCOPED_TRACE(c.file);
        // Each fixture gets a fresh data folder, so the expected texts hold only what that file
        // brings.
        IcalData data;
        const std::string text = Fixture(c.file);
        const IcalReport report = data.Import(text);
        ASSERT_TRUE(report.ok) << test::Describe(report);
        const Stored stored = data.Read();
        EXPECT_EQ(stored.reminders, c.reminders);
        EXPECT_EQ(stored.notes, c.notes);
        EXPECT_EQ(stored.todos, c.todos);
        EXPECT_EQ(stored.events, c.events);
        const std::string reportText = test::Describe(report);
        for (const IcalRemark& line : c.lines) {
            // A line counts as listed only if it appears once across problems and remarks
            // together; a line listed twice, or in both, fails.
            const bool listed =
                std::count(report.problems.begin(), report.problems.end(), line) +
                    std::count(report.remarks.begin(), report.remarks.end(), line) ==
                1;
            EXPECT_TRUE(listed) << test::Describe(line) << "\n" << reportText;
        }
        // Only the cases that set passed check how many occurrences were already past.
        if (c.passed >= 0) {
            EXPECT_EQ(report.passedOccurrences, c.passed);
        }
        EXPECT_EQ(report.itemsTaken, c.taken) << reportText;
        EXPECT_EQ(report.itemsTakenInPart, c.inPart) << reportText;
        EXPECT_EQ(report.itemsNotTaken, c.notTaken) << reportText;
        // Every item left out or taken in part has its line.
        EXPECT_EQ(report.problems.size() + report.remarks.size() >=
                      static_cast<std::size_t>(c.inPart + c.notTaken),
                  true);
        // Imports the same text again into the same folder and checks the tally.
        ExpectTallyAndNothingNewTheSecondTime(data, text, report);
    }
}

// Cuts the text after the first newline that follows a "|1|", the enabled field, so a reminder
// whose text has newlines of its own, like the three-line physiotherapy text, stays one entry.
// When no "|1|" is left, both finds give npos and the loop ends.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\n", text.find("|1|", at))) != std::string::npos;
         at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// A mail client's export: zones named as Windows names them, one defined in the file and one
// not, a course of five sessions with one cancelled and one moved across the change to summer
// time, a meeting every second week, and an event with two alarms.
TEST(IcalTest, AMailClientsFileWithWindowsZoneNamesLandsAtTheRightLocalTimes)
{
    IcalData data;
    const std::string text = Fixture("mail-client-windows-zone.ics");
    const IcalReport report = data.Import(text);
    ASSERT_TRUE(report.ok) << test::Describe(report);
    // Every check below works on the stored reminders, split one record per entry.
    const std::vector<std::string> lines = Lines(data.Read().reminders);
    const std::string physio =
        "Physiotherapy\nPraxis Müller, Hauptstraße 5\nBring the exercise sheet|1|3";
    // Sorts the reminder lines into the two series by their summaries; the other lines stay only
    // in lines.
    std::vector<std::string> sessions, planning;
    for (const std::string& line : lines) {
        if (line.find("Physiotherapy") != std::string::npos)
            sessions.push_back(line);
        if (line.find("Sprint planning") != std::string::npos)
            planning.push_back(line);
    }
    // 9:00 in Berlin is 8:00 here in winter, 7:00 from March 28; the 22nd is cancelled and
    // the 29th moved to Wednesday afternoon.
    EXPECT_EQ(sessions,
              (std::vector<std::string>{"0|03082027|0800|" + physio, "0|03152027|0800|" + physio,
                                        "0|04052027|0700|" + physio,
                                        "0|03312027|1200|Physiotherapy (moved)|1|3"}));
    // Every second Monday for twelve months, 10:00 in New York.
    ASSERT_EQ(planning.size(), 26u) << test::Describe(report);
    // Local time is UTC in these tests. 10:00 in New York is 15:00 in its winter and 14:00 in its
    // summer, as planning[14] shows: 14 × 14 = 196 days after 2026-12-07 falls on 2027-06-21.
    EXPECT_EQ(planning.front(), "0|12072026|1500|Sprint planning|1|3");
    EXPECT_EQ(planning[14], "0|06212027|1400|Sprint planning|1|3");
    EXPECT_EQ(planning.back(), "0|11222027|1500|Sprint planning|1|3");
    // Only the event with alarms goes off: at the earlier of the two; the text names the start.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "0|12042026|1800|Gym with Sam, 6:30 PM|1|1"),
              lines.end());
    // Four physiotherapy sessions, 26 planning meetings and the gym reminder, and nothing else.
    EXPECT_EQ(lines.size(), 4u + 26u + 1u);
    const IcalRemark planned = IcalRemark::Of(IcalRemarkKind::TakenOneByOne, "Sprint planning")
                                   .When("2027-12-01")
                                   .Rule("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO")
                                   .Reason(IcalRuleLimit::Interval)
                                   .Count(26);
    // The planning series is named once as taken one by one, with INTERVAL=2 as the reason and 26
    // occurrences.
    EXPECT_EQ(std::count(report.remarks.begin(), report.remarks.end(), planned), 1)
        << test::Describe(report);
    // Three items are taken whole and one, the planning series, in part.
    EXPECT_EQ(report.itemsTaken, 3);
    EXPECT_EQ(report.itemsTakenInPart, 1);
    ExpectTallyAndNothingNewTheSecondTime(data, text, report);
}

TEST(IcalTest, AReminderTextTakesTheLocationAndDescriptionAndIsCutBetweenCharacters)
{
    test::FixedClock clock(2026, 12, 1, 8, 0);
    // DTSTART has no zone and no Z, so 09:00 on December 10 is read as a local time; each case
    // adds its own properties after this head.
    const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:t\r\n"
                             "DTSTART:20261210T090000\r\n";
    struct Case {
        std::string name, properties, text;
    };
    // 505 ASCII bytes followed by three two-byte characters and one three-byte character, 514
    // bytes in all. The multibyte characters stand just before the cut, so the expected text shows
    // that the cut ends on a character boundary, keeping only "H" of the location.
    const std::string longSummary = "SUMMARY:" + std::string(505, 'x') + "äöü€\r\n";
    const std::vector<Case> cases = {
        {"escapes", "SUMMARY:Tea\\, cake\\; and more\r\nDESCRIPTION:First\\nsecond\r\n",
         "Tea, cake; and more\nFirst"},
        {"description only", "DESCRIPTION:Call back\\nabout the roof\r\n", "Call back"},
        // The alarm's time joins the summary; the description repeating it is not taken twice.
        {"alarm",
         "SUMMARY:Gym\r\nDESCRIPTION:Gym\r\nBEGIN:VALARM\r\nTRIGGER:-PT1H\r\n"
         "ACTION:DISPLAY\r\nEND:VALARM\r\n",
         "Gym, 9:00 AM"},
        {"cut at the limit", longSummary + "LOCATION:Hall\r\n",
         std::string(505, 'x') + "äöü€\nH\xE2\x80\xA6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IcalReport report;
        // Only Parse runs, so nothing is stored; the check looks at the single reminder's text.
        const IcalImport::Items items =
            IcalImport::Parse(head + c.properties + "END:VEVENT\r\nEND:VCALENDAR\r\n", "", report);
        ASSERT_EQ(items.reminders.size(), 1u) << test::Describe(report);
        EXPECT_EQ(items.reminders[0].item.text, c.text);
    }
}

// Every other day since 1995: the occurrences of thirty years are counted, not stored, and today's
// and the next twelve months still come in.
TEST(IcalTest, ARepeatFromLongAgoStillReachesTheComingYear)
{
    test::FixedClock clock(2026, 12, 1, 8, 0);
    IcalReport report;
    const IcalImport::Items items = IcalImport::Parse(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:old\r\nSUMMARY:Water the "
        "plants\r\nDTSTART:19950102T090000Z\r\nRRULE:FREQ=DAILY;INTERVAL=2\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n",
        "", report);
    // 183 occurrences every other day fall within twelve months from 2026-12-01: 365 days, counted
    // as days 0, 2, … 364.
    ASSERT_EQ(items.reminders.size(), 183u) << test::Describe(report);
    EXPECT_EQ(items.reminders.front().item.date, "12012026");
    // The key is the UID, then '#', then the occurrence's start in UTC.
    EXPECT_EQ(items.reminders.front().key, "old#20261201T090000Z");
    // From 1995-01-02 to 2026-12-01 is 11656 days, so the occurrences before today are days 0 to
    // 11654, which is 5828. Today's 09:00Z is after the clock's 08:00, so it counts as coming.
    EXPECT_EQ(items.passedOccurrences, 5828);
}

TEST(IcalTest, ASecondImportAddsNothingAndAJournalIsAppendedBelowTheDaysNote)
{
    IcalData data;
    ASSERT_EQ(data.Notes().WriteDay(CalDate(2026, 11, 28), "Rain all day"), 1);
    const IcalReport first = data.Import(Fixture("monthly-byday-journal.ics"));
    // Twelve book club meetings and the rent make 13 reminders, from four items of which one is
    // taken only in part.
    EXPECT_EQ(std::vector<int>({first.reminders, first.notes, first.todos, first.events,
                                first.itemsInFile, first.itemsTaken, first.itemsTakenInPart}),
              std::vector<int>({13, 1, 1, 0, 4, 3, 1}))
        << test::Describe(first);
    // The report's single remark is for the series taken one by one.
    EXPECT_EQ(first.remarks.size(), 1u);
    const Stored once = data.Read();
    // The journal entry goes on a new line below the day's existing note.
    EXPECT_EQ(once.notes, "20261128|Rain all day\nPlanted the tulip bulbs.\n");

    const IcalReport second = data.Import(Fixture("monthly-byday-journal.ics"));
    ASSERT_TRUE(second.ok);
    // All four items are recognised as already imported, and nothing is added.
    EXPECT_EQ(second.alreadyImported, 4);
    EXPECT_EQ(second.reminders + second.notes + second.todos + second.events, 0);
    EXPECT_EQ(data.Read(), once);

    // Special events live in their own file and are matched the same way.
    ASSERT_TRUE(data.Import(Fixture("berlin-zone-exdate.ics")).ok);
    const Stored withEvents = data.Read();
    // The Berlin fixture's three items are matched again, this time against the special events
    // file as well as the database.
    EXPECT_EQ(data.Import(Fixture("berlin-zone-exdate.ics")).alreadyImported, 3);
    EXPECT_EQ(data.Read(), withEvents);
}

TEST(IcalTest, ABrokenFileIsRefusedWithAClearMessageAndChangesNothing)
{
    IcalData data;
    ASSERT_TRUE(data.Import(Fixture("standup-and-todos.ics")).ok);
    // Every broken import below must leave the folder exactly as it is now.
    const Stored before = data.Read();
    const std::string whole = Fixture("monthly-byday-journal.ics");

    struct Case {
        std::string name, text;
        IcalFailure failure;
        long long count = 0;
    };
    // Half a file is cut off inside a component and must be reported as incomplete; cases that do
    // not set count expect a failureCount of 0.
    const std::vector<Case> cases = {
        {"truncated", whole.substr(0, whole.size() / 2), IcalFailure::Incomplete},
        {"not iCalendar", "<html><body>Not found</body></html>", IcalFailure::NotICalendar},
        {"empty", "", IcalFailure::NotICalendar},
        {"not UTF-8",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Caf\xE9\r\nEND:VEVENT\r\n"
         "END:VCALENDAR\r\n",
         IcalFailure::NotUtf8},
        {"nested",
         [] {
             // VCALENDAR and 5000 nested VEVENTs make a depth of 5001, the count the report must
             // give.
             std::string text = "BEGIN:VCALENDAR\r\n";
             for (int i = 0; i < 5000; ++i)
                 text += "BEGIN:VEVENT\r\n";
             for (int i = 0; i < 5000; ++i)
                 text += "END:VEVENT\r\n";
             return text + "END:VCALENDAR\r\n";
         }(),
         IcalFailure::TooDeep, 5001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IcalReport report = data.Import(c.text);
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.failure, c.failure);
        // failureCount is checked for every case, so the cases that do not set it must report 0.
        EXPECT_EQ(report.failureCount, c.count);
        // A refused file changes nothing in any store.
        EXPECT_EQ(data.Read(), before);
    }

    // 50 MB of valid-looking events is refused before it is read.
    const std::string big = data.Sandbox().Program().File("big.ics");
    {
        std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        const std::string event = "BEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20261224\r\n"
                                  "SUMMARY:" +
                                  std::string(900, 'x') + "\r\nEND:VEVENT\r\n";
        // Events are appended until the text reaches 50 × 1024 × 1024 bytes.
        while (text.size() < 50u * 1024 * 1024)
            text += event;
        text += "END:VCALENDAR\r\n";
        ASSERT_TRUE(WriteFileAtomic(big, text));
    }
    const IcalReport report = data.ImportFile(big);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.failure, IcalFailure::FileTooLarge);
    // For this file, just over 50 × 1024 × 1024 bytes, the count is 50.
    EXPECT_EQ(report.failureCount, 50);
    EXPECT_EQ(data.Read(), before);

    const std::string missing = data.Sandbox().Program().File("missing.ics");
    const IcalReport unread = data.ImportFile(missing);
    // A path that does not exist is refused as unreadable, and the report names the path.
    EXPECT_EQ(unread.failure, IcalFailure::FileUnreadable);
    EXPECT_EQ(unread.failurePath, missing);
}

// Part of a table is no whole calendar: the export writes nothing, and todo items are not added
// after an end of the list that could not be read.
TEST(IcalTest, ATableThatCannotBeReadStopsTheExportAndTheTodoImport)
{
    IcalData data;
    data.AddReminder(1, "00000000", "0700", "Morning run");
    data.AddTodo(0, "Write cards", "30%", "");
    const Stored before = data.Read();
    const std::string path = data.Sandbox().Program().File("out.ics");
    // The file holds "old" beforehand, so the test can tell whether an export replaced it.
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    for (const char* table : {"Reminders", "Todo"}) {
        data.Db().SetReadFault(table);
        const IcalReport report = data.Export(path);
        EXPECT_FALSE(report.ok) << table;
        EXPECT_EQ(report.failure, std::string(table) == "Todo" ? IcalFailure::TodosUnreadable
                                                               : IcalFailure::RemindersUnreadable);
        std::string text;
        ASSERT_TRUE(ReadFile(path, text));
        EXPECT_EQ(text, "old") << table;
    }

    data.Db().SetReadFault("Todo");
    const IcalReport report = data.Import(Fixture("standup-and-todos.ics"));
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.failure, IcalFailure::TodosNotStored);
    // The fault is cleared before reading back, so Read sees the tables and can show nothing from
    // the fixture was stored.
    data.Db().SetReadFault({});
    EXPECT_EQ(data.Read(), before);
}

TEST(IcalTest, ExportWritesLocalTimesWithTheirZoneAndReplacesTheFileWhole)
{
    // Saves the process's TZ, switches it to Berlin and calls tzset so the C time functions use
    // the new zone during the export.
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    std::string text;
    {
        IcalData data;
        data.AddReminder(0, "12242026", "1830", "Fetch the goose");
        const std::string path = data.Sandbox().Program().File("out.ics");
        ASSERT_TRUE(WriteFileAtomic(path, "old"));
        const IcalReport report = data.Export(path);
        ASSERT_TRUE(report.ok) << test::Describe(report);
        ASSERT_TRUE(ReadFile(path, text));
        text = Unfolded(text);
    }
    // Puts the old zone back before the second data folder imports the text.
    setenv("TZ", saved.c_str(), 1);
    tzset();
    EXPECT_NE(text.find("BEGIN:VTIMEZONE"), std::string::npos) << text;
    EXPECT_NE(text.find("DTSTART;TZID="), std::string::npos) << text;
    EXPECT_NE(text.find("Europe/Berlin:20261224T183000"), std::string::npos) << text;
    // Read back in UTC, the reminder moves by Berlin's winter offset.
    IcalData data;
    ASSERT_TRUE(data.Import(text).ok);
    // 18:30 in Berlin in winter (UTC+1) is 17:30 UTC; flags is 1, as for the reminder that was
    // exported.
    EXPECT_EQ(data.Read().reminders, "0|12242026|1730|Fetch the goose|1|1\n");
}

TEST(IcalTest, TheCommandLineFormMakesTheDatabaseAndTellsWhatItDid)
{
    test::SandboxFolders sandbox;
    SettingsStore settings;
    test::FixedClock clock(2026, 12, 1, 8, 0);
    ASSERT_TRUE(CopyFileReplacing(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd",
                                  sandbox.Program().File("bldc.wcd")));
    std::string databaseError;
    IcalReport report;
    // true imports the given file; the command returns 0 on success, leaves databaseError empty,
    // and fills report with the counts.
    EXPECT_EQ(RunIcsCommand(settings, true,
                            std::string(DAYBROOK_TEST_DATA) + "/ical/monthly-byday-journal.ics",
                            report, databaseError),
              0);
    EXPECT_EQ(databaseError, "");
    EXPECT_EQ(std::vector<int>({report.reminders, report.notes, report.todos, report.events}),
              std::vector<int>({13, 1, 1, 0}));

    const std::string out = sandbox.Program().File("out.ics");
    // false exports to the path; the same counts come back out.
    EXPECT_EQ(RunIcsCommand(settings, false, out, report, databaseError), 0);
    EXPECT_EQ(std::vector<int>({report.reminders, report.notes, report.todos, report.events}),
              std::vector<int>({13, 1, 1, 0}));
    EXPECT_TRUE(FileExists(out));
    // A file that does not exist makes the command return 1 and report it as unreadable.
    EXPECT_EQ(
        RunIcsCommand(settings, true, sandbox.Program().File("none.ics"), report, databaseError),
        1);
    EXPECT_EQ(report.failure, IcalFailure::FileUnreadable);
}

} // namespace
} // namespace daybrook
