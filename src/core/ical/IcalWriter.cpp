// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalWriter.h"

#include "platform/Text.h"
#include "reminders/ReminderEntry.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace daybrook {

namespace {

// Cuts at the first CR or LF; text with no line break is returned whole.
std::string FirstLine(const std::string& text)
{
    const std::size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

// Index 0 is Sunday; RuleFor's weekday bits and a SpecialEvent's weekday both index this table.
const char* const kDayNames[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

icaltimetype DateValue(const CalDate& day)
{
    // The null date has is_date set, so a DTSTART made from it takes the DATE form with no time
    // part.
    icaltimetype t = icaltime_null_date();
    t.year = day.Year();
    t.month = day.Month();
    t.day = day.Day();
    return t;
}

icaltimetype ZonedTime(const CalDate& day, int hour, int minute, icaltimezone* zone)
{
    // Seconds stay at zero from the null time; a nullptr zone gives a floating time.
    icaltimetype t = icaltime_null_time();
    t.year = day.Year();
    t.month = day.Month();
    t.day = day.Day();
    t.hour = hour;
    t.minute = minute;
    t.zone = zone;
    return t;
}

// A DTSTART in the local zone: with a TZID for a named zone, UTC for UTC, floating otherwise.
icalproperty* StartProperty(const icaltimetype& t, icaltimezone* zone)
{
    icalproperty* property = icalproperty_new_dtstart(t);
    // UTC gets no TZID because the time itself is written with a Z; a nullptr zone also gets none,
    // which leaves the time floating.
    if (zone && zone != icaltimezone_get_utc_timezone())
        icalproperty_add_parameter(property, icalparameter_new_tzid(icaltimezone_get_tzid(zone)));
    return property;
}

void AddRule(icalcomponent* component, const std::string& rule)
{
    // The rule texts come only from RuleFor and EventToComponent in this file.
    const icalrecurrencetype recurrence = icalrecurrencetype_from_string(rule.c_str());
    icalcomponent_add_property(component, icalproperty_new_rrule(recurrence));
}

// The first day from today on that the reminder falls on (its own date for a one-time one).
CalDate FirstDay(const ReminderEntry& entry, const CalDate& today)
{
    // A one-time reminder with a full date starts on that date, even if it is past; one that lacks
    // part of its date is searched for like a repeat.
    if (entry.kind == RecurKind::Once && entry.year && entry.month && entry.day)
        return CalDate(entry.year, entry.month, entry.day);
    CalDate day = today;
    // Scans up to 366 * 8 days from today; a reminder that matches no day in that span starts
    // today.
    for (int i = 0; i < 366 * 8; ++i, day.NextDay()) {
        if (entry.FallsOn(day))
            return day;
    }
    return today;
}

// The reminder's start: its wall-clock time in zone, or, in a zone without a name, a one-time
// reminder's moment in UTC (zone is then set to UTC) and a repeat's floating time.
icaltimetype StartOf(const ReminderEntry& entry, const CalDate& today, icaltimezone*& zone)
{
    const CalDate day = FirstDay(entry, today);
    // With a named zone, or for a repeat, the wall-clock time is kept as it is; with zone nullptr
    // it becomes a floating time.
    if (zone || entry.kind != RecurKind::Once)
        return ZonedTime(day, entry.hour, entry.minute, zone);
    std::tm tm{};
    tm.tm_year = day.Year() - 1900;
    tm.tm_mon = day.Month() - 1;
    tm.tm_mday = day.Day();
    tm.tm_hour = entry.hour;
    tm.tm_min = entry.minute;
    // tm_isdst -1 lets mktime decide whether daylight saving applies on that date, so the local
    // wall-clock time maps to the right moment.
    tm.tm_isdst = -1;
    const std::time_t when = std::mktime(&tm);
    // When mktime fails, the result is a floating time and zone stays nullptr.
    if (when == static_cast<std::time_t>(-1))
        return ZonedTime(day, entry.hour, entry.minute, nullptr);
    // zone is a reference, so the caller's StartProperty then sees UTC and writes the time with a
    // Z and no TZID.
    zone = icaltimezone_get_utc_timezone();
    return icaltime_from_timet_with_zone(when, 0, zone);
}

std::string RuleFor(const ReminderEntry& entry)
{
    switch (entry.kind) {
    case RecurKind::Once:
        return {};
    case RecurKind::Daily:
        return "FREQ=DAILY";
    case RecurKind::Weekly: {
        std::string days;
        for (int d = 0; d < 7; ++d) {
            // Bit d of weekdays is day d of kDayNames: weekdays 34 (bits 1 and 5) gives
            // BYDAY=MO,FR.
            if (entry.weekdays & (1 << d))
                days += (days.empty() ? "" : ",") + std::string(kDayNames[d]);
        }
        return "FREQ=WEEKLY;BYDAY=" + days;
    }
    case RecurKind::Monthly:
        // A monthly reminder repeats on its own day of the month; a yearly one also repeats in its
        // own month.
        return Format("FREQ=MONTHLY;BYMONTHDAY=%d", entry.day);
    case RecurKind::Yearly:
        return Format("FREQ=YEARLY;BYMONTH=%d;BYMONTHDAY=%d", entry.month, entry.day);
    }
    return {};
}

// iCalendar texts break lines with a bare line feed.
std::string LineFeeds(std::string text)
{
    // Erases the CR of each CR LF pair and keeps the LF, so "a\r\nb" becomes "a\nb"; a lone CR
    // stays.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

} // namespace

// None, and any value the switch does not name, give the empty string.
std::string IcalWriter::WriteLimitText(IcalWriteLimit limit)
{
    switch (limit) {
    case IcalWriteLimit::None:
        break;
    case IcalWriteLimit::UnreadableDateOrTime:
        return "its stored date or time cannot be read";
    case IcalWriteLimit::NoWeekday:
        return "it repeats on no weekday";
    case IcalWriteLimit::NoDay:
        return "its date falls on no day";
    case IcalWriteLimit::NoValidDay:
        return "no valid day";
    case IcalWriteLimit::UnknownKind:
        return "unknown kind";
    }
    return {};
}

icalcomponent* IcalWriter::ReminderToComponent(const ReminderRecord& record, const std::string& uid,
                                               const CalDate& today, icaltimezone* zone,
                                               std::string& why)
{
    IcalWriteLimit limit = IcalWriteLimit::None;
    // The IcalWriteLimit overload does the work; this one only turns its reason into text, which
    // is empty on success.
    icalcomponent* event = ReminderToComponent(record, uid, today, zone, limit);
    why = WriteLimitText(limit);
    return event;
}

icalcomponent* IcalWriter::ReminderToComponent(const ReminderRecord& record, const std::string& uid,
                                               const CalDate& today, icaltimezone* zone,
                                               IcalWriteLimit& why)
{
    ReminderEntry entry;
    // The checks run in this order, so only the first failing reason is reported; on success why
    // is left as the caller set it.
    if (!ReminderEntry::Decode(record, entry)) {
        why = IcalWriteLimit::UnreadableDateOrTime;
        return nullptr;
    }
    if (entry.kind == RecurKind::Weekly && !entry.CanOccur()) {
        why = IcalWriteLimit::NoWeekday;
        return nullptr;
    }
    if (!entry.HasOccurrence()) {
        why = IcalWriteLimit::NoDay;
        return nullptr;
    }
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    // StartOf may change zone to UTC, and it runs before StartProperty so that the DTSTART and its
    // TZID agree.
    const icaltimetype start = StartOf(entry, today, zone);
    icalcomponent_add_property(event, StartProperty(start, zone));
    // A reminder is a moment; readers want an end, and some (calcurse) refuse one of no length.
    icalcomponent_add_property(event, icalproperty_new_duration(icaldurationtype_from_int(60)));
    // The summary is only the first line; the description holds the whole text with LF line
    // breaks.
    icalcomponent_add_property(event, icalproperty_new_summary(FirstLine(record.text).c_str()));
    icalcomponent_add_property(event, icalproperty_new_description(LineFeeds(record.text).c_str()));
    if (const std::string rule = RuleFor(entry); !rule.empty())
        AddRule(event, rule);
    // A disabled reminder is still written, marked as cancelled.
    if (!record.enabled)
        icalcomponent_add_property(event, icalproperty_new_status(ICAL_STATUS_CANCELLED));
    if (record.flags & ReminderEntry::kNoAlarm)
        return event;
    // The alarm goes off at the start, as the reminder does.
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // A trigger of 0 is relative to the start, so the alarm fires at DTSTART.
    icalcomponent_add_property(alarm, icalproperty_new_trigger(icaltriggertype_from_int(0)));
    icalcomponent_add_property(alarm, icalproperty_new_description(LineFeeds(record.text).c_str()));
    icalcomponent_add_component(event, alarm);
    return event;
}

namespace {

// A date-time property (EXDATE, RECURRENCE-ID) of an occurrence, with the zone's TZID as the
// master's DTSTART has it.
icalproperty* OccurrenceProperty(icalproperty* property, icaltimezone* zone)
{
    // Takes the same TZID rule as StartProperty and returns the property it was given, so calls
    // can be nested.
    if (zone && zone != icaltimezone_get_utc_timezone())
        icalproperty_add_parameter(property, icalparameter_new_tzid(icaltimezone_get_tzid(zone)));
    return property;
}

} // namespace

std::vector<icalcomponent*>
IcalWriter::AddOccurrenceExceptions(icalcomponent* master, const OccurrenceExceptions& exceptions,
                                    icaltimezone* zone)
{
    std::vector<icalcomponent*> overrides;
    // A null master, an empty set of exceptions or a master without an RRULE gives an empty vector
    // and leaves the master unchanged.
    if (!master || exceptions.empty() ||
        !icalcomponent_get_first_property(master, ICAL_RRULE_PROPERTY))
        return overrides;
    // Every occurrence shares the master's start time, so the master's DTSTART gives the time of
    // each EXDATE and RECURRENCE-ID.
    const icaltimetype start = icalcomponent_get_dtstart(master);
    const CalDate first(start.year, start.month, start.day);
    for (const auto& [key, moved] : exceptions) {
        const CalDate day = DbReminderExceptions::DayOfKey(key);
        // Days before the first occurrence are skipped, because they would name an occurrence the
        // rule never makes.
        if (first.IsLaterThan(day))
            continue;
        // Built in the zone argument, so it matches the master's occurrences only when that is the
        // zone the master's DTSTART was written in.
        const icaltimetype occurrence = ZonedTime(day, start.hour, start.minute, zone);
        // An exception with no new time is a skipped occurrence and becomes an EXDATE on the
        // master.
        if (!moved) {
            icalcomponent_add_property(
                master, OccurrenceProperty(icalproperty_new_exdate(occurrence), zone));
            continue;
        }
        // The clone keeps the UID, texts, duration, status and alarm; its RRULE, its DTSTART and
        // every EXDATE, including those added earlier in this loop, are removed so that it stands
        // for a single occurrence.
        icalcomponent* copy = icalcomponent_new_clone(master);
        for (const icalproperty_kind kind :
             {ICAL_RRULE_PROPERTY, ICAL_EXDATE_PROPERTY, ICAL_DTSTART_PROPERTY}) {
            // Removes every property of that kind; removing a property does not free it in
            // libical, so each one is freed here.
            while (icalproperty* p = icalcomponent_get_first_property(copy, kind)) {
                icalcomponent_remove_property(copy, p);
                icalproperty_free(p);
            }
        }
        icalcomponent_add_property(
            copy, OccurrenceProperty(icalproperty_new_recurrenceid(occurrence), zone));
        // The new start uses the moved date and time in the same zone.
        icalcomponent_add_property(
            copy, StartProperty(ZonedTime(moved->Date(), moved->hour, moved->minute, zone), zone));
        overrides.push_back(copy);
    }
    return overrides;
}

icalcomponent* IcalWriter::NoteToComponent(const CalDate& day, const std::string& text,
                                           const std::string& uid)
{
    icalcomponent* journal = icalcomponent_new_vjournal();
    icalcomponent_add_property(journal, icalproperty_new_uid(uid.c_str()));
    // A note is a whole day, so its DTSTART is a DATE value.
    icalcomponent_add_property(journal, icalproperty_new_dtstart(DateValue(day)));
    icalcomponent_add_property(journal, icalproperty_new_summary(FirstLine(text).c_str()));
    icalcomponent_add_property(journal, icalproperty_new_description(LineFeeds(text).c_str()));
    return journal;
}

icalcomponent* IcalWriter::TodoToComponent(const TodoItem& item, const std::string& uid,
                                           int position)
{
    icalcomponent* todo = icalcomponent_new_vtodo();
    icalcomponent_add_property(todo, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(todo, icalproperty_new_summary(item.desc.c_str()));
    if (!item.notes.empty())
        icalcomponent_add_property(todo,
                                   icalproperty_new_description(LineFeeds(item.notes).c_str()));
    // atoi gives 0 for text that is not a number, and the result is clamped, so "150" becomes 100
    // and the item is COMPLETED.
    const int percent = std::clamp(std::atoi(item.completion.c_str()), 0, 100);
    icalcomponent_add_property(todo, icalproperty_new_percentcomplete(percent));
    icalcomponent_add_property(
        todo,
        icalproperty_new_status(percent == 100 ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    // The position is written twice: as Daybrook's own property and under the sort-order property
    // name other programs read.
    icalproperty* order = icalproperty_new_x(std::to_string(position).c_str());
    icalproperty_set_x_name(order, "X-DAYBROOK-ORDER");
    icalcomponent_add_property(todo, order);
    icalproperty* shared = icalproperty_new_x(std::to_string(position).c_str());
    icalproperty_set_x_name(shared, "X-APPLE-SORT-ORDER");
    icalcomponent_add_property(todo, shared);
    return todo;
}

icalcomponent* IcalWriter::EventToComponent(const SpecialEvent& ev, const std::string& uid,
                                            const CalDate& today, std::string& why)
{
    IcalWriteLimit limit = IcalWriteLimit::None;
    icalcomponent* event = EventToComponent(ev, uid, today, limit);
    why = WriteLimitText(limit);
    return event;
}

icalcomponent* IcalWriter::EventToComponent(const SpecialEvent& ev, const std::string& uid,
                                            const CalDate& today, IcalWriteLimit& why)
{
    CalDate start;
    std::string rule;
    // A fixed date needs a day from 1 to 31; month 0 means every month.
    if (ev.kind == SpecialEvent::kFixedDate) {
        if (ev.day < 1 || ev.day > 31) {
            why = IcalWriteLimit::NoValidDay;
            return nullptr;
        }
        // With a year, the start is that date (January when month is 0); a year with month 0
        // repeats monthly for twelve occurrences from January, and a year with a month makes a
        // single day.
        if (ev.year != 0) {
            start = CalDate(ev.year, ev.month ? ev.month : 1, ev.day);
            if (ev.month == 0)
                rule = Format("FREQ=MONTHLY;BYMONTHDAY=%d;COUNT=12", ev.day);
        } else if (ev.month == 0) {
            rule = Format("FREQ=MONTHLY;BYMONTHDAY=%d", ev.day);
        } else {
            rule = Format("FREQ=YEARLY;BYMONTH=%d;BYMONTHDAY=%d", ev.month, ev.day);
        }
    } else if (ev.kind == SpecialEvent::kWeekdayRule && ev.month >= 1 && ev.month <= 12 &&
               ev.weekday <= 6 && ev.occurrence <= 5) {
        // Occurrence 0 means the last such weekday in the month: month 11, weekday 4 and
        // occurrence 4 give BYMONTH=11;BYDAY=4TH.
        const int position = ev.occurrence == 0 ? -1 : ev.occurrence;
        rule =
            Format("FREQ=YEARLY;BYMONTH=%d;BYDAY=%d%s", ev.month, position, kDayNames[ev.weekday]);
        // With a year, COUNT=1 keeps only the first occurrence.
        if (ev.year != 0)
            rule += ";COUNT=1";
    } else {
        why = IcalWriteLimit::UnknownKind;
        return nullptr;
    }
    // A default CalDate is taken to have year 0 here, meaning no start was fixed above; every
    // repeating form ends up here.
    if (start.Year() == 0) {
        // The first day from the start of this year (or the event's year) it falls on.
        CalDate day(ev.year ? ev.year : today.Year(), 1, 1);
        // Searches from January 1 of the event's year, or of today's year, for up to 366 * 8 days;
        // when no day matches, nothing is written.
        for (int i = 0; i < 366 * 8; ++i, day.NextDay()) {
            if (ev.FallsOn(day.Day(), day.Month(), day.Year())) {
                start = day;
                break;
            }
        }
        if (start.Year() == 0) {
            why = IcalWriteLimit::NoDay;
            return nullptr;
        }
    }
    // An all-day event: DTEND is the following day as a DATE and the end is exclusive, so the
    // event covers one day.
    CalDate next = start;
    next.NextDay();
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(start)));
    icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(next)));
    icalcomponent_add_property(event, icalproperty_new_summary(ev.description.c_str()));
    // Transparent, so the event does not show the day as busy.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (!rule.empty())
        AddRule(event, rule);
    return event;
}

} // namespace daybrook
