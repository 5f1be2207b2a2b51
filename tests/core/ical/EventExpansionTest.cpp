// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/EventExpansion.h"

#include "core/db/DbTestSupport.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"
#include "ical/EventOccurrences.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A VCALENDAR around the given VEVENT lines ("\n" between them).
std::string Calendar(const std::string& events)
{
    // Builds the calendar with bare newlines and converts it afterwards, so callers can write
    // readable lines; iCalendar content lines end in CRLF.
    std::string lines =
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Phone//EN\n" + events + "\nEND:VCALENDAR\n";
    std::string ics;
    // Each newline becomes "\r\n", including those inside the events passed in, and every other
    // character is copied as it is.
    for (const char c : lines)
        ics += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return ics;
}

// Every event gets the fixed UID e1 and the summary Standup, so an override added after it in a
// test refers to the same series. The text has no trailing newline; Calendar adds it.
std::string Event(const std::string& lines)
{
    return "BEGIN:VEVENT\nUID:e1\nSUMMARY:Standup\n" + lines + "\nEND:VEVENT";
}

// Zero-padded, so 5 March 2024 reads 2024-03-05, the form the expected strings use.
std::string DayText(const CalDate& day)
{
    return Format("%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
}

// "2024-03-05 09:00-10:00 Standup", "2024-03-05 all day Standup"; " alarm 15" when it rings.
std::string Describe(const EventOccurrence& o)
{
    std::string text = DayText(o.day) + " ";
    if (o.AllDay())
        text += "all day";
    else
        text += Format("%02d:%02d-%02d:%02d", o.startMinute / 60, o.startMinute % 60,
                       o.endMinute / 60, o.endMinute % 60);
    text += " " + o.summary;
    if (o.hasAlarm)
        text += Format(" alarm %d", o.alarmMinutesBefore);
    return text;
}

// Parses the text anew on each call and renders each occurrence from the first to the last day
// asked for, both days included (a case asks for 2024-03-05 alone), in the order Between returns
// them.
std::vector<std::string> Expand(const std::string& ics, const CalDate& from, const CalDate& to)
{
    std::vector<std::string> found;
    for (const EventOccurrence& o : EventExpansion(ics).Between(from, to))
        found.push_back(Describe(o));
    return found;
}

// One row of the table below: what names the case in a failure message, and from and to are the
// first and last days asked for.
struct ExpansionCase {
    const char* what;
    std::string ics;
    CalDate from;
    CalDate to;
    std::vector<std::string> expected;
};

TEST(EventExpansionTest, OccurrencesInTheLocalZone)
{
    // Every expectation below is a Berlin local time: 09:00Z in March, at UTC+1, shows as 10:00.
    const test::ScopedTimeZone berlin("Europe/Berlin");
    // Worked offsets: New York's 20:00 in July (UTC-4) is 00:00Z, so 02:00 the next day in Berlin
    // (UTC+2); the file's Office zone at +0300 puts 12:00 at 09:00Z, so 10:00 in January; an
    // all-day DTEND is not among the days, so 0305..0308 gives the 5th to the 7th. New York moves
    // its clocks on March 10 and Berlin on March 31, so for three weeks the meeting shows an hour
    // earlier.
    const std::vector<ExpansionCase> cases = {
        {"a time in UTC",
         Calendar(Event("DTSTART:20240305T090000Z\nDTEND:20240305T100000Z")),
         {2024, 3, 1},
         {2024, 3, 31},
         {"2024-03-05 10:00-11:00 Standup"}},
        {"a zone of the database, the next local day",
         Calendar(Event("DTSTART;TZID=America/New_York:20240710T200000\n"
                        "DTEND;TZID=America/New_York:20240710T210000")),
         {2024, 7, 1},
         {2024, 7, 31},
         {"2024-07-11 02:00-03:00 Standup"}},
        {"a Windows zone name without its VTIMEZONE",
         Calendar(Event("DTSTART;TZID=W. Europe Standard Time:20240705T090000\nDURATION:PT30M")),
         {2024, 7, 1},
         {2024, 7, 31},
         {"2024-07-05 09:00-09:30 Standup"}},
        {"the file's own VTIMEZONE under a made-up name",
         Calendar("BEGIN:VTIMEZONE\nTZID:Office\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                  "TZOFFSETFROM:+0300\nTZOFFSETTO:+0300\nEND:STANDARD\nEND:VTIMEZONE\n" +
                  Event("DTSTART;TZID=Office:20240105T120000\nDTEND;TZID=Office:20240105T130000")),
         {2024, 1, 1},
         {2024, 1, 31},
         {"2024-01-05 10:00-11:00 Standup"}},
        {"a day without an end",
         Calendar(Event("DTSTART;VALUE=DATE:20240305")),
         {2024, 3, 1},
         {2024, 3, 31},
         {"2024-03-05 all day Standup"}},
        {"several days, the end day not among them",
         Calendar(Event("DTSTART;VALUE=DATE:20240305\nDTEND;VALUE=DATE:20240308")),
         {2024, 3, 1},
         {2024, 3, 31},
         {"2024-03-05 all day Standup", "2024-03-06 all day Standup",
          "2024-03-07 all day Standup"}},
        {"a long holiday cut to the days asked for",
         Calendar(Event("DTSTART;VALUE=DATE:20240301\nDTEND;VALUE=DATE:20240401")),
         {2024, 3, 30},
         {2024, 4, 2},
         {"2024-03-30 all day Standup", "2024-03-31 all day Standup"}},
        {"a night across midnight",
         Calendar(Event("DTSTART:20240305T220000\nDTEND:20240306T020000")),
         {2024, 3, 1},
         {2024, 3, 31},
         {"2024-03-05 22:00-24:00 Standup", "2024-03-06 00:00-02:00 Standup"}},
        {"an evening that ends at midnight",
         Calendar(Event("DTSTART:20240305T200000\nDTEND:20240306T000000")),
         {2024, 3, 1},
         {2024, 3, 31},
         {"2024-03-05 20:00-24:00 Standup"}},
        {"a weekly rule with an excluded date",
         Calendar(Event("DTSTART;TZID=Europe/Berlin:20240304T090000\n"
                        "DTEND;TZID=Europe/Berlin:20240304T091500\n"
                        "RRULE:FREQ=WEEKLY;COUNT=4\n"
                        "EXDATE;TZID=Europe/Berlin:20240311T090000")),
         {2024, 3, 1},
         {2024, 4, 30},
         {"2024-03-04 09:00-09:15 Standup", "2024-03-18 09:00-09:15 Standup",
          "2024-03-25 09:00-09:15 Standup"}},
        {"an excluded day given as a date",
         Calendar(Event("DTSTART:20240304T090000Z\nDURATION:PT1H\nRRULE:FREQ=DAILY;COUNT=3\n"
                        "EXDATE;VALUE=DATE:20240305")),
         {2024, 3, 1},
         {2024, 3, 31},
         {"2024-03-04 10:00-11:00 Standup", "2024-03-06 10:00-11:00 Standup"}},
        {"an extra date beside the rule",
         Calendar(Event("DTSTART;VALUE=DATE:20240301\nRRULE:FREQ=MONTHLY;COUNT=2\n"
                        "RDATE;VALUE=DATE:20240315")),
         {2024, 3, 1},
         {2024, 4, 30},
         {"2024-03-01 all day Standup", "2024-03-15 all day Standup",
          "2024-04-01 all day Standup"}},
        {"a New York meeting across both changes to summer time",
         Calendar(Event("DTSTART;TZID=America/New_York:20240303T090000\n"
                        "DTEND;TZID=America/New_York:20240303T100000\n"
                        "RRULE:FREQ=WEEKLY;UNTIL=20240408T000000Z")),
         {2024, 3, 1},
         {2024, 4, 30},
         {"2024-03-03 15:00-16:00 Standup", "2024-03-10 14:00-15:00 Standup",
          "2024-03-17 14:00-15:00 Standup", "2024-03-24 14:00-15:00 Standup",
          "2024-03-31 15:00-16:00 Standup", "2024-04-07 15:00-16:00 Standup"}},
        {"an overridden occurrence moved and renamed, another one cancelled",
         Calendar(Event("DTSTART;TZID=Europe/Berlin:20240304T090000\nDURATION:PT1H\n"
                        "RRULE:FREQ=WEEKLY") +
                  "\nBEGIN:VEVENT\nUID:e1\nSUMMARY:Standup (moved)\n"
                  "RECURRENCE-ID;TZID=Europe/Berlin:20240311T090000\n"
                  "DTSTART;TZID=Europe/Berlin:20240312T140000\n"
                  "DTEND;TZID=Europe/Berlin:20240312T143000\nEND:VEVENT\n"
                  "BEGIN:VEVENT\nUID:e1\nSUMMARY:Standup\n"
                  "RECURRENCE-ID:20240318T080000Z\nDTSTART:20240318T080000Z\nSTATUS:CANCELLED\n"
                  "END:VEVENT"),
         {2024, 3, 4},
         {2024, 3, 25},
         {"2024-03-04 09:00-10:00 Standup", "2024-03-12 14:00-14:30 Standup (moved)",
          "2024-03-25 09:00-10:00 Standup"}},
        {"one occurrence alone, as an invitation to it comes",
         Calendar("BEGIN:VEVENT\nUID:e1\nSUMMARY:Review\n"
                  "RECURRENCE-ID:20240311T080000Z\nDTSTART:20240312T080000Z\n"
                  "DTEND:20240312T090000Z\nEND:VEVENT"),
         {2024, 3, 1},
         {2024, 3, 31},
         {"2024-03-12 09:00-10:00 Review"}},
        {"a rule from long ago, shown for three days",
         Calendar(Event("DTSTART;VALUE=DATE:19900101\nRRULE:FREQ=DAILY")),
         {2024, 2, 28},
         {2024, 3, 1},
         {"2024-02-28 all day Standup", "2024-02-29 all day Standup",
          "2024-03-01 all day Standup"}},
        {"alarms: the earliest one, before the start or the end",
         Calendar(Event("DTSTART:20240305T090000Z\nDTEND:20240305T100000Z\n"
                        "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT15M\nEND:VALARM\n"
                        "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER;RELATED=END:-PT90M\nEND:VALARM")),
         {2024, 3, 5},
         {2024, 3, 5},
         {"2024-03-05 10:00-11:00 Standup alarm 30"}},
        {"a cancelled event",
         Calendar(Event("DTSTART:20240305T090000Z\nSTATUS:CANCELLED")),
         {2024, 3, 1},
         {2024, 3, 31},
         {}},
        {"days outside the ones asked for",
         Calendar(Event("DTSTART:20240305T090000Z\nRRULE:FREQ=DAILY;COUNT=2")),
         {2024, 3, 7},
         {2024, 3, 31},
         {}},
    };
    // EXPECT lets the remaining cases run after one fails, and the what text names the failing
    // case.
    for (const ExpansionCase& c : cases)
        EXPECT_EQ(Expand(c.ics, c.from, c.to), c.expected) << c.what;
}

TEST(EventExpansionTest, TextsWithoutAnEventAreNotValid)
{
    // Empty text, text that is no calendar, a calendar with only a VTODO, and an event without
    // DTSTART must each be refused.
    for (const std::string& ics : {std::string(), std::string("not a calendar"),
                                   Calendar("BEGIN:VTODO\nUID:t1\nSUMMARY:Buy milk\nEND:VTODO"),
                                   Calendar(Event("DESCRIPTION:no start"))}) {
        EXPECT_FALSE(EventExpansion(ics).Valid()) << ics;
        // An invalid expansion yields no occurrence even when asked for a whole century.
        EXPECT_TRUE(EventExpansion(ics).Between(CalDate(2000, 1, 1), CalDate(2100, 1, 1)).empty());
    }
}

TEST(EventExpansionTest, TheDaysTouchedEndWithTheLastOccurrence)
{
    const test::ScopedTimeZone berlin("Europe/Berlin");
    // Renders the span as first..last; an open-ended span has no last day, so its text ends in
    // "..".
    const auto span = [](const std::string& lines) {
        const EventExpansion::Span s = EventExpansion(Calendar(Event(lines))).DaysTouched();
        return DayText(s.first) + ".." + (s.last ? DayText(*s.last) : "");
    };
    // The expected spans reach two days past the occurrences on each side. Here 23:00Z to 01:00Z
    // is 00:00 to 02:00 on March 6 in Berlin, and the span runs from 03-04 to 03-08.
    EXPECT_EQ(span("DTSTART:20240305T230000Z\nDTEND:20240306T010000Z"), "2024-03-04..2024-03-08");
    // Three weekly occurrences fall on the 5th, the 12th and the 19th, so the span with its margin
    // is 03-03..03-21.
    EXPECT_EQ(span("DTSTART;VALUE=DATE:20240305\nRRULE:FREQ=WEEKLY;COUNT=3"),
              "2024-03-03..2024-03-21");
    // A yearly rule without COUNT or UNTIL has no last day, so s.last is empty.
    EXPECT_EQ(span("DTSTART;VALUE=DATE:20240305\nRRULE:FREQ=YEARLY"), "2024-03-03..");
    // An occurrence moved before the series' start widens the span.
    const std::string moved =
        Calendar(Event("DTSTART;VALUE=DATE:20240305\nRRULE:FREQ=DAILY;COUNT=2") +
                 "\nBEGIN:VEVENT\nUID:e1\nRECURRENCE-ID;VALUE=DATE:20240306\n"
                 "DTSTART;VALUE=DATE:20240220\nEND:VEVENT");
    // The override moves the March 6 occurrence to February 20. The span starts two days before
    // the moved day, at 02-18, and ends two days after the remaining March 5, at 03-07.
    const EventExpansion::Span s = EventExpansion(moved).DaysTouched();
    EXPECT_EQ(DayText(s.first) + ".." + DayText(s.last.value()), "2024-02-18..2024-03-07");
}

class EventOccurrencesTest : public ::testing::Test {
protected:
    // Each test gets a fresh database in its sandbox. The ASSERT in SetUp stops the test when the
    // file cannot be opened.
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_TRUE(m_database.Open(m_path));
    }

    // The address is built from the name, so each name gives its own row. The row returned is the
    // one Put and SetShown take the calendar's id from.
    CalendarRow Add(const std::string& name, std::uint32_t rgb, bool shown, bool readOnly)
    {
        CalendarRow row;
        row.address = "https://dav.example/" + name + "/";
        row.displayName = name;
        row.rgb = rgb;
        row.shown = shown;
        row.readOnly = readOnly;
        EXPECT_TRUE(m_calendars.Upsert(row));
        return row;
    }

    // The summary equals the UID, so the expected lines name each event by its UID. deletedHere
    // stores the event marked as deleted locally, and empty lines give an event without DTSTART.
    void Put(const CalendarRow& calendar, const std::string& uid, const std::string& lines,
             bool deletedHere = false)
    {
        StoredEvent event;
        event.calendarId = calendar.id;
        event.uid = uid;
        event.ics = Calendar("BEGIN:VEVENT\nUID:" + uid + "\nSUMMARY:" + uid + "\n" + lines +
                             "\nEND:VEVENT");
        event.deletedHere = deletedHere;
        ASSERT_TRUE(m_events.Put(event));
    }

    // Each occurrence as in the expansion tests, followed by its calendar's name, its colour as
    // six hex digits and a read-only mark.
    std::vector<std::string> Shown(const CalDate& from, const CalDate& to)
    {
        std::vector<std::string> found;
        for (const EventOccurrence& o : OccurrencesBetween(m_events, m_calendars, from, to))
            found.push_back(Describe(o) + Format(" %s #%06X%s", o.calendarName.c_str(), o.rgb,
                                                 o.readOnly ? " read-only" : ""));
        return found;
    }

    // Members are built in declaration order: the zone first, the sandbox before SetUp picks the
    // database path, and the database before the two stores constructed from it.
    test::ScopedTimeZone m_zone{"Europe/Berlin"};
    test::SandboxFolders m_sandbox;
    std::string m_path;
    Database m_database;
    DbCalendars m_calendars{m_database};
    DbEvents m_events{m_database};
};

TEST_F(EventOccurrencesTest, ShownCalendarsInDayAndTimeOrder)
{
    const CalendarRow work = Add("Work", 0x3366CC, true, false);
    const CalendarRow holidays = Add("Holidays", 0xCC3333, true, true);
    const CalendarRow hidden = Add("Hidden", 0x00AA00, false, false);
    Put(work, "late", "DTSTART:20240305T150000Z\nDURATION:PT1H");
    Put(work, "early", "DTSTART:20240305T070000Z\nDURATION:PT1H");
    // Stored with deletedHere set, and absent from every expected list.
    Put(work, "gone", "DTSTART:20240305T080000Z\nDURATION:PT1H", true);
    // An event without DTSTART; it has nothing to expand and shows nowhere.
    Put(work, "task", "");
    Put(holidays, "Carnival", "DTSTART;VALUE=DATE:20240305");
    Put(hidden, "secret", "DTSTART:20240305T100000Z");
    // A year outside March; the raw query below shows which days were recorded for it.
    Put(work, "next year", "DTSTART:20250305T100000Z");

    // The all-day event comes first, then the events by start time: 07:00Z and 15:00Z are 08:00
    // and 16:00 at Berlin's winter offset.
    const std::vector<std::string> expected = {
        "2024-03-05 all day Carnival Holidays #CC3333 read-only",
        "2024-03-05 08:00-09:00 early Work #3366CC",
        "2024-03-05 16:00-17:00 late Work #3366CC",
    };
    EXPECT_EQ(Shown(CalDate(2024, 3, 1), CalDate(2024, 3, 31)), expected);
    // The second time the days are known and only the events that touch March are read.
    test::RawDb raw(m_path);
    // The recorded range is the event's day, 2025-03-05, widened by two days on each side, the
    // same margin DaysTouched keeps.
    EXPECT_EQ(raw.Text("SELECT _first || '..' || ifnull(_last, '') FROM Events WHERE _uid = "
                       "'next year'"),
              "20250303..20250307");
    EXPECT_EQ(Shown(CalDate(2024, 3, 1), CalDate(2024, 3, 31)), expected);
    // Of the five events put in Work, Touching returns two for March.
    EXPECT_EQ(m_events.Touching(work.id, CalDate(2024, 3, 1), CalDate(2024, 3, 31))->size(), 2u);

    ASSERT_TRUE(m_calendars.SetShown(hidden.id, true));
    // Once the hidden calendar is shown, its event at 10:00Z (11:00 local) joins the three others
    // on March 5, making four.
    EXPECT_EQ(Shown(CalDate(2024, 3, 5), CalDate(2024, 3, 5)).size(), 4u);
}

} // namespace
} // namespace daybrook
