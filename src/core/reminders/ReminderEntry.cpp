// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderEntry.h"

#include "base/TextTranslator.h"
#include "base/Translatable.h"
#include "calendar/DateUtils.h"
#include "platform/LocaleText.h"
#include "platform/Text.h"
#include "reminders/WallClockGaps.h"

namespace daybrook {

namespace {

// The seven weekday bits, 0 Sunday to 6 Saturday. Bit 7 names no day.
constexpr int kWeekdayBits = 0x7F;

// Returns true for an empty string, so callers check the length first.
bool AllDigits(const std::string& text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Reads count characters from position at as a number. Callers pass only strings they have checked
// to be digits and long enough.
int Digits(const std::string& text, std::size_t at, std::size_t count)
{
    return AtoI(std::string_view(text).substr(at, count));
}

// The month and year of t step on until its day exists; month steps for a day of the month
// (31 April gives 31 May), year steps for a day of the year (29 February gives the next leap year).
void MoveToExistingDay(CalDateTime& t, bool byYear)
{
    // Year 2000 is a leap year, so its month lengths are the largest any year has. For example,
    // day 29 of February keeps year steps, but day 30 switches to month steps so that the loop
    // ends, and 30 February becomes 30 March.
    if (byYear && t.day > DaysInMonth(t.month, 2000))
        byYear = false; // no year has that day in that month
    while (t.day > DaysInMonth(t.month, t.year)) {
        if (byYear) {
            ++t.year;
        } else if (++t.month > 12) {
            t.month = 1;
            ++t.year;
        }
    }
}

CalDateTime OnWallClock(const CalDateTime& t)
{
    return FirstExistingWallClock(t);
}

} // namespace

bool ReminderEntry::Decode(const ReminderRecord& record, ReminderEntry& entry)
{
    // The entry is reset first, and the plain fields are copied before any check. A false return
    // therefore leaves an entry with these fields set and the date and time fields at their
    // defaults.
    entry = ReminderEntry();
    entry.id = record.id;
    entry.enabled = record.enabled;
    entry.soundFile = record.soundFile;
    entry.priority = record.priority;
    entry.text = record.text;
    entry.flags = record.flags;
    if (record.recur > static_cast<int>(RecurKind::Yearly))
        return false;
    entry.kind = static_cast<RecurKind>(record.recur);

    if (entry.kind == RecurKind::Weekly) {
        // Only the low byte of the decimal number is kept; for example, "34" is Monday and Friday.
        const int mask = AtoI(record.date) & 0xFF;
        if (mask > 128)
            return false;
        entry.weekdays = static_cast<std::uint8_t>(mask);
    } else {
        // Every kind other than Weekly needs exactly eight digits, MMDDYYYY.
        if (record.date.size() != 8 || !AllDigits(record.date))
            return false;
        const int month = Digits(record.date, 0, 2);
        const int day = Digits(record.date, 2, 2);
        const int year = Digits(record.date, 4, 4);
        switch (entry.kind) {
        case RecurKind::Once:
            // A 0 stands for the present month, day or year; a fixed date must exist.
            if (month > 12 || day > 31)
                return false;
            // Whether the day exists is checked only when month, day and year are all fixed. For
            // example, "02292031" fails, but "02290000" passes and is moved later by
            // MoveToExistingDay.
            if (month != 0 && day != 0 && year != 0 && day > DaysInMonth(month, year))
                return false;
            entry.month = static_cast<std::uint8_t>(month);
            entry.day = static_cast<std::uint8_t>(day);
            entry.year = static_cast<std::uint16_t>(year);
            break;
        case RecurKind::Daily:
            break; // the date is not used
        case RecurKind::Monthly:
            // Kept whatever the day: rows of older databases and other programs may name day
            // 0 (the present day) or one no month has; they are listed so they can be mended.
            entry.day = static_cast<std::uint8_t>(day);
            break;
        case RecurKind::Yearly:
            entry.month = static_cast<std::uint8_t>(month);
            entry.day = static_cast<std::uint8_t>(day);
            break;
        case RecurKind::Weekly:
            break;
        }
    }

    // The time must be four digits, HHMM, with the hour 0-23 and the minute 0-59.
    if (record.time.size() != 4 || !AllDigits(record.time))
        return false;
    const int hour = Digits(record.time, 0, 2);
    const int minute = Digits(record.time, 2, 2);
    if (hour > 23 || minute > 59)
        return false;
    entry.hour = static_cast<std::uint8_t>(hour);
    entry.minute = static_cast<std::uint8_t>(minute);
    return true;
}

ReminderRecord ReminderEntry::ToRecord() const
{
    ReminderRecord record;
    record.id = id;
    record.recur = static_cast<std::uint8_t>(kind);
    // Weekly is written as the decimal mask, every other kind as MMDDYYYY from whatever fields it
    // holds (Daily writes zeros), which is the form Decode accepts.
    record.date = kind == RecurKind::Weekly ? Format("%d", weekdays)
                                            : Format("%02d%02d%04d", month, day, year);
    record.time = Format("%02d%02d", hour, minute);
    record.priority = priority;
    record.text = text;
    record.enabled = enabled;
    record.soundFile = soundFile;
    record.flags = flags;
    return record;
}

void ReminderEntry::ComputeNext(const CalDateTime& now)
{
    // First the rule alone gives its occurrence from now. Exceptions matter only for repeating
    // entries that can occur at all.
    ComputeScheduledNext(now);
    if (exceptions.empty() || kind == RecurKind::Once || !CanOccur())
        return;
    // Each excepted day is passed over at most once, so the walk ends.
    for (std::size_t i = 0; i < exceptions.size() && exceptions.contains(DayKey(next.Date()));
         ++i) {
        // The search starts one minute after an excepted occurrence so that the same one is not
        // found again. The counter stops the walk after as many steps as there are exceptions.
        const CalDateTime after = next.PlusMinutes(1);
        ComputeScheduledNext(after);
        // Stops when the rule gives no later time, which would otherwise repeat the same day.
        if (next.IsEarlierThan(after))
            break;
    }
    // A moved occurrence still ahead and earlier than the walk's result takes its place. Example:
    // Daily 09:00, today excepted and moved to 14:00, now 10:00. The walk gives tomorrow 09:00,
    // and the moved 14:00 is earlier, so next is today 14:00.
    for (const auto& [key, moved] : exceptions) {
        if (moved && !moved->IsEarlierThan(now) && moved->IsEarlierThan(next))
            next = *moved;
    }
}

std::optional<CalDateTime> ReminderEntry::ExceptionOn(const CalDate& d, bool& excepted) const
{
    // Three cases for the caller: not excepted (false, nullopt), skipped (true, nullopt) or moved
    // (true, the new time).
    const auto found = exceptions.find(DayKey(d));
    excepted = found != exceptions.end();
    return excepted ? found->second : std::nullopt;
}

CalDateTime ReminderEntry::ScheduledNext() const
{
    if (exceptions.empty())
        return next;
    // A copy without exceptions, recomputed from the current next, gives the rule's own occurrence
    // at or after it.
    ReminderEntry plain = *this;
    plain.exceptions.clear();
    plain.ComputeScheduledNext(next);
    return plain.next;
}

void ReminderEntry::ComputeScheduledNext(const CalDateTime& now)
{
    if (!HasOccurrence()) {
        // Sorted after every real time; the time of day still shows in the list.
        next = CalDateTime(9999, 12, 31, hour, minute);
        return;
    }
    // Times are compared by whole minutes, and a time equal to now counts as not yet gone.
    const std::int64_t nowKey = now.MinuteNumber();
    const auto beforeNow = [nowKey](const CalDateTime& t) { return t.MinuteNumber() < nowKey; };
    int y = year;
    int m = month;
    int d = day;
    // Weekly starts from today, so all three parts come from now.
    if (kind == RecurKind::Weekly)
        y = m = d = 0;
    // Zero parts take the present ones. Yearly always starts this year, Monthly this month and
    // year, and Daily today.
    if (y == 0 || kind == RecurKind::Yearly)
        y = now.year;
    if (m == 0 || kind == RecurKind::Monthly)
        m = now.month;
    if (d == 0 || kind == RecurKind::Daily)
        d = now.day;
    CalDateTime at(y, m, d, hour, minute);

    switch (kind) {
    case RecurKind::Once:
        // Only a date with a floating month or year can name a missing day.
        MoveToExistingDay(at, month != 0);
        next = OnWallClock(at);
        break;
    case RecurKind::Daily:
        next = OnWallClock(at);
        // Today's time already gone means tomorrow at the same time.
        if (beforeNow(next)) {
            at.NextDay();
            next = OnWallClock(at);
        }
        break;
    case RecurKind::Weekly: {
        next = OnWallClock(at);
        CalDateTime candidate = at;
        int weekday = DayOfWeek(at.month, at.day, at.year);
        // Eight tries cover today and the seven days after it, so today's weekday is found again a
        // week later when its time has gone. For example, Monday only, alarm 09:00, now Monday
        // 10:00: the try at i=0 is past, and i=7 gives next Monday. With no bits set, next stays
        // at today's time.
        for (int i = 0; i < 8; ++i) {
            if (weekdays & (1 << weekday)) {
                const CalDateTime onClock = OnWallClock(candidate);
                if (!beforeNow(onClock)) {
                    next = onClock;
                    break;
                }
            }
            candidate.NextDay();
            weekday = (weekday + 1) % 7;
        }
        break;
    }
    case RecurKind::Monthly:
        // A day this month lacks moves on by months; 31 April gives 31 May.
        MoveToExistingDay(at, false);
        next = OnWallClock(at);
        if (beforeNow(next)) {
            // Example: day 31, alarm 09:00, now 31 January 10:00. February has no 31st, so next is
            // 31 March.
            if (++at.month > 12) {
                at.month = 1;
                ++at.year;
            }
            MoveToExistingDay(at, false);
            next = OnWallClock(at);
        }
        break;
    case RecurKind::Yearly:
        MoveToExistingDay(at, true);
        next = OnWallClock(at);
        if (beforeNow(next)) {
            ++at.year;
            MoveToExistingDay(at, true);
            next = OnWallClock(at);
        }
        break;
    }
}

bool ReminderEntry::CanOccur() const
{
    // Weekly also needs at least one weekday bit.
    return HasOccurrence() && (kind != RecurKind::Weekly || (weekdays & kWeekdayBits) != 0);
}

bool ReminderEntry::HasOccurrence() const
{
    // A 0 takes the present month or day, so only a fixed day that never exists has none.
    switch (kind) {
    case RecurKind::Monthly:
        // Any day up to 31 exists in some month, and day 0 takes the present day.
        return day <= 31;
    case RecurKind::Yearly:
        if (month > 12)
            return false;
        // A fixed month is checked against leap-year lengths, so 29 February has an occurrence and
        // 30 February has none.
        return month == 0 ? day <= 31 : day <= DaysInMonth(month, 2000);
    default:
        return true;
    }
}

bool ReminderEntry::FallsOn(const CalDate& d) const
{
    if (!enabled)
        return false;
    // A moved occurrence shows on its new day even if that day is excepted itself. Otherwise an
    // excepted day is dropped whether it was skipped or moved away.
    if (kind != RecurKind::Once && !exceptions.empty()) {
        for (const auto& [key, moved] : exceptions) {
            if (moved && moved->Date() == d)
                return true;
        }
        if (exceptions.contains(DayKey(d)))
            return false;
    }
    return FallsOnSchedule(d);
}

void ReminderEntry::TimeOn(const CalDate& d, int& h, int& m) const
{
    h = hour;
    m = minute;
    if (kind == RecurKind::Once)
        return;
    // The first moved occurrence landing on d gives the time for that day; any other day keeps the
    // rule's time.
    for (const auto& [key, moved] : exceptions) {
        if (moved && moved->Date() == d) {
            h = moved->hour;
            m = moved->minute;
            return;
        }
    }
}

bool ReminderEntry::FallsOnSchedule(const CalDate& d) const
{
    switch (kind) {
    case RecurKind::Once:
        // Stored fields are compared directly, so a Once date with a 0 part never matches a day
        // here.
        return d.Day() == day && d.Month() == month && d.Year() == year;
    case RecurKind::Daily:
        return true;
    case RecurKind::Weekly:
        // The bit order matches the mask: bit 0 is Sunday.
        return (weekdays & (1 << d.DayOfWeek())) != 0;
    case RecurKind::Monthly:
        return d.Day() == day;
    case RecurKind::Yearly:
        return d.Day() == day && d.Month() == month;
    }
    return false;
}

std::string ReminderEntry::RecurrenceText() const
{
    // The rule's own day, not that of an occurrence moved elsewhere.
    const CalDateTime shown = ScheduledNext();
    // Indexed by weekday bit. The keys are only marked for translation here and are translated
    // when the list is built.
    static const char* const kAbbreviations[7] = {
        QT_TRANSLATE_NOOP("ReminderEntry", "Su"), QT_TRANSLATE_NOOP("ReminderEntry", "M"),
        QT_TRANSLATE_NOOP("ReminderEntry", "Tu"), QT_TRANSLATE_NOOP("ReminderEntry", "W"),
        QT_TRANSLATE_NOOP("ReminderEntry", "Th"), QT_TRANSLATE_NOOP("ReminderEntry", "F"),
        QT_TRANSLATE_NOOP("ReminderEntry", "Sa")};
    switch (kind) {
    case RecurKind::Once:
        return Translate("ReminderEntry", "Once");
    case RecurKind::Daily:
        return Translate("ReminderEntry", "Daily");
    case RecurKind::Weekly: {
        const int days = weekdays & kWeekdayBits;
        // A single set bit (days & (days - 1) == 0) shows the full weekday name of the rule's next
        // day. Several bits list short names from Sunday on, e.g. mask 34 gives "MF"; a zero mask
        // gives an empty list.
        if (days != 0 && (days & (days - 1)) == 0)
            return Filled(Translate("ReminderEntry", "Weekly (%1)"),
                          {FormatDateText("%A", shown.year, shown.month, shown.day)});
        std::string list;
        for (int bit = 0; bit < 7; ++bit) {
            if (days & (1 << bit))
                list += Translate("ReminderEntry", kAbbreviations[bit]);
        }
        return Filled(Translate("ReminderEntry", "Weekly (%1)"), {list});
    }
    case RecurKind::Monthly:
        if (!HasOccurrence())
            return Filled(Translate("ReminderEntry", "Monthly (%1)"), {Format("%02d", day)});
        return Filled(Translate("ReminderEntry", "Monthly (%1)"),
                      {FormatDateText("%d", shown.year, shown.month, shown.day)});
    case RecurKind::Yearly:
        if (!HasOccurrence()) {
            // A month outside 1-12 is shown as a number, so month 13 and day 5 give "13 05".
            const std::string monthName = month >= 1 && month <= 12
                                              ? FormatDateText("%b", 2000, month, 1)
                                              : Format("%02d", month);
            return Filled(Translate("ReminderEntry", "Yearly (%1)"),
                          {monthName + Format(" %02d", day)});
        }
        //: strftime: %b the month's short name, %d the day
        return Filled(Translate("ReminderEntry", "Yearly (%1)"),
                      {FormatDateText(Translate("ReminderEntry", "%b %d").c_str(), shown.year,
                                      shown.month, shown.day)});
    }
    return {};
}

std::string ReminderEntry::NextActiveText(const CalDateTime& now) const
{
    // An entry without an occurrence reads "never" instead of its sentinel date.
    if (!HasOccurrence())
        return Translate("ReminderEntry", "never");
    const std::string time = next.TimeText();
    const int days = next.Date().DaysBetween(now.Date());
    // The day count from DaysBetween picks "today" for 0 and "tomorrow" for 1; any other count
    // shows the date.
    if (days == 0)
        return Filled(Translate("ReminderEntry", "today %1"), {time});
    if (days == 1)
        return Filled(Translate("ReminderEntry", "tomorrow %1"), {time});
    //: strftime: %b the month's short name, %d the day, %Y the year
    const std::string format = next.IsEarlierThan(CalDateTime(now.year + 1, 1, 1, 0, 0))
                                   ? Translate("ReminderEntry", "%b %d")
                                   : Translate("ReminderEntry", "%b %d %Y");
    // The year is left out while next falls before 1 January of the next year, and shown from then
    // on.
    return FormatDateText(format.c_str(), next.year, next.month, next.day) + " " + time;
}

} // namespace daybrook
