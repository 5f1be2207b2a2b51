// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/EventEdit.h"

#include "ical/IcalMapping.h"
#include "ical/IcalMerge.h"
#include "ical/IcalTimes.h"
#include "ical/IcalZone.h"
#include "platform/Clock.h"

#include <cstdlib>
#include <mutex>

namespace daybrook {

namespace {

// A root that is itself a VEVENT is returned as it is. Otherwise the first child VEVENT without a
// RECURRENCE-ID is chosen, so overrides of single occurrences are passed over. Returns null for a
// null root or when no such child exists.
icalcomponent* Series(icalcomponent* root)
{
    if (root && icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT)
        return root;
    for (icalcomponent* c = root ? icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT)
                                 : nullptr;
         c; c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            return c;
    }
    return nullptr;
}

// Splits a minute of the day into hours and minutes; for example, 570 gives 09:30 and seconds stay
// 0. A null zone gives a floating time.
icaltimetype LocalTime(const CalDate& day, int minute, icaltimezone* zone)
{
    icaltimetype t = icaltime_null_time();
    t.year = day.Year();
    t.month = day.Month();
    t.day = day.Day();
    t.hour = minute / 60;
    t.minute = minute % 60;
    t.zone = zone;
    return t;
}

// A TZID is added only for a real non-UTC zone. A UTC time needs none, and a null zone leaves the
// time floating.
icalproperty* WithZone(icalproperty* property, icaltimezone* zone)
{
    if (zone && zone != icaltimezone_get_utc_timezone())
        icalproperty_add_parameter(property, icalparameter_new_tzid(icaltimezone_get_tzid(zone)));
    return property;
}

// The event as Daybrook's fields write it: the text IcalMerge compares before and after.
std::string Written(const std::string& uid, const EventFields& f, bool withDuration)
{
    // The calendar is freed by IcalComponentPtr. The event becomes its child when added below, and
    // from then on the calendar owns it.
    IcalComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    // Both the before and after texts are stamped with the current UTC time.
    const icaltimetype now =
        icaltime_from_timet_with_zone(Clock::UnixNow(), 0, icaltimezone_get_utc_timezone());
    icalcomponent_add_property(event, icalproperty_new_dtstamp(now));
    icalcomponent_add_property(event, icalproperty_new_lastmodified(now));
    icalcomponent_add_property(event, icalproperty_new_summary(f.summary.c_str()));
    if (!f.description.empty())
        icalcomponent_add_property(event, icalproperty_new_description(f.description.c_str()));
    // A repeating event gets no start or end at all. Its text then holds only UID, stamps, summary
    // and description, so its times never enter the comparison.
    if (!f.repeats) {
        // The last day is the first day stepped forward extraDays times; for example, the 5th with
        // 2 extra days gives the 7th.
        CalDate last = f.day;
        for (int i = 0; i < f.extraDays; ++i)
            last.NextDay();
        if (f.allDay) {
            icaltimetype start = icaltime_null_date();
            start.year = f.day.Year();
            start.month = f.day.Month();
            start.day = f.day.Day();
            // An all-day DTEND is exclusive. The 5th with no extra days ends on the 6th, so a
            // DURATION of P1D is written.
            last.NextDay(); // the end day is the one after the last
            icaltimetype end = start;
            end.year = last.Year();
            end.month = last.Month();
            end.day = last.Day();
            icalcomponent_add_property(event, icalproperty_new_dtstart(start));
            if (withDuration)
                icalcomponent_add_property(
                    event, icalproperty_new_duration(icaltime_subtract(end, start)));
            else
                icalcomponent_add_property(event, icalproperty_new_dtend(end));
        } else {
            // When the local zone is known, its VTIMEZONE is cloned into the calendar so the TZID
            // on the times can be resolved. Without a zone, the times are written floating.
            icaltimezone* zone = LocalIcalZone();
            if (zone)
                icalcomponent_add_component(
                    calendar.get(), icalcomponent_new_clone(icaltimezone_get_component(zone)));
            const icaltimetype start = LocalTime(f.day, f.startMinute, zone);
            // The end uses the last day together with endMinute. For example, the 5th from 600 to
            // 690 gives a DURATION of PT1H30M, or a DTEND of 11:30 on the 5th.
            const icaltimetype end = LocalTime(last, f.endMinute, zone);
            icalcomponent_add_property(event, WithZone(icalproperty_new_dtstart(start), zone));
            if (withDuration)
                icalcomponent_add_property(
                    event, icalproperty_new_duration(icaltime_subtract(end, start)));
            else
                icalcomponent_add_property(event, WithZone(icalproperty_new_dtend(end), zone));
        }
    }
    icalcomponent_add_component(calendar.get(), event);
    // libical allocates this string and the caller must free it. A null result becomes an empty
    // string.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    std::string result = text ? text : "";
    free(text);
    return result;
}

} // namespace

std::optional<EventFields> EventEdit::Read(const std::string& ics)
{
    // The lock is held until the function returns, which covers parsing and every read of the
    // tree.
    const std::lock_guard lock(IcalMapping::LibicalLock());
    IcalComponentPtr root(icalparser_parse_string(ics.c_str()));
    icalcomponent* event = Series(root.get());
    if (!event)
        return std::nullopt;
    const icaltimetype start =
        TimeOf(event, icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY));
    if (icaltime_is_null_time(start))
        return std::nullopt;
    // With no end, a date start lasts one day and a date-time start lasts zero seconds. When both
    // are present, DTEND is checked first and wins over DURATION.
    long seconds = start.is_date ? 86400 : 0;
    if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype t = TimeOf(event, end);
        if (!icaltime_is_null_time(t))
            seconds = static_cast<long>(icaldurationtype_as_int(icaltime_subtract(t, start)));
    } else if (icalproperty* d = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        seconds = static_cast<long>(icaldurationtype_as_int(icalproperty_get_duration(d)));
    }
    // An end before the start is clamped to a length of zero.
    seconds = std::max(0L, seconds);

    EventFields fields;
    const char* summary = icalcomponent_get_summary(event);
    const char* description = icalcomponent_get_description(event);
    fields.summary = summary ? summary : "";
    fields.description = description ? description : "";
    // RRULE or RDATE makes the event repeat. EXDATE alone does not.
    fields.repeats = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
                     icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
    fields.allDay = start.is_date != 0;
    const LocalWallTime begins = ToLocalWall(start);
    fields.day = begins.day;
    if (fields.allDay) {
        // The length is rounded up to whole days, with at least one, and one is taken off. So
        // 86400 seconds gives 0 extra days, 90000 gives 1, and 3·86400 gives 2.
        fields.extraDays = static_cast<int>(std::max(1L, (seconds + 86399) / 86400)) - 1;
    } else {
        // The end is found by converting start plus length to local wall time, so a start at 23:00
        // lasting 2 hours ends at minute 60 on the next local day.
        const LocalWallTime ends = ToLocalWall(start, seconds);
        fields.startMinute = begins.minute;
        fields.endMinute = ends.minute;
        fields.extraDays = ends.day.DaysBetween(begins.day);
    }
    return fields;
}

std::string EventEdit::Apply(const std::string& ics, const EventFields& before,
                             const EventFields& after)
{
    // The repeat flag is always taken from before, so the shape of the written text cannot change.
    // For a repeating event, before's day and times are copied over, so edits to them are dropped.
    EventFields changed = after;
    if (before.repeats) {
        changed.day = before.day;
        changed.allDay = before.allDay;
        changed.startMinute = before.startMinute;
        changed.endMinute = before.endMinute;
        changed.extraDays = before.extraDays;
    }
    changed.repeats = before.repeats;
    std::string was;
    std::string now;
    {
        const std::lock_guard lock(IcalMapping::LibicalLock());
        IcalComponentPtr root(icalparser_parse_string(ics.c_str()));
        icalcomponent* event = Series(root.get());
        // When no series can be found, the text is returned unchanged.
        if (!event)
            return ics;
        // uid points into the parsed tree. Both Written calls therefore run inside this block,
        // before root is freed.
        const char* uid = icalcomponent_get_uid(event);
        // An event kept with a length keeps one: a text with DTEND and DURATION is refused.
        const bool withDuration =
            icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY) != nullptr;
        // Both texts share the UID and the choice between DTEND and DURATION. They differ in what
        // differs between before and changed, and that difference is what IcalMerge writes into
        // ics.
        was = Written(uid ? uid : "", before, withDuration);
        now = Written(uid ? uid : "", changed, withDuration);
    }
    // The lock block has closed by this point, so the merge runs without this function holding the
    // libical lock.
    return IcalMerge::Apply(ics, was, now);
}

} // namespace daybrook
