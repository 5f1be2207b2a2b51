// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The import's and export's report in words: whole sentences made from what core reports, in
// English as the report always read, and in German.
#include "gui/ical/IcalReportText.h"

#include "gui/GuiFixture.h"
#include "ical/IcalReport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A report with one line of most kinds, as an import of a mixed file makes it.
IcalReport MixedReport()
{
    // The counts are chosen so that every summary sentence appears. The 5 items in the file split
    // into 2 taken, 2 taken in part and 1 not taken, with 0 imported before.
    IcalReport report;
    report.reminders = 12;
    report.notes = 1;
    // itemsInFile is given directly rather than summed, and the text prints it as it stands.
    report.itemsInFile = 5;
    report.itemsTaken = 2;
    report.itemsTakenInPart = 2;
    report.itemsNotTaken = 1;
    report.passedOccurrences = 1;
    // The single problem is listed under "Not taken (1)"; the two remarks are listed under "Taken
    // with changes (2)".
    report.problems = {
        IcalRemark::Of(IcalRemarkKind::OneTimePassed, "Early call").When("2026-12-01 06:00")};
    // An empty summary, as in the AlarmNotKept remark, is rendered as "(no summary)" in English
    // and "(ohne Titel)" in German.
    report.remarks = {IcalRemark::Of(IcalRemarkKind::TakenOneByOne, "Book club")
                          .When("2027-12-01")
                          .Rule("RRULE:FREQ=MONTHLY;BYDAY=2TU")
                          .Reason(IcalRuleLimit::MonthlyOnDayOfMonth)
                          .Count(12),
                      IcalRemark::Of(IcalRemarkKind::AlarmNotKept, "")};
    return report;
}

TEST(IcalReportTextTest, EachKindOfLineIsOneWholeSentence)
{
    // Each case pairs one remark, built through the chained setters, with the single English
    // sentence Remark must produce for it.
    struct Case {
        IcalRemark remark;
        const char* english;
    };
    const std::vector<Case> cases = {
        {IcalRemark::Of(IcalRemarkKind::TakenOneByOne, "Elections")
             .When("2027-12-01")
             .Rule("RRULE:FREQ=YEARLY;INTERVAL=2")
             .Reason(IcalRuleLimit::Interval)
             .Count(1)
             .AllDay(true),
         "Event \"Elections\": RRULE:FREQ=YEARLY;INTERVAL=2 — Daybrook's repeats have no "
         "interval: 1 dated occurrence taken until 2027-12-01; import again to extend"},
        {IcalRemark::Of(IcalRemarkKind::TooManyOccurrences, "Course")
             .When("2029-01-05")
             .Rule("RRULE:FREQ=DAILY;COUNT=5000")
             .Count(1000),
         "Event \"Course\": RRULE:FREQ=DAILY;COUNT=5000 — too many occurrences: 1000 one-time "
         "reminders taken until 2029-01-05; import again to extend"},
        {IcalRemark::Of(IcalRemarkKind::AllOccurrencesPassed, "Old course")
             .Rule("RRULE:FREQ=WEEKLY;UNTIL=20260301T000000Z")
             .Count(8),
         "Event \"Old course\": RRULE:FREQ=WEEKLY;UNTIL=20260301T000000Z — all its 8 "
         "occurrences have passed"},
        {IcalRemark::Of(IcalRemarkKind::NoDayAhead, "Leap")
             .Rule("RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30")
             .Reason(IcalRuleLimit::YearlyCountedFromStart),
         "Event \"Leap\": RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30 — Daybrook's yearly "
         "reminders repeat on a date counted from the start, and it falls on no day in the next "
         "twelve months"},
        {IcalRemark::Of(IcalRemarkKind::OccurrenceNotApplied, "Yoga")
             .When("2026-12-08 17:00")
             .Cancelled(true),
         "Event \"Yoga\" — the occurrence of 2026-12-08 17:00 is cancelled in the file, but "
         "Daybrook keeps the repeat as it is"},
        {IcalRemark::Of(IcalRemarkKind::JournalWithoutText, ""),
         "Journal (no summary) — it has no text"},
        // What the user typed is named as typed, a "%2" in it too.
        {IcalRemark::Of(IcalRemarkKind::ReminderNotWritten, "50%2 off")
             .Limit(IcalWriteLimit::NoWeekday),
         "Reminder \"50%2 off\" — it repeats on no weekday"},
    };
    // Remark renders one line on its own, without the two-space indent that Text puts in front of
    // each listed remark.
    for (const Case& c : cases)
        EXPECT_EQ(IcalReportText::Remark(c.remark).toStdString(), c.english);
}

TEST(IcalReportTextTest, TheWholeReportReadsInEnglishAndInGerman)
{
    const IcalReport report = MixedReport();
    // With true, the report opens with "Imported:". The count lines follow, then the two sections,
    // each headed by its count and preceded by an empty line.
    EXPECT_EQ(IcalReportText::Text(report, true).toStdString(),
              "Imported: 12 reminders, 1 note, 0 todo items, 0 special events.\n"
              "The file holds 5 items: 2 taken, 2 taken in part, 1 not taken, 0 already "
              "imported before and left alone.\n"
              "1 occurrence of repeating events had already passed and were not stored.\n"
              "\nNot taken (1):\n"
              "  Event \"Early call\" — 2026-12-01 06:00 has passed; Daybrook's one-time "
              "reminders are for times to come\n"
              "\nTaken with changes (2):\n"
              "  Event \"Book club\": RRULE:FREQ=MONTHLY;BYDAY=2TU — Daybrook's monthly "
              "reminders repeat on a day of the month: 12 one-time reminders taken until "
              "2027-12-01; import again to extend\n"
              "  Event (no summary) — its alarm is not kept: special events have no alarm\n");
    // Fail turns the report into a refusal. FileTooLarge with 50 and 20 becomes the one sentence
    // "50 MB; at most 20 MB", and no counts or sections are printed.
    IcalReport refused;
    refused.Fail(IcalFailure::FileTooLarge, {}, 50, 20);
    EXPECT_EQ(IcalReportText::Text(refused, true).toStdString(),
              "Nothing was imported: the file is too large for a calendar (50 MB; at most 20 "
              "MB).\n");

    // InGerman installs a German translation for as long as it exists. The same report objects
    // then come out in German, which shows the text is produced at each call, not kept from an
    // earlier one.
    const test::InGerman german;
    ASSERT_TRUE(german.Installed());
    EXPECT_EQ(IcalReportText::Text(report, true).toStdString(),
              "Importiert: 12 Erinnerungen, 1 Notiz, 0 Aufgaben, 0 Sondertermine.\n"
              "Die Datei enthält 5 Einträge: 2 übernommen, 2 teilweise übernommen, 1 nicht "
              "übernommen, 0 schon früher importiert und unverändert gelassen.\n"
              "1 Vorkommen wiederkehrender Termine war schon vorbei und wurde nicht "
              "gespeichert.\n"
              "\nNicht übernommen (1):\n"
              "  Termin „Early call“ — 2026-12-01 06:00 ist vorbei; einmalige Erinnerungen "
              "gelten nur für die Zukunft\n"
              "\nMit Änderungen übernommen (2):\n"
              "  Termin „Book club“: RRULE:FREQ=MONTHLY;BYDAY=2TU — monatliche Erinnerungen "
              "wiederholen sich an einem Tag des Monats: 12 einmalige Erinnerungen bis "
              "2027-12-01 übernommen; zum Verlängern erneut importieren\n"
              "  Termin (ohne Titel) — der Alarm entfällt: Sondertermine haben keinen Alarm\n");
    EXPECT_EQ(IcalReportText::Text(refused, true).toStdString(),
              "Nichts wurde importiert: die Datei ist zu groß für einen Kalender (50 MB; "
              "höchstens 20 MB).\n");
    // A Count of 1 with AllOccurrencesPassed reads "sein einziges Vorkommen" (its only occurrence)
    // instead of a number.
    EXPECT_EQ(
        IcalReportText::Remark(
            IcalRemark::Of(IcalRemarkKind::AllOccurrencesPassed, "Kurs").Rule("RDATE").Count(1))
            .toStdString(),
        "Termin „Kurs“: RDATE — sein einziges Vorkommen ist vorbei");
}

} // namespace
} // namespace daybrook
