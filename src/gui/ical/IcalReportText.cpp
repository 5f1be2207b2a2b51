// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/ical/IcalReportText.h"

#include "ical/IcalReport.h"

#include <QLocale>

namespace daybrook {

namespace {

// A text with a count, marked for the translators with its English singular as the comment.
struct Plural {
    // The plural source text with %n, which is also the English plural.
    const char* text;
    // The English singular. It is passed to translate() as the disambiguation, so a translation is
    // keyed on both strings.
    const char* one;
};

// The translation for n; without one, the English singular for 1 and the plural otherwise.
QString Counted(const Plural& plural, int n)
{
    // When n is passed, translate() puts n in place of %n, in a translation or, when there is
    // none, in the source text itself.
    const QString translated =
        QCoreApplication::translate("IcalReportText", plural.text, plural.one, n);
    const QString number = QString::number(n);
    // A result equal to the source with the number filled in is taken to mean there is no
    // translation. For example, kNotes with n=1 gives "1 notes" and falls through to the singular,
    // "1 note"; with n=3 it gives "3 notes" from either branch.
    if (translated != QString::fromUtf8(plural.text).replace(QLatin1String("%n"), number))
        return translated;
    return QString::fromUtf8(n == 1 ? plural.one : plural.text)
        .replace(QLatin1String("%n"), number);
}

// QT_TRANSLATE_N_NOOP3 only marks the two strings for the translation tools and yields them as a
// braced pair, which initialises the Plural's text and one.
constexpr Plural kReminders = QT_TRANSLATE_N_NOOP3("IcalReportText", "%n reminders", "%n reminder");
constexpr Plural kNotes = QT_TRANSLATE_N_NOOP3("IcalReportText", "%n notes", "%n note");
constexpr Plural kTodos = QT_TRANSLATE_N_NOOP3("IcalReportText", "%n todo items", "%n todo item");
constexpr Plural kEvents =
    QT_TRANSLATE_N_NOOP3("IcalReportText", "%n special events", "%n special event");
constexpr Plural kItemsInFile =
    QT_TRANSLATE_N_NOOP3("IcalReportText", "The file holds %n items", "The file holds %n item");
constexpr Plural kPassed = QT_TRANSLATE_N_NOOP3(
    "IcalReportText", "%n occurrences of repeating events had already passed and were not stored.",
    "%n occurrence of repeating events had already passed and were not stored.");
// Counted fills only %n; %1 and %2 stay in its result for the caller's arg() to fill with the name
// and the rule. The singular has no %n and reads "its one occurrence".
constexpr Plural kAllPassed =
    QT_TRANSLATE_N_NOOP3("IcalReportText", "Event %1: %2 — all its %n occurrences have passed",
                         "Event %1: %2 — its one occurrence has passed");
// The placeholders are %1 name, %2 rule and %3 the date up to which occurrences were taken, filled
// in that order in Remark.
constexpr Plural kTooManyReminders = QT_TRANSLATE_N_NOOP3(
    "IcalReportText",
    "Event %1: %2 — too many occurrences: %n one-time reminders taken until %3; import again "
    "to extend",
    "Event %1: %2 — too many occurrences: %n one-time reminder taken until %3; import again "
    "to extend");
constexpr Plural kTooManyDays = QT_TRANSLATE_N_NOOP3(
    "IcalReportText",
    "Event %1: %2 — too many occurrences: %n dated occurrences taken until %3; import again "
    "to extend",
    "Event %1: %2 — too many occurrences: %n dated occurrence taken until %3; import again "
    "to extend");
// Here %3 is the reason from ReasonText and %4 the date up to which occurrences were taken,
// matching the four arguments passed in Remark.
constexpr Plural kOneByOneReminders = QT_TRANSLATE_N_NOOP3(
    "IcalReportText",
    "Event %1: %2 — %3: %n one-time reminders taken until %4; import again to extend",
    "Event %1: %2 — %3: %n one-time reminder taken until %4; import again to extend");
constexpr Plural kOneByOneDays = QT_TRANSLATE_N_NOOP3(
    "IcalReportText",
    "Event %1: %2 — %3: %n dated occurrences taken until %4; import again to extend",
    "Event %1: %2 — %3: %n dated occurrence taken until %4; import again to extend");

QString Utf8(const std::string& text)
{
    // fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(text);
}

// The item as the report names it: its summary in quotes.
QString Named(const std::string& summary)
{
    // An empty summary is shown without quotes, as "(no summary)".
    if (summary.empty())
        return IcalReportText::tr("(no summary)");
    // The disambiguation lets translators swap in their own language's quotation marks.
    return IcalReportText::tr("\"%1\"", "a summary in quotes").arg(Utf8(summary));
}

QString ReasonText(IcalRuleLimit reason)
{
    // Every enumerator is listed and there is no default, so compilers can warn when a new one is
    // left out. None breaks out and gives an empty string.
    switch (reason) {
    case IcalRuleLimit::None:
        break;
    case IcalRuleLimit::SeveralRules:
        return IcalReportText::tr("it has more than one RRULE");
    case IcalRuleLimit::ExtraDates:
        return IcalReportText::tr("it has extra dates (RDATE)");
    case IcalRuleLimit::Interval:
        return IcalReportText::tr("Daybrook's repeats have no interval");
    case IcalRuleLimit::RuleParts:
        return IcalReportText::tr("Daybrook repeats on days, not on these parts of a rule");
    case IcalRuleLimit::HasEnd:
        return IcalReportText::tr("Daybrook's repeats have no end");
    case IcalRuleLimit::DailyOnEveryDay:
        return IcalReportText::tr("Daybrook's daily reminders repeat on every day");
    case IcalRuleLimit::WeeklyOnWeekdaysOnly:
        return IcalReportText::tr("Daybrook's weekly reminders repeat on weekdays only");
    case IcalRuleLimit::WeeklyOnEverySuchDay:
        return IcalReportText::tr("Daybrook's weekly reminders repeat on every such weekday");
    case IcalRuleLimit::MonthlyOnDayOfMonth:
        return IcalReportText::tr("Daybrook's monthly reminders repeat on a day of the month");
    case IcalRuleLimit::MonthlyOnOneDay:
        return IcalReportText::tr("Daybrook's monthly reminders repeat on one day of the month");
    case IcalRuleLimit::MonthlyCountedFromStart:
        return IcalReportText::tr(
            "Daybrook's monthly reminders repeat on a day counted from the start");
    case IcalRuleLimit::YearlyOnOneDate:
        return IcalReportText::tr("Daybrook's yearly reminders repeat on one date of the year");
    case IcalRuleLimit::YearlyCountedFromStart:
        return IcalReportText::tr(
            "Daybrook's yearly reminders repeat on a date counted from the start");
    case IcalRuleLimit::ReminderFrequency:
        return IcalReportText::tr("Daybrook's reminders repeat daily, weekly, monthly or yearly");
    case IcalRuleLimit::EventLastsOneDay:
        return IcalReportText::tr("Daybrook's repeating events last one day");
    case IcalRuleLimit::EventCountedFromStart:
        return IcalReportText::tr("Daybrook's events fall on a day counted from the start");
    case IcalRuleLimit::EventWeekdayPosition:
        return IcalReportText::tr(
            "Daybrook's events fall on the first to fifth or the last weekday");
    case IcalRuleLimit::EventFrequency:
        return IcalReportText::tr("Daybrook's events repeat yearly on a date or a weekday of a "
                                  "month, or monthly on a day");
    }
    // Reached for None and for any value outside the enum, which both give an empty string.
    return {};
}

QString LimitText(IcalWriteLimit limit)
{
    // Same pattern as ReasonText: None and any unlisted value fall through to an empty string.
    switch (limit) {
    case IcalWriteLimit::None:
        break;
    case IcalWriteLimit::UnreadableDateOrTime:
        return IcalReportText::tr("its stored date or time cannot be read");
    case IcalWriteLimit::NoWeekday:
        return IcalReportText::tr("it repeats on no weekday");
    case IcalWriteLimit::NoDay:
        return IcalReportText::tr("its date falls on no day");
    case IcalWriteLimit::NoValidDay:
        return IcalReportText::tr("it has no valid day");
    case IcalWriteLimit::UnknownKind:
        return IcalReportText::tr("its kind is unknown");
    }
    return {};
}

} // namespace

QString IcalReportText::Remark(const IcalRemark& remark)
{
    // name, when and rule are converted for every kind, though each sentence uses only the ones it
    // needs.
    const QString name = Named(remark.summary);
    const QString when = Utf8(remark.when);
    const QString rule = Utf8(remark.rule);
    switch (remark.kind) {
    case IcalRemarkKind::NoValidStart:
        return tr("Event %1 — it has no valid DTSTART").arg(name);
    case IcalRemarkKind::OneTimePassed:
        return tr("Event %1 — %2 has passed; Daybrook's one-time reminders are for times to come")
            .arg(name, when);
    case IcalRemarkKind::AllOccurrencesPassed:
        // The count picks the form: 1 gives "its one occurrence has passed", and 4 gives "all its
        // 4 occurrences have passed".
        return Counted(kAllPassed, remark.count).arg(name, rule);
    case IcalRemarkKind::NoDayAhead:
        return tr("Event %1: %2 — %3, and it falls on no day in the next twelve months")
            .arg(name, rule, ReasonText(remark.reason));
    case IcalRemarkKind::OccurrenceNotApplied:
        // Cancelled and moved occurrences get different sentences with the same two arguments.
        return remark.cancelled
                   ? tr("Event %1 — the occurrence of %2 is cancelled in the file, but Daybrook "
                        "keeps the repeat as it is")
                         .arg(name, when)
                   : tr("Event %1 — the occurrence of %2 is moved in the file, but Daybrook "
                        "keeps the repeat as it is")
                         .arg(name, when);
    case IcalRemarkKind::JournalWithoutDate:
        return tr("Journal %1 — it has no date").arg(name);
    case IcalRemarkKind::JournalWithoutText:
        return tr("Journal %1 — it has no text").arg(name);
    case IcalRemarkKind::ReminderNotWritten:
        return tr("Reminder %1 — %2").arg(name, LimitText(remark.limit));
    case IcalRemarkKind::EventNotWritten:
        return tr("Special event %1 — %2").arg(name, LimitText(remark.limit));
    case IcalRemarkKind::UnknownZone:
        return tr("Event %1 — its time zone is unknown: its times are taken as local").arg(name);
    case IcalRemarkKind::AlarmNotKept:
        return tr("Event %1 — its alarm is not kept: special events have no alarm").arg(name);
    case IcalRemarkKind::OnlyFirstDays:
        return tr("Event %1 — only its first %2 days taken")
            .arg(name, QLocale().toString(remark.count));
    case IcalRemarkKind::CancelledStillShown:
        return tr("Event %1 — the occurrence of %2 is cancelled in the file, but Daybrook's events "
                  "skip no years: it is still shown")
            .arg(name, when);
    case IcalRemarkKind::TooManyOccurrences:
        // allDay chooses between dated occurrences and one-time reminders. The result of Counted
        // still holds %1 to %3, for the name, the rule and the date up to which occurrences were
        // taken.
        return Counted(remark.allDay ? kTooManyDays : kTooManyReminders, remark.count)
            .arg(name, rule, when);
    case IcalRemarkKind::TakenOneByOne:
        return Counted(remark.allDay ? kOneByOneDays : kOneByOneReminders, remark.count)
            .arg(name, rule, ReasonText(remark.reason), when);
    }
    return {};
}

QString IcalReportText::Failure(const IcalReport& report)
{
    // The path is used only by the sentences about a file that could not be read or written.
    const QString path = Utf8(report.failurePath);
    switch (report.failure) {
    case IcalFailure::None:
        break;
    case IcalFailure::NotICalendar:
        return tr("the file is not an iCalendar file (it does not begin with BEGIN:VCALENDAR).");
    case IcalFailure::Incomplete:
        return tr("the file is incomplete (it does not end with END:VCALENDAR).");
    case IcalFailure::NotUtf8:
        return tr("the file is not UTF-8 text, as iCalendar files must be.");
    case IcalFailure::TooDeep:
        return tr("the file nests its parts too deeply (%1 levels; at most %2).")
            .arg(report.failureCount)
            .arg(report.failureLimit);
    case IcalFailure::Unreadable:
        return tr("the file could not be read as iCalendar.");
    case IcalFailure::NoCalendar:
        return tr("the file holds no VCALENDAR.");
    case IcalFailure::FileUnreadable:
        return tr("the file %1 could not be read.").arg(path);
    case IcalFailure::FileTooLarge:
        return tr("the file is too large for a calendar (%1 MB; at most %2 MB).")
            .arg(report.failureCount)
            .arg(report.failureLimit);
    case IcalFailure::FileNotWritten:
        return tr("the file %1 could not be written.").arg(path);
    case IcalFailure::DatabaseClosed:
        return tr("the database is not open.");
    case IcalFailure::DatabaseNotPrepared:
        return tr("the database could not be prepared for the import.");
    case IcalFailure::CannotBegin:
        return tr("the database could not begin the import.");
    case IcalFailure::EarlierUnreadable:
        return tr("the items imported before could not be read; nothing was changed.");
    case IcalFailure::RemindersNotStored:
        return tr("the reminders could not be stored; nothing was changed.");
    case IcalFailure::NotesNotStored:
        return tr("the notes could not be stored; nothing was changed.");
    case IcalFailure::TodosNotStored:
        return tr("the todo items could not be stored; nothing was changed.");
    case IcalFailure::EventsNotStored:
        return tr("the special events could not be stored; nothing was changed.");
    case IcalFailure::ImportNotStored:
        return tr("the import could not be stored; nothing was changed.");
    case IcalFailure::EventsFileNotPutBack:
        return tr("the import could not be stored, and the events file could not be put back: "
                  "it holds the file's special events, the database nothing of the file.");
    case IcalFailure::RemindersUnreadable:
        return tr("the reminders could not be read.");
    case IcalFailure::ExceptionsUnreadable:
        return tr("the reminders' skipped and moved occurrences could not be read.");
    case IcalFailure::TodosUnreadable:
        return tr("the todo list could not be read.");
    }
    return {};
}

QString IcalReportText::Text(const IcalReport& report, bool import)
{
    // Each line of the report, the last one included, ends with this line end.
    const QChar lineEnd = QLatin1Char('\n');
    // A failed report is a single line: no counts or remarks follow, whatever else the report
    // holds.
    if (!report.ok)
        return (import ? tr("Nothing was imported: %1") : tr("Nothing was exported: %1"))
                   .arg(Failure(report)) +
               lineEnd;
    const QString counts =
        tr("%1, %2, %3, %4")
            .arg(Counted(kReminders, report.reminders), Counted(kNotes, report.notes),
                 Counted(kTodos, report.todos), Counted(kEvents, report.events));
    QString text = (import ? tr("Imported: %1.") : tr("Exported: %1.")).arg(counts) + lineEnd;
    // The per-item line appears only for an import whose file held items; an export never shows
    // it.
    if (import && report.itemsInFile > 0) {
        // %1 takes the counted opening and %2 to %5 the numbers in order. For example, 5 items
        // with 3 taken, 1 in part, 1 not taken and 0 before read "The file holds 5 items: 3 taken,
        // 1 taken in part, 1 not taken, 0 already imported before and left alone."
        text += tr("%1: %2 taken, %3 taken in part, %4 not taken, %5 already imported before "
                   "and left alone.")
                    .arg(Counted(kItemsInFile, report.itemsInFile))
                    .arg(report.itemsTaken)
                    .arg(report.itemsTakenInPart)
                    .arg(report.itemsNotTaken)
                    .arg(report.alreadyImported) +
                lineEnd;
    }
    // The line about passed occurrences appears only when some were dropped.
    if (report.passedOccurrences > 0)
        text += Counted(kPassed, report.passedOccurrences) + lineEnd;
    const QString indent = QStringLiteral("  ");
    if (!report.problems.empty()) {
        // A blank line sets each list off. Items not taken come before items taken with changes,
        // and each heading carries its list's size.
        text += lineEnd + tr("Not taken (%1):").arg(report.problems.size()) + lineEnd;
        for (const IcalRemark& problem : report.problems)
            text += indent + Remark(problem) + lineEnd;
    }
    if (!report.remarks.empty()) {
        text += lineEnd + tr("Taken with changes (%1):").arg(report.remarks.size()) + lineEnd;
        for (const IcalRemark& remark : report.remarks)
            text += indent + Remark(remark) + lineEnd;
    }
    return text;
}

} // namespace daybrook
