// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <utility>

namespace daybrook {

// Why a repeat could not be kept as one of Daybrook's own repeats.
enum class IcalRuleLimit {
    None,
    SeveralRules,            // more than one RRULE
    ExtraDates,              // RDATEs beside the rule
    Interval,                // INTERVAL above 1
    RuleParts,               // BYHOUR, BYSETPOS and the like
    HasEnd,                  // COUNT or UNTIL
    DailyOnEveryDay,         // a daily rule limited to some days
    WeeklyOnWeekdaysOnly,    // a weekly rule limited to days of the month or months
    WeeklyOnEverySuchDay,    // a weekly rule on the first Monday and the like
    MonthlyOnDayOfMonth,     // a monthly rule on weekdays or in some months
    MonthlyOnOneDay,         // a monthly rule on several days
    MonthlyCountedFromStart, // a monthly rule on a day counted from the month's end
    YearlyOnOneDate,         // a yearly rule on several dates or weekdays
    YearlyCountedFromStart,  // a yearly rule on a day counted from the month's end
    ReminderFrequency,       // a timed rule other than daily, weekly, monthly or yearly
    EventLastsOneDay,        // a repeating all-day event of several days
    EventCountedFromStart,   // an all-day rule on a day counted from the month's end
    EventWeekdayPosition,    // an all-day rule on a weekday other than the 1st to 5th or last
    EventFrequency,          // any other all-day rule
};

// Why one of Daybrook's items could not be written as a component.
enum class IcalWriteLimit {
    None,
    UnreadableDateOrTime, // a reminder whose stored date or time cannot be read
    NoWeekday,            // a weekly reminder on no weekday
    NoDay,                // a reminder or event whose date falls on no day
    NoValidDay,           // an event with a day that does not exist
    UnknownKind,          // an event of a kind Daybrook does not know
};

// What one line of an import's or export's report says: the kind of the remark and what it
// names. Core fills in the facts; the window and the command line say them in the user's
// language.
enum class IcalRemarkKind {
    // An item left out.
    NoValidStart,         // an event without a usable DTSTART
    OneTimePassed,        // an event whose one time (when) has passed
    AllOccurrencesPassed, // every one of count occurrences of a repeat has passed
    NoDayAhead,           // a repeat (reason) with no occurrence in the coming year
    OccurrenceNotApplied, // an occurrence (when) cancelled or moved in the file, repeat kept
    JournalWithoutDate,
    JournalWithoutText,
    ReminderNotWritten, // export: a reminder (summary = its text) could not be written (limit)
    EventNotWritten,    // export: a special event could not be written (limit)
    // An item taken with a change.
    UnknownZone,         // times taken as local
    AlarmNotKept,        // an all-day event's alarm
    OnlyFirstDays,       // an all-day event longer than count days
    CancelledStillShown, // a cancelled occurrence (when) of a kept yearly event
    TooManyOccurrences,  // count occurrences of a finite repeat taken, up to when
    TakenOneByOne,       // a repeat (reason) taken as count occurrences up to when
};

struct IcalRemark {
    IcalRemarkKind kind = IcalRemarkKind::NoValidStart;
    std::string summary; // the component's SUMMARY as written ("" when it has none)
    std::string when;    // a day "2026-12-24" or a local time "2026-12-24 18:00"
    std::string rule;    // the rule as written ("RRULE:FREQ=WEEKLY;INTERVAL=2") or "RDATE"
    IcalRuleLimit reason = IcalRuleLimit::None;
    IcalWriteLimit limit = IcalWriteLimit::None;
    int count = 0;
    bool allDay = false;    // the occurrences were taken as special events, not reminders
    bool cancelled = false; // OccurrenceNotApplied: cancelled, not moved

    bool operator==(const IcalRemark&) const = default;

    // IcalRemark::Of(kind, summary).When(day).Count(3): a remark naming what it says.
    static IcalRemark Of(IcalRemarkKind kind, std::string summary)
    {
        IcalRemark remark;
        remark.kind = kind;
        remark.summary = std::move(summary);
        return remark;
    }
    IcalRemark&& When(std::string text) &&
    {
        when = std::move(text);
        return std::move(*this);
    }
    IcalRemark&& Rule(std::string text) &&
    {
        rule = std::move(text);
        return std::move(*this);
    }
    IcalRemark&& Reason(IcalRuleLimit why) &&
    {
        reason = why;
        return std::move(*this);
    }
    IcalRemark&& Limit(IcalWriteLimit why) &&
    {
        limit = why;
        return std::move(*this);
    }
    IcalRemark&& Count(int n) &&
    {
        count = n;
        return std::move(*this);
    }
    IcalRemark&& AllDay(bool days) &&
    {
        allDay = days;
        return std::move(*this);
    }
    IcalRemark&& Cancelled(bool yes) &&
    {
        cancelled = yes;
        return std::move(*this);
    }
};

} // namespace daybrook
