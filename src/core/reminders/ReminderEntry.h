// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "db/DbReminderExceptions.h"
#include "db/ReminderRecord.h"
#include "reminders/RecurKind.h"

#include <cstdint>
#include <optional>
#include <string>

namespace daybrook {

// A decoded reminder with its next active time. The date fields a kind does not use are 0.
struct ReminderEntry {
    std::int32_t id = -1;
    std::int32_t enabled = 1;
    std::string soundFile;
    std::uint8_t month = 0;    // 1-12, 0 = not fixed
    std::uint8_t day = 0;      // 1-31, 0 = not fixed; above 31 in odd stored rows
    std::uint16_t year = 0;    // 0 = not fixed
    std::uint8_t weekdays = 0; // Weekly: bit 0 Sunday .. bit 6 Saturday
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    RecurKind kind = RecurKind::Once;
    std::uint8_t priority = 0;
    std::string text;
    std::int32_t flags = 0; // bit 0: show on the calendar days; bit 1: never goes off
    CalDateTime next;
    // Occurrences of a repeating reminder skipped or moved (by the day they were due on).
    OccurrenceExceptions exceptions;

    static constexpr std::int32_t kShowOnCalendar = 1;
    // An appointment received without an alarm: shown at its time, silent.
    static constexpr std::int32_t kNoAlarm = 2;
    static std::int32_t DayKey(const CalDate& d) { return DbReminderExceptions::DayKey(d); }

    // Fills entry from a stored row; false when the row is not a reminder Daybrook can keep.
    static bool Decode(const ReminderRecord& record, ReminderEntry& entry);
    // The stored row of this reminder: Decode gives this entry back (a daily reminder's date,
    // which nothing reads, is stored as zeros).
    ReminderRecord ToRecord() const;

    // Sets next to the first occurrence that is not earlier than now (a one-time reminder keeps
    // its own time, even a past one). Days a month or year lacks move on to the next month or
    // year that has them; wall-clock times skipped by a daylight-saving jump move to the first
    // minute after the jump. Skipped occurrences are passed over, and one moved is at its new
    // time.
    void ComputeNext(const CalDateTime& now);
    // The occurrence of the rule itself at or after next, without the exceptions.
    CalDateTime ScheduledNext() const;
    // Whether the occurrence due on d is excepted (excepted), and its new time if it was moved.
    std::optional<CalDateTime> ExceptionOn(const CalDate& d, bool& excepted) const;

    // False for a weekly reminder without any weekday and for one without any occurrence: it
    // has nothing to go off on.
    bool CanOccur() const;
    // Whether it goes off at its times: enabled, with a day to go off on, and an alarm.
    bool GoesOff() const { return enabled && !(flags & kNoAlarm) && CanOccur(); }
    // False when the stored date names a day no month or year has (monthly on day 32, yearly on
    // 30 February): next is then "never", and the reminder never goes off.
    bool HasOccurrence() const;
    // Whether the reminder is shown on calendar day d (the stored fields, not next): on the day
    // an occurrence was moved to, not on one skipped or moved away.
    bool FallsOn(const CalDate& d) const;
    // Whether the rule alone has an occurrence on d, whatever its exceptions.
    bool FallsOnSchedule(const CalDate& d) const;
    // The time of day the reminder goes off on d: an occurrence moved to d has its new time.
    void TimeOn(const CalDate& d, int& hour, int& minute) const;
    // The Recur column: "Once", "Weekly (MWF)", "Monthly (05)", "Yearly (Dec 25)", ...
    std::string RecurrenceText() const;
    // "today 9:00 AM", "tomorrow ...", "Dec 25 ..." or "Dec 25 2008 ..." as seen from now.
    std::string NextActiveText(const CalDateTime& now) const;
    std::string TimeText() const { return next.TimeText(); }

private:
    void ComputeScheduledNext(const CalDateTime& now);
};

} // namespace daybrook
