// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// An item from elsewhere edited here: what the edit changed replaces the kept text's
// properties, and nothing else does.
#include "ical/IcalMerge.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

std::string Calendar(const std::string& zone, const std::string& body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n" + zone + "BEGIN:VEVENT\r\nUID:u\r\n" +
           body + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

const std::string kZone = "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\n"
                          "DTSTART:19701025T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
                          "END:STANDARD\r\nEND:VTIMEZONE\r\n";

// Daybrook's own text for the item at a start, with or without its alarm.
std::string Daybrook(const std::string& start, bool alarm, const std::string& stamp)
{
    return Calendar(kZone, "DTSTART;TZID=Europe/Berlin:" + start +
                               "\r\nDURATION:PT1M\r\nSUMMARY:Call\r\nDTSTAMP:" + stamp + "\r\n" +
                               (alarm ? "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\n"
                                        "END:VALARM\r\n"
                                      : ""));
}

bool Has(const std::string& text, const std::string& line)
{
    return text.find(line + "\r\n") != std::string::npos;
}

TEST(IcalMergeTest, OnlyWhatTheEditChangedIsReplaced)
{
    // Kept: written in UTC, with attendees and an alarm of its own, at its third version.
    const std::string kept = Calendar(
        "", "DTSTART:20261210T080000Z\r\nDTEND:20261210T090000Z\r\nSUMMARY:Call\r\nSEQUENCE:3\r\n"
            "ATTENDEE:mailto:bo@example.org\r\nDTSTAMP:20261101T000000Z\r\n"
            "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n");
    const std::string before = Daybrook("20261210T090000", true, "20261201T000000Z");

    // Nothing changed: the kept text, with a new stamp.
    std::string merged =
        IcalMerge::Apply(kept, before, Daybrook("20261210T090000", true, "20261202T000000Z"));
    EXPECT_TRUE(Has(merged, "DTSTART:20261210T080000Z")) << merged;
    EXPECT_TRUE(Has(merged, "DTEND:20261210T090000Z")) << merged;
    EXPECT_TRUE(Has(merged, "SEQUENCE:3")) << merged;
    EXPECT_TRUE(Has(merged, "TRIGGER:-PT5M")) << merged;
    EXPECT_TRUE(Has(merged, "DTSTAMP:20261202T000000Z")) << merged;
    EXPECT_FALSE(Has(merged, "DURATION:PT1M")) << merged;

    // Moved an hour and made silent: the start with its zone, a new version, no alarm, the
    // same length (an end left behind would come before the start); the attendee stays.
    merged = IcalMerge::Apply(kept, before, Daybrook("20261210T110000", false, "20261202T000000Z"));
    EXPECT_TRUE(Has(merged, "DTSTART;TZID=Europe/Berlin:20261210T110000")) << merged;
    EXPECT_TRUE(Has(merged, "TZID:Europe/Berlin")) << merged;
    EXPECT_TRUE(Has(merged, "SEQUENCE:4")) << merged;
    EXPECT_EQ(merged.find("VALARM"), std::string::npos) << merged;
    EXPECT_TRUE(Has(merged, "ATTENDEE:mailto:bo@example.org")) << merged;
    EXPECT_EQ(merged.find("DTEND"), std::string::npos) << merged;
    EXPECT_TRUE(Has(merged, "DURATION:PT1H")) << merged;

    // A kept text that cannot be read, or of another kind: Daybrook's own text goes.
    const std::string after = Daybrook("20261210T100000", true, "20261202T000000Z");
    EXPECT_EQ(IcalMerge::Apply("garbage", before, after), after);
    const std::string todo =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:u\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    EXPECT_EQ(IcalMerge::Apply(todo, before, after), after);
}

} // namespace
} // namespace daybrook
