// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Reminders written in several zones: each zone named by its own name, with a VTIMEZONE of the
// rules it follows now, read back at the right moment by libical and by python-icalendar.
#include "ical/IcalZone.h"

#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "core/ical/IcalReportDump.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "ical/IcalExport.h"
#include "ical/IcalMapping.h"
#include "ical/ZoneRules.h"
#include "platform/FileSystem.h"
#include "reminders/ReminderEntry.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <regex>

namespace daybrook {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

// Each VEVENT of a file as "UID start-in-UTC end|noend", its zone taken from the file's own
// VTIMEZONE (never from the zone database), as khal and vdirsyncer read it.
constexpr const char* kPythonReader = R"(
import sys, datetime, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
zones = {str(z['TZID']): z.to_tz() for z in cal.walk('VTIMEZONE')}
for e in cal.walk('VEVENT'):
    start = e['DTSTART']
    t = start.dt
    if 'TZID' in start.params:
        t = zones[start.params['TZID']].localize(t.replace(tzinfo=None))
    end = 'end' if ('DTEND' in e or 'DURATION' in e) else 'noend'
    print(e['UID'], t.astimezone(datetime.timezone.utc).strftime('%Y%m%dT%H%MZ'), end)
)";

// The same through libical, with the zone the file defines.
std::string LibicalReading(const std::string& text)
{
    // The libical lock is held for the whole function because the parsed tree, the zones it owns
    // and the UTC zone are all used until the last line is formatted.
    const std::lock_guard lock(IcalMapping::LibicalLock());
    // Parsing takes the whole text, so the VTIMEZONE components the file defines are in the same
    // tree as the VEVENTs and can be looked up from the root below.
    IcalComponentPtr root(icalparser_parse_string(text.c_str()));
    if (!root)
        return "unparsable";
    // One line per VEVENT in file order, in the same format the Python reader prints, so the two
    // readings can be compared with one expected string.
    std::string lines;
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        // libical puts an X-LIC-ERROR property on a component whose property it could not parse;
        // returning early makes the comparison fail with the UID of the broken event instead of a
        // wrong time.
        if (icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
            return "error in " + std::string(icalcomponent_get_uid(c));
        icalproperty* start = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
        // A start with a Z suffix is already in UTC and is printed as read; only a start with a
        // TZID parameter is converted.
        icaltimetype t = icalproperty_get_dtstart(start);
        if (icalparameter* tzid = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER)) {
            // The zone is looked up among the file's own VTIMEZONE components, so an export that
            // names a zone without defining it fails here.
            icaltimezone* zone =
                icalcomponent_get_timezone(root.get(), icalparameter_get_tzid(tzid));
            // The result names the missing zone, so the failed comparison shows which TZID had no
            // VTIMEZONE.
            if (!zone)
                return "no VTIMEZONE for " + std::string(icalparameter_get_tzid(tzid));
            // The wall-clock time is first tagged with the file's zone, then converted to UTC:
            // Europe/Berlin 18:30 on 24 Dec at UTC+1 gives 17:30, the same minute the case table
            // expects.
            t = icaltime_convert_to_zone(icaltime_set_timezone(&t, zone),
                                         icaltimezone_get_utc_timezone());
        }
        // Either DTEND or DURATION counts as an end, matching the Python reader's test.
        const bool end = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY) ||
                         icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY);
        // snprintf cuts a line longer than 95 characters; the short UIDs used here fit.
        char line[96];
        std::snprintf(line, sizeof line, "%s %04d%02d%02dT%02d%02dZ %s\n", icalcomponent_get_uid(c),
                      t.year, t.month, t.day, t.hour, t.minute, end ? "end" : "noend");
        lines += line;
    }
    return lines;
}

// Builds a timed reminder shown on the calendar with id 1; callers that need a second one set its
// id so the UID map keys differ.
ReminderRecord Reminder(const std::string& date, const std::string& time, const std::string& text)
{
    ReminderRecord record;
    record.id = 1;
    record.date = date;
    record.time = time;
    record.text = text;
    record.flags = ReminderEntry::kShowOnCalendar;
    return record;
}

// Worked offsets: New York is UTC-5 in December and UTC-4 in July, so 18:30 gives 23:30Z and 09:00
// gives 13:00Z. Sydney is UTC+11 and UTC+10, so the July reminder falls on 30 June at 23:00Z.
TEST(IcalZoneTest, RemindersWrittenInEachZoneAreReadAtTheirMomentByLibicalAndPython)
{
    struct Case {
        const char* zone;
        const char* winter; // 24 Dec 2026 18:30 local, in UTC
        const char* summer; // 1 Jul 2027 09:00 local, in UTC
    };
    const Case cases[] = {
        {"Europe/Berlin", "20261224T1730Z", "20270701T0700Z"},
        {"America/New_York", "20261224T2330Z", "20270701T1300Z"},
        {"Australia/Sydney", "20261224T0730Z", "20270630T2300Z"},
        {"Asia/Kolkata", "20261224T1300Z", "20270701T0330Z"},
        {"UTC", "20261224T1830Z", "20270701T0900Z"},
    };
    // Python is used only when both the interpreter and the icalendar module are present;
    // otherwise only libical checks the files.
    const bool python = test::ProgramInstalled(kPython) &&
                        std::system("/usr/bin/python3 -c 'import icalendar' 2>/dev/null") == 0;
    test::TempFolder folder;
    folder.Write("read.py", kPythonReader);
    // The fixed clock keeps the export independent of the day the test runs.
    test::FixedClock clock(2026, 12, 1, 8, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        std::string text;
        {
            // The export runs inside this scope only. Both readers run after the process zone is
            // restored, so their results come from the VTIMEZONE in the file and not from the
            // process zone.
            test::ScopedTimeZone zone(c.zone);
            IcalExport::Data data;
            data.reminders = {Reminder("12242026", "1830", "Winter"),
                              Reminder("07012027", "0900", "Summer")};
            // The second reminder needs id 2 so its key in the UID map below is "reminder\n2".
            data.reminders[1].id = 2;
            // The UIDs come from this map, which is why the expected lines start with "winter" and
            // "summer".
            data.uids = {{"reminder\n1", "winter"}, {"reminder\n2", "summer"}};
            IcalReport report;
            text = IcalExport::Build(data, report);
            ASSERT_TRUE(report.problems.empty()) << test::Describe(report);
        }
        // UTC is written without a VTIMEZONE, as a time with a Z suffix.
        if (std::string(c.zone) == "UTC") {
            EXPECT_EQ(text.find("VTIMEZONE"), std::string::npos) << text;
            EXPECT_NE(text.find("DTSTART:20261224T183000Z"), std::string::npos) << text;
        } else {
            // The TZID is the zone's own name, ending at the CRLF, so a longer or altered name
            // does not match.
            EXPECT_NE(text.find("TZID:" + std::string(c.zone) + "\r\n"), std::string::npos) << text;
            EXPECT_NE(text.find("DTSTART;TZID=" + std::string(c.zone) + ":20261224T183000"),
                      std::string::npos)
                << text;
        }
        // Only rules without end, offsets as common clients write them.
        EXPECT_EQ(text.find("UNTIL"), std::string::npos) << text;
        EXPECT_EQ(text.find("freeassociation"), std::string::npos) << text;
        // Every offset must be a sign and four digits; a form with seconds or without a sign
        // fails.
        const std::regex offset("TZOFFSET(FROM|TO):(.*)\r");
        for (std::sregex_iterator it(text.begin(), text.end(), offset), end; it != end; ++it)
            EXPECT_TRUE(std::regex_match((*it)[2].str(), std::regex("[+-][0-9]{4}"))) << text;

        // Both events must be read with an end, as well as at the right minute.
        const std::string expected =
            std::string("winter ") + c.winter + " end\nsummer " + c.summer + " end\n";
        // The same text and the same expected string go to both readers, so any disagreement
        // between them shows up as a failure.
        EXPECT_EQ(LibicalReading(text), expected) << text;
        if (python) {
            folder.Write("file.ics", text);
            std::string output;
            EXPECT_EQ(test::RunShell(std::string(kPython) + " " + folder.File("read.py") + " " +
                                         folder.File("file.ics"),
                                     output),
                      0)
                << text;
            EXPECT_EQ(output, expected) << text;
        }
    }
    // The skip comes after the loop, so the libical checks still run and count before the test is
    // marked skipped.
    if (!python)
        GTEST_SKIP() << "python3-icalendar is not installed (scripts/packages.sh): only libical "
                        "read the files";
}

// A zone the C library knows by its rule only (TZ as a POSIX rule): a one-time reminder is
// written as its moment in UTC, a repeat keeps its wall-clock time (floating).
TEST(IcalZoneTest, InAZoneWithoutANameOneTimeRemindersAreWrittenInUtc)
{
    // A POSIX rule with no zone name: UTC+1 in winter and one hour more from the last Sunday of
    // March to the last Sunday of October.
    test::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    test::FixedClock clock(2026, 12, 1, 8, 0);
    IcalExport::Data data;
    data.reminders = {Reminder("07012027", "0900", "Summer"), Reminder("42", "2100", "Bins")};
    data.reminders[1].id = 2;
    data.reminders[1].recur = 2;
    IcalReport report;
    const std::string text = IcalExport::Build(data, report);
    // 1 July falls in summer under that rule, so 09:00 at UTC+2 is written as 07:00Z.
    EXPECT_NE(text.find("DTSTART:20270701T070000Z\r\n"), std::string::npos) << text;
    // The repeat is written as 21:00 on 2 December, the day after the fixed clock, with neither Z
    // nor TZID, so it stays at that wall-clock time.
    EXPECT_NE(text.find("DTSTART:20261202T210000\r\n"), std::string::npos) << text;
    // No TZID appears at all, since the rule-only zone has no name to give.
    EXPECT_EQ(text.find("TZID"), std::string::npos) << text;
}

// The rules a zone file gives, as a VTIMEZONE: from the year the rule is in force, with the
// changes the rule names, including those at hours before or past the day (Greenland, Israel).
TEST(IcalZoneTest, TheRulesInForceAreReadFromTheZoneFile)
{
    struct Case {
        const char* zone;
        int fromYear;
        const char* daylightRule; // "" for a zone without daylight time
        const char* standardRule;
    };
    // Rule parts in the order libical writes them.
    const Case cases[] = {
        {"Europe/Berlin", 1996, "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3",
         "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10"},
        {"America/New_York", 2007, "FREQ=YEARLY;BYDAY=2SU;BYMONTH=3",
         "FREQ=YEARLY;BYDAY=1SU;BYMONTH=11"},
        {"Australia/Sydney", 2008, "FREQ=YEARLY;BYDAY=1SU;BYMONTH=10",
         "FREQ=YEARLY;BYDAY=1SU;BYMONTH=4"},
        {"Asia/Jerusalem", 2013, "FREQ=YEARLY;BYDAY=FR;BYMONTHDAY=23,24,25,26,27,28,29;BYMONTH=3",
         "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10"},
        {"Asia/Kolkata", 1946, "", "TZOFFSETTO:+0530"},
    };
    // Both the Component call and the conversion to text go through libical, so the lock covers
    // the whole loop.
    const std::lock_guard lock(IcalMapping::LibicalLock());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ZoneRules rules;
        ASSERT_TRUE(ZoneRules::Read(c.zone, rules));
        EXPECT_EQ(rules.FromYear(), c.fromYear);
        IcalComponentPtr zone(rules.Component());
        // The _r variant returns a string the caller owns, freed right after it is copied.
        char* written = icalcomponent_as_ical_string_r(zone.get());
        const std::string text = written;
        free(written);
        // Kolkata has no daylight part, and its expected standard text is an offset instead of a
        // recurrence rule.
        EXPECT_EQ(text.find("BEGIN:DAYLIGHT") != std::string::npos, *c.daylightRule != '\0');
        if (*c.daylightRule) {
            EXPECT_NE(text.find(c.daylightRule), std::string::npos) << text;
        }
        EXPECT_NE(text.find(c.standardRule), std::string::npos) << text;
        // The year from which the rules are in force must appear in the written component.
        EXPECT_NE(text.find(std::to_string(c.fromYear)), std::string::npos) << text;
    }
    // Names out of the zone folder, and files that are no zone files, are refused.
    ZoneRules rules;
    // A path that climbs out of the zone folder, an absolute path, an empty name and an unknown
    // zone are all refused.
    for (const char* name : {"../../etc/passwd", "/etc/localtime", "", "No/Such_Zone"})
        EXPECT_FALSE(ZoneRules::Read(name, rules)) << name;
    // Both inputs start with the zone-file magic, yet the test expects FromZoneFile to return
    // false for each.
    EXPECT_FALSE(ZoneRules::FromZoneFile("Broken", "TZif2" + std::string(60, '\xff'), rules));
    EXPECT_FALSE(ZoneRules::FromZoneFile("Old", "TZif" + std::string(40, '\0'), rules));
}

// A timed event has an alarm only where the reminder goes off; a silent one is written without,
// and each reads back as it was written.
TEST(IcalZoneTest, AnAlarmIsWrittenAndReadOnlyWhereOneIsAsked)
{
    test::FixedClock clock(2026, 12, 1, 8, 0);
    IcalExport::Data data;
    data.reminders = {Reminder("12242026", "1830", "Rings"),
                      Reminder("12242026", "1900", "Silent")};
    data.reminders[1].id = 2;
    data.reminders[1].flags |= ReminderEntry::kNoAlarm;
    IcalReport report;
    const std::string text = IcalExport::Build(data, report);
    std::size_t alarms = 0;
    // The index moves one past each match, so the same VALARM is not counted twice.
    for (std::size_t at = 0; (at = text.find("BEGIN:VALARM", at)) != std::string::npos; ++at)
        ++alarms;
    EXPECT_EQ(alarms, 1U) << text;

    const std::lock_guard lock(IcalMapping::LibicalLock());
    IcalComponentPtr root(icalparser_parse_string(text.c_str()));
    IcalReport read;
    const IcalItems items = IcalMapping::CalendarToItems(root.get(), {}, read);
    ASSERT_EQ(items.reminders.size(), 2U);
    // The reminder that rings comes back with only the calendar flag, so no kNoAlarm is set on
    // reading.
    EXPECT_EQ(items.reminders[0].item.flags, ReminderEntry::kShowOnCalendar);
    // The silent reminder keeps kNoAlarm, its time and its enabled state after the round trip.
    EXPECT_EQ(items.reminders[1].item.flags,
              ReminderEntry::kShowOnCalendar | ReminderEntry::kNoAlarm);
    EXPECT_EQ(items.reminders[1].item.time, "1900");
    EXPECT_EQ(items.reminders[1].item.enabled, 1);
}

// Other programs read an exported file whole: Debian's calcurse imports it into a folder of its
// own and skips nothing, khal lists every event at its local time.
TEST(IcalZoneTest, AnExportedFileIsReadWholeByCalcurseAndKhal)
{
    const bool calcurse = test::ProgramInstalled("/usr/bin/calcurse");
    const bool khal = test::ProgramInstalled("/usr/bin/khal");
    if (!calcurse && !khal)
        GTEST_SKIP() << "calcurse and khal are not installed (scripts/packages.sh)";
    test::ScopedTimeZone zone("Europe/Berlin");
    test::FixedClock clock(2026, 12, 1, 8, 0);
    test::SandboxFolders sandbox;
    Database database;
    ASSERT_TRUE(database.Open(test::NewTestDatabase(sandbox)));
    // Each reminder is saved to the test database with id -1, and a result of 1 is required before
    // the export runs.
    const auto addReminder = [&](int recur, const char* date, const char* time, const char* text) {
        ReminderRecord record = Reminder(date, time, text);
        record.id = -1;
        record.recur = static_cast<std::uint8_t>(recur);
        ASSERT_EQ(DbReminders(database).Save(record), 1);
    };
    addReminder(0, "12242026", "1830", "Fetch the goose");
    addReminder(0, "07012027", "0900", "Summer check-up");
    addReminder(1, "00000000", "0700", "Morning run");
    addReminder(2, "42", "2100", "Bins out");
    addReminder(3, "00310000", "0900", "Pay rent");
    ASSERT_EQ(DbNotes(database).WriteDay(CalDate(2026, 12, 4), "A note"), 1);
    TodoItem todo;
    todo.desc = "Write cards";
    todo.completion = "30%";
    ASSERT_EQ(DbTodo(database).Save(todo), 1);
    SpecialEventList events;
    events.Store(-1, *SpecialEvent::FromLine("12250000 0 | Christmas Day"));
    events.Store(-1, *SpecialEvent::FromLine("44110000 1 | Thanksgiving"));
    // The special events are saved to the events file, so the export reads them together with the
    // database items.
    ASSERT_TRUE(events.Save(EventsFilePath()));
    const std::string file = sandbox.Program().File("export.ics");
    ASSERT_TRUE(IcalExport::ExportFile(database, file).ok);
    const std::string home = sandbox.Program().File("home");
    // HOME and the XDG folders point into the sandbox, so neither program reads or writes the
    // user's own files, and TZ makes them show Berlin local time.
    const std::string env = "HOME='" + home + "' XDG_CONFIG_HOME='" + home +
                            "/config' XDG_DATA_HOME='" + home + "/data' XDG_CACHE_HOME='" + home +
                            "/cache' TZ=Europe/Berlin ";
    std::string output;

    if (calcurse) {
        // calcurse imports into a folder of its own under the sandbox home; stdin is closed so
        // that it cannot wait for input.
        EXPECT_EQ(
            test::RunShell(env + "calcurse -D '" + home + "/cc' -i '" + file + "' </dev/null 2>&1",
                           output),
            0)
            << output;
        // calcurse keeps journals to itself: appointments, all-day events and todos count.
        EXPECT_NE(output.find("5 apps / 2 events / 1 todo / 0 skipped"), std::string::npos)
            << output;
    }
    if (khal) {
        test::TempFolder config;
        // The calendar path lies in the sandbox, and the date and time formats are fixed so the
        // expected lines below can be matched as text.
        config.Write("khal.conf", "[calendars]\n[[none]]\npath = " + home +
                                      "/none\n[locale]\ntimeformat = %H:%M\n"
                                      "dateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                                      "datetimeformat = %Y-%m-%d %H:%M\n"
                                      "longdatetimeformat = %Y-%m-%d %H:%M\n"
                                      "local_timezone = Europe/Berlin\n"
                                      "default_timezone = Europe/Berlin\n");
        EXPECT_EQ(test::RunShell(env + "khal -c '" + config.File("khal.conf") +
                                     "' printics -f '{start} {title}' '" + file +
                                     "' </dev/null 2>&1",
                                 output),
                  0)
            << output;
        // Timed events are listed with their minute in Berlin time, while the all-day Christmas
        // event is listed with its date only.
        for (const char* line : {"7 events found", "2026-12-24 18:30 Fetch the goose",
                                 "2027-07-01 09:00 Summer check-up", "2026-12-25 Christmas Day"})
            EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    }
}

} // namespace
} // namespace daybrook
