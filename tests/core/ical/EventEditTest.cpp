// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/EventEdit.h"

#include "ical/EventExpansion.h"
#include "ical/IcalZone.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace daybrook {
namespace {

// Turns each \n into \r\n, the line end iCalendar text uses. A text that already holds \r\n would
// come out with \r\r\n.
std::string Crlf(const std::string& lines)
{
    std::string ics;
    for (const char c : lines)
        ics += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return ics;
}

// The text's unfolded lines as libical writes them, without those every edit renews.
std::vector<std::string> Lines(const std::string& text)
{
    std::string ics;
    {
        // Parsing and writing again with libical puts both texts into libical's written form
        // before comparing. The written string is returned for the caller to release, hence free.
        IcalComponentPtr root(icalparser_parse_string(text.c_str()));
        char* written = icalcomponent_as_ical_string_r(root.get());
        ics = written;
        free(written);
    }
    std::string unfolded;
    for (std::size_t i = 0; i < ics.size(); ++i) {
        // A CRLF followed by a space is a folded line. i += 2 plus the loop's ++i skips all three
        // characters, so "SUMMARY:Te\r\n am" joins into "SUMMARY:Team".
        if (ics.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        unfolded += ics[i];
    }
    std::vector<std::string> lines;
    std::istringstream in(unfolded);
    for (std::string line; std::getline(in, line);) {
        // getline splits on \n only, so the \r left at each line's end is removed here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // rfind with position 0 tests for a prefix. DTSTAMP and LAST-MODIFIED lines are dropped
        // because an edit may renew them.
        if (line.rfind("DTSTAMP", 0) != 0 && line.rfind("LAST-MODIFIED", 0) != 0)
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Without(std::vector<std::string> lines, const std::string& line)
{
    // std::erase removes every line equal to the given one, not just the first.
    std::erase(lines, line);
    return lines;
}

std::string FirstOccurrence(const std::string& ics)
{
    // Only occurrences within 2024 are expanded. The first one found gives the text, with minutes
    // split into hours, so 540 becomes 09:00.
    const std::vector<EventOccurrence> found =
        EventExpansion(ics).Between(CalDate(2024, 1, 1), CalDate(2024, 12, 31));
    if (found.empty())
        return "none";
    const EventOccurrence& o = found.front();
    return Format("%04d-%02d-%02d %02d:%02d-%02d:%02d %s", o.day.Year(), o.day.Month(), o.day.Day(),
                  o.startMinute / 60, o.startMinute % 60, o.endMinute / 60, o.endMinute % 60,
                  o.summary.c_str());
}

// A weekly meeting with an excluded date, an occurrence moved from 11 to 12 March, attendees,
// categories and a non-standard property. An edit has to carry all of these through untouched.
const std::string kWeekly = Crlf("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Phone//EN\n"
                                 "BEGIN:VEVENT\nUID:weekly-1\nDTSTAMP:20240101T000000Z\n"
                                 "SUMMARY:Team meeting\nDESCRIPTION:Room 4\n"
                                 "DTSTART;TZID=Europe/Berlin:20240304T090000\n"
                                 "DTEND;TZID=Europe/Berlin:20240304T100000\n"
                                 "RRULE:FREQ=WEEKLY;BYDAY=MO\nEXDATE;TZID=Europe/Berlin:"
                                 "20240318T090000\nORGANIZER:mailto:ann@example.org\n"
                                 "ATTENDEE;CN=Bob:mailto:bob@example.org\n"
                                 "ATTENDEE;CN=Cy:mailto:cy@example.org\nCATEGORIES:Work,Team\n"
                                 "X-PHONE-COLOR:teal\nSEQUENCE:2\nEND:VEVENT\n"
                                 "BEGIN:VEVENT\nUID:weekly-1\nDTSTAMP:20240101T000000Z\n"
                                 "RECURRENCE-ID;TZID=Europe/Berlin:20240311T090000\n"
                                 "SUMMARY:Team meeting (moved)\n"
                                 "DTSTART;TZID=Europe/Berlin:20240312T140000\n"
                                 "DTEND;TZID=Europe/Berlin:20240312T150000\nEND:VEVENT\n"
                                 "END:VCALENDAR\n");

TEST(EventEditTest, ARepeatingEventKeepsEveryLineButTheOneEdited)
{
    const test::ScopedTimeZone berlin("Europe/Berlin");
    // At 12:00 Berlin time in June (UTC+2) the renewed stamp is 20240601T100000Z, as checked
    // below.
    const test::FixedClock clock(2024, 6, 1, 12, 0);
    const std::optional<EventFields> before = EventEdit::Read(kWeekly);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->repeats);
    EXPECT_EQ(before->summary, "Team meeting");
    EXPECT_EQ(before->description, "Room 4");
    EXPECT_EQ(before->day, CalDate(2024, 3, 4));
    EXPECT_EQ(before->startMinute, 9 * 60);
    EXPECT_EQ(before->endMinute, 10 * 60);

    EventFields after = *before;
    after.summary = "Team sync";
    // The expansion below still shows 09:00-10:00, so for a repeating event only the summary
    // change reaches the text.
    after.startMinute = 11 * 60; // a repeating event's times are not changed here
    const std::string edited = EventEdit::Apply(kWeekly, *before, after);
    // Each side drops only its own summary line. Everything else, the override and EXDATE
    // included, must be identical.
    EXPECT_EQ(Without(Lines(edited), "SUMMARY:Team sync"),
              Without(Lines(kWeekly), "SUMMARY:Team meeting"))
        << edited;
    // Every event keeps its stamp, the edited one a new one.
    EXPECT_NE(edited.find("DTSTAMP:20240601T100000Z"), std::string::npos);
    EXPECT_NE(edited.find("DTSTAMP:20240101T000000Z"), std::string::npos);
    EXPECT_EQ(FirstOccurrence(edited), "2024-03-04 09:00-10:00 Team sync");

    // Nothing changed: nothing but the renewed stamps differs.
    EXPECT_EQ(Lines(EventEdit::Apply(kWeekly, *before, *before)), Lines(kWeekly));
}

TEST(EventEditTest, AMovedEventIsWrittenInTheLocalZoneAndKeepsItsKindOfEnd)
{
    const test::ScopedTimeZone berlin("Europe/Berlin");
    const test::FixedClock clock(2024, 6, 1, 12, 0);
    const std::string single =
        Crlf("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Phone//EN\nBEGIN:VEVENT\nUID:call-1\n"
             "DTSTAMP:20240101T000000Z\nSUMMARY:Call Sam\nDTSTART;TZID=America/New_York:"
             "20240710T090000\nDURATION:PT30M\nATTENDEE:mailto:sam@example.org\nEND:VEVENT\n"
             "END:VCALENDAR\n");
    const std::optional<EventFields> before = EventEdit::Read(single);
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->repeats);
    // 09:00 in New York in July (UTC-4) is 15:00 in Berlin (UTC+2), and the 30-minute duration
    // ends at 15:30.
    EXPECT_EQ(FirstOccurrence(single), "2024-07-10 15:00-15:30 Call Sam");

    // Only the end: the length changes, the start stays in its own zone.
    EventFields longer = *before;
    longer.endMinute = 16 * 60;
    // Only endMinute differs, so DTSTART keeps its New York zone and DURATION grows to PT1H; no
    // DTEND is added.
    const std::string lengthened = EventEdit::Apply(single, *before, longer);
    EXPECT_EQ(FirstOccurrence(lengthened), "2024-07-10 15:00-16:00 Call Sam");
    EXPECT_NE(lengthened.find("DTSTART;TZID=America/New_York:20240710T090000"), std::string::npos);
    EXPECT_NE(lengthened.find("DURATION:PT1H"), std::string::npos) << lengthened;
    EXPECT_EQ(lengthened.find("DTEND"), std::string::npos);

    // Another day and time: written in the local zone, with its definition.
    EventFields moved = *before;
    moved.day = CalDate(2024, 7, 12);
    moved.startMinute = 8 * 60;
    moved.endMinute = 8 * 60 + 45;
    // A new day and start are written in the local Berlin zone with a VTIMEZONE block defining it.
    // The attendee line survives the edit.
    const std::string rescheduled = EventEdit::Apply(single, *before, moved);
    EXPECT_EQ(FirstOccurrence(rescheduled), "2024-07-12 08:00-08:45 Call Sam");
    EXPECT_NE(rescheduled.find("DTSTART;TZID=Europe/Berlin:20240712T080000"), std::string::npos)
        << rescheduled;
    EXPECT_NE(rescheduled.find("BEGIN:VTIMEZONE"), std::string::npos);
    EXPECT_NE(rescheduled.find("ATTENDEE:mailto:sam@example.org"), std::string::npos);
}

TEST(EventEditTest, AnAllDayEventMovesWithItsDays)
{
    const test::ScopedTimeZone berlin("Europe/Berlin");
    const test::FixedClock clock(2024, 6, 1, 12, 0);
    const std::string trip = Crlf("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Phone//EN\n"
                                  "BEGIN:VEVENT\nUID:trip-1\nSUMMARY:Trip\n"
                                  "DTSTART;VALUE=DATE:20240305\nDTEND;VALUE=DATE:20240308\n"
                                  "END:VEVENT\nEND:VCALENDAR\n");
    const std::optional<EventFields> before = EventEdit::Read(trip);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->allDay);
    // DTEND is exclusive: 5 to 8 March covers the 5th, 6th and 7th, two days beyond the first.
    EXPECT_EQ(before->extraDays, 2);
    EventFields after = *before;
    after.day = CalDate(2024, 4, 1);
    // Only the day moves and extraDays stays 2, so the trip covers 1 to 3 April, three
    // occurrences.
    const std::string moved = EventEdit::Apply(trip, *before, after);
    const std::vector<EventOccurrence> days =
        EventExpansion(moved).Between(CalDate(2024, 1, 1), CalDate(2024, 12, 31));
    ASSERT_EQ(days.size(), 3u) << moved;
    EXPECT_EQ(days.front().day, CalDate(2024, 4, 1));
    EXPECT_EQ(days.back().day, CalDate(2024, 4, 3));

    // A calendar holding only a VTODO and no VEVENT yields no fields.
    EXPECT_FALSE(EventEdit::Read(Crlf("BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:t\nEND:VTODO\n"
                                      "END:VCALENDAR\n")));
}

} // namespace
} // namespace daybrook
