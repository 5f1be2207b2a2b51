// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderDateField.h"

#include "core/ical/IcalReportDump.h"
#include "ical/IcalImport.h"
#include "reminders/QuickSet.h"
#include "reminders/ReminderEntry.h"
#include "reminders/ReminderForm.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace daybrook {
namespace {

// Each kind is encoded from the same fully filled parts, the text is checked exactly, and it is
// then fed back through ReminderEntry::Decode to confirm the parts survive the round trip.
TEST(ReminderDateFieldTest, EachKindKeepsOnlyItsPartsAndDecodesBack)
{
    // Every part filled in: each kind must drop the ones it does not use.
    const ReminderDateParts parts{2007, 12, 25, 42};
    // Once stores MMDDYYYY, Weekly stores the mask as plain decimal, Monthly keeps only the day,
    // Yearly keeps month and day, and Daily stores all zeros; the last four columns are what
    // Decode returns for that text.
    const struct {
        RecurKind kind;
        const char* text;
        int month, day, year, weekdays; // as ReminderEntry::Decode reads the text back
    } cases[] = {
        {RecurKind::Once, "12252007", 12, 25, 2007, 0},
        {RecurKind::Daily, "00000000", 0, 0, 0, 0},
        {RecurKind::Weekly, "42", 0, 0, 0, 42},
        {RecurKind::Monthly, "00250000", 0, 25, 0, 0},
        {RecurKind::Yearly, "12250000", 12, 25, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const std::string text = ReminderDateField(c.kind, parts);
        EXPECT_EQ(text, c.text);

        ReminderRecord record;
        // Decode reads the date by the stored kind, so recur must match the kind the text was
        // built for; time is set to a valid "0900" so that only the date decides the result.
        record.recur = static_cast<std::uint8_t>(c.kind);
        record.date = text;
        record.time = "0900";
        ReminderEntry entry;
        ASSERT_TRUE(ReminderEntry::Decode(record, entry));
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.month, c.month);
        EXPECT_EQ(entry.day, c.day);
        EXPECT_EQ(entry.year, c.year);
        EXPECT_EQ(entry.weekdays, c.weekdays);
    }
    // Single-digit parts keep their leading zeros.
    EXPECT_EQ(ReminderDateField(RecurKind::Once, {2026, 3, 7}), "03072026");
    // The Weekly text is the mask in decimal with no padding, unlike the eight-character date
    // forms.
    EXPECT_EQ(ReminderDateField(RecurKind::Weekly, {.weekdays = 1}), "1");
}

// The editor, Quick Set and the iCalendar import store the same date for the same reminder.
TEST(ReminderDateFieldTest, EveryWriterStoresTheSameDate)
{
    test::FixedClock clock(2026, 12, 1, 8, 0);
    // Friday 25 December 2026, 09:00: weekday mask 32.
    const ReminderDateParts christmas{2026, 12, 25, 32};
    // Each key is used as the event's UID and SUMMARY and, upper-cased, as its RRULE FREQ value,
    // so an imported reminder is matched back to its kind through its UID.
    const std::map<std::string, RecurKind> kinds = {{"once", RecurKind::Once},
                                                    {"daily", RecurKind::Daily},
                                                    {"weekly", RecurKind::Weekly},
                                                    {"monthly", RecurKind::Monthly},
                                                    {"yearly", RecurKind::Yearly}};

    // iCalendar lines end in CRLF.
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Daybrook tests//EN\r\n";
    for (const auto& [uid, kind] : kinds) {
        text +=
            "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTART:20261225T090000\r\nSUMMARY:" + uid + "\r\n";
        // A one-time event gets no RRULE; every other key becomes its FREQ, for example "weekly"
        // gives FREQ=WEEKLY.
        if (kind != RecurKind::Once) {
            std::string freq = uid;
            // The cast to unsigned char keeps a negative char from reaching toupper, which would
            // be undefined behaviour.
            for (char& c : freq)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            text += "RRULE:FREQ=" + freq + "\r\n";
        }
        text += "END:VEVENT\r\n";
    }
    text += "END:VCALENDAR\r\n";
    IcalReport report;
    const IcalImport::Items items = IcalImport::Parse(text, "", report);
    ASSERT_TRUE(report.ok) << test::Describe(report);
    // One reminder is needed per VEVENT so that the loop below covers all five kinds.
    ASSERT_EQ(items.reminders.size(), kinds.size()) << test::Describe(report);

    // The form is filled once with the same date in all of its fields: day 25, monthIndex 11
    // (zero-based, so December) and weekdays 32. Only kind changes in the loop.
    ReminderForm form;
    form.date = CalDate(2026, 12, 25);
    form.weekdays = christmas.weekdays;
    form.day = 25;
    form.monthIndex = 11;
    for (const auto& [uid, component, record] : items.reminders) {
        SCOPED_TRACE(uid);
        const RecurKind kind = kinds.at(uid);
        form.kind = kind;
        // The import, the shared encoder and the editor form must agree byte for byte on the date
        // text for each kind.
        EXPECT_EQ(record.date, ReminderDateField(kind, christmas));
        EXPECT_EQ(form.ToRecord().date, record.date);
    }
    // Quick Set only writes one-time reminders, so it is compared against the Once encoding alone.
    EXPECT_EQ(QuickSet::Record(CalDateTime(2026, 12, 25, 9, 0), "x", "").date,
              ReminderDateField(RecurKind::Once, christmas));
}

} // namespace
} // namespace daybrook
