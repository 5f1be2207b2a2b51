// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/EventExpansion.h"

#include "ical/IcalTimes.h"

#include <algorithm>
#include <set>

namespace daybrook {

namespace {

// A rule from long ago, or one that runs every minute, stops somewhere.
constexpr int kMaxSteps = 200000;
// Days added on each side of a span: a change of the local zone moves a time by up to 26 hours.
constexpr int kSpanMargin = 2;

// A null text becomes an empty string.
std::string Text(const char* text)
{
    return text ? text : "";
}

long Seconds(const icaldurationtype& d)
{
    return static_cast<long>(icaldurationtype_as_int(d));
}

// Marks a copy of the time as a date, so the occurrence id is the day form. This lets a timed
// occurrence be matched against exclusions and overrides given as whole days.
std::string DayId(const icaltimetype& t)
{
    icaltimetype date = t;
    date.is_date = 1;
    return OccurrenceId(date);
}

// Only a STATUS of CANCELLED counts as cancelled.
bool Cancelled(icalcomponent* component)
{
    return icalcomponent_get_status(component) == ICAL_STATUS_CANCELLED;
}

// The earliest of the component's alarms, in seconds from its start (negative: before it).
std::optional<long> EarliestAlarm(icalcomponent* component, const icaltimetype& start,
                                  long durationSeconds)
{
    // An absolute trigger is measured from the start. A relative one is its own offset, with the
    // event's length added when it is RELATED=END. For example, -PT15M gives -900, while -PT15M
    // related to the end of a one-hour event gives 2700. Alarms without a TRIGGER are skipped, and
    // no usable alarm gives nullopt.
    std::optional<long> earliest;
    for (icalcomponent* alarm = icalcomponent_get_first_component(component, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(component, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger)
            continue;
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        long offset = 0;
        if (!icaltime_is_null_time(value.time)) {
            offset = Seconds(icaltime_subtract(value.time, start));
        } else {
            offset = Seconds(value.duration);
            icalparameter* related =
                icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            if (related && icalparameter_get_related(related) == ICAL_RELATED_END)
                offset += durationSeconds;
        }
        if (!earliest || offset < *earliest)
            earliest = offset;
    }
    return earliest;
}

// Steps one day at a time, forwards for a positive count and backwards for a negative one.
CalDate AddDays(CalDate day, int days)
{
    for (; days > 0; --days)
        day.NextDay();
    for (; days < 0; ++days)
        day.PrevDay();
    return day;
}

// The local days an occurrence runs over, and its times on its first and last day (-1: all day).
struct InstanceDays {
    CalDate first;
    CalDate last;
    int startMinute = -1;
    int endMinute = -1;
};

// A date start covers its length rounded up to whole days, at least one. For example, 172800
// seconds from the 5th covers the 5th and 6th. A timed start is converted to local wall time at
// both ends.
InstanceDays DaysOf(const icaltimetype& start, long durationSeconds)
{
    InstanceDays days;
    if (start.is_date) {
        days.first = CalDate(start.year, start.month, start.day);
        const long count = std::max(1L, (durationSeconds + 86399) / 86400);
        days.last = AddDays(days.first, static_cast<int>(count) - 1);
        return days;
    }
    const LocalWallTime begins = ToLocalWall(start);
    const LocalWallTime ends = ToLocalWall(start, durationSeconds);
    days.first = begins.day;
    days.last = ends.day;
    days.startMinute = begins.minute;
    days.endMinute = ends.minute;
    // An event that ends at midnight ends with the day before it.
    if (ends.minute == 0 && ends.day.IsLaterThan(begins.day)) {
        days.last.PrevDay();
        days.endMinute = 1440;
    }
    return days;
}

} // namespace

// The parsed tree is owned by m_root. m_master and m_overrides point into it and stay valid only
// while it lives.
EventExpansion::EventExpansion(const std::string& ics)
    : m_root(icalparser_parse_string(ics.c_str()))
{
    if (!m_root)
        return;
    std::vector<icalcomponent*> events;
    if (icalcomponent_isa(m_root.get()) == ICAL_VEVENT_COMPONENT) {
        events.push_back(m_root.get());
    } else {
        for (icalcomponent* c =
                 icalcomponent_get_first_component(m_root.get(), ICAL_VEVENT_COMPONENT);
             c; c = icalcomponent_get_next_component(m_root.get(), ICAL_VEVENT_COMPONENT))
            events.push_back(c);
    }
    for (icalcomponent* event : events) {
        // Every VEVENT with a RECURRENCE-ID is an override. The first one without a RECURRENCE-ID
        // becomes the master, and any later ones are ignored.
        if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
            m_overrides.push_back(event);
        else if (!m_master)
            m_master = event;
    }
    // An invitation to one occurrence alone comes without its series: it stands on its own.
    if (!m_master && !m_overrides.empty()) {
        // The first override is promoted to master. It keeps its RECURRENCE-ID but is expanded as
        // the series.
        m_master = m_overrides.front();
        m_overrides.erase(m_overrides.begin());
    }
    // A master without a readable DTSTART is dropped, so the expansion then yields nothing.
    if (m_master && icaltime_is_null_time(TimeOf(m_master, icalcomponent_get_first_property(
                                                               m_master, ICAL_DTSTART_PROPERTY))))
        m_master = nullptr;
}

// A date start without an end lasts a day, and a date-time start without an end lasts zero. DTEND
// is used only when it is a valid time and takes precedence over DURATION. A negative length is
// clamped to 0.
long EventExpansion::DurationOf(icalcomponent* component, const icaltimetype& start) const
{
    long seconds = start.is_date ? 86400 : 0;
    if (icalproperty* end = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY)) {
        const icaltimetype t = TimeOf(component, end);
        if (!icaltime_is_null_time(t) && icaltime_is_valid_time(t))
            seconds = Seconds(icaltime_subtract(t, start));
    } else if (icalproperty* d =
                   icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY)) {
        seconds = Seconds(icalproperty_get_duration(d));
    }
    return std::max(0L, seconds);
}

std::vector<EventExpansion::Instance> EventExpansion::Instances(const std::optional<CalDate>& from,
                                                                const std::optional<CalDate>& until,
                                                                bool& endless) const
{
    // endless is reported true when an unbounded rule is skipped, or when a rule is stopped by the
    // step cap or by the upper day.
    endless = false;
    std::vector<Instance> instances;
    if (!m_master)
        return instances;
    const icaltimetype start =
        TimeOf(m_master, icalcomponent_get_first_property(m_master, ICAL_DTSTART_PROPERTY));
    const long duration = DurationOf(m_master, start);
    const bool repeats = icalcomponent_get_first_property(m_master, ICAL_RRULE_PROPERTY) ||
                         icalcomponent_get_first_property(m_master, ICAL_RDATE_PROPERTY);

    // An excluded date given as a day takes out whatever occurrence falls on it.
    std::set<std::string> excluded;
    // An EXDATE given as a date is keyed with "day:". The day id of each candidate then matches it
    // whatever its time.
    for (icalproperty* p = icalcomponent_get_first_property(m_master, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_master, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = TimeOf(m_master, p);
        if (!icaltime_is_null_time(t))
            excluded.insert(t.is_date ? "day:" + OccurrenceId(t) : OccurrenceId(t));
    }
    std::set<std::string> replaced;
    for (icalcomponent* override : m_overrides) {
        const icaltimetype rid = TimeOf(
            override, icalcomponent_get_first_property(override, ICAL_RECURRENCEID_PROPERTY));
        if (icaltime_is_null_time(rid))
            continue;
        replaced.insert(rid.is_date ? "day:" + OccurrenceId(rid) : OccurrenceId(rid));
        icaltimetype own =
            TimeOf(override, icalcomponent_get_first_property(override, ICAL_DTSTART_PROPERTY));
        // An override without its own DTSTART starts at its RECURRENCE-ID. It keeps the master's
        // length unless it has its own DTEND or DURATION.
        if (icaltime_is_null_time(own))
            own = rid;
        const bool ownEnd = icalcomponent_get_first_property(override, ICAL_DTEND_PROPERTY) ||
                            icalcomponent_get_first_property(override, ICAL_DURATION_PROPERTY);
        // Overrides are added without any check against from or until. Later filtering, as in
        // Between, has to drop those that are out of range.
        instances.push_back(
            {override, own, ownEnd ? DurationOf(override, own) : duration, OccurrenceId(rid)});
    }

    // The days are first compared in the event's own zone, with the margin a zone can shift
    // them by: a long rule walks its steps without converting each one.
    const std::optional<CalDate> lastOwnDay =
        until ? std::optional(AddDays(*until, kSpanMargin)) : std::nullopt;
    const std::optional<CalDate> firstOwnDay =
        from ? std::optional(AddDays(*from, -kSpanMargin - static_cast<int>(duration / 86400)))
             : std::nullopt;
    // With both RRULE and RDATE, the same time can be produced twice, and seen drops the repeat.
    const bool twoWays = icalcomponent_get_first_property(m_master, ICAL_RDATE_PROPERTY) &&
                         icalcomponent_get_first_property(m_master, ICAL_RRULE_PROPERTY);
    // Occurrence ids are computed for filtering only when there is something to compare against.
    const bool compared = !excluded.empty() || !replaced.empty() || twoWays;
    std::set<std::string> seen;
    // Each candidate takes the start's zone and date form, so an RDATE written in another form is
    // compared and expanded like the rule's times.
    const auto consider = [&](icaltimetype t) {
        t.zone = start.zone;
        t.is_date = start.is_date;
        // Only the lower day is checked here. The upper day is enforced only inside the rule loop,
        // so RDATEs after until pass through.
        if (firstOwnDay && firstOwnDay->IsLaterThan(CalDate(t.year, t.month, t.day)))
            return;
        std::string id;
        if (compared) {
            id = OccurrenceId(t);
            if (excluded.count(id) || excluded.count("day:" + DayId(t)) || replaced.count(id) ||
                replaced.count("day:" + DayId(t)) || !seen.insert(id).second)
                return;
        }
        // A repeating master gets an id on every occurrence. A single event's instance has an
        // empty recurrence id.
        if (repeats && id.empty())
            id = OccurrenceId(t);
        instances.push_back({m_master, t, duration, repeats ? id : std::string()});
    };
    // Without an RRULE, the start is added directly. With one, only the iterator's values are
    // used.
    if (!icalcomponent_get_first_property(m_master, ICAL_RRULE_PROPERTY))
        consider(start); // with extra dates only, the start is the first of them
    for (icalproperty* p = icalcomponent_get_first_property(m_master, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_master, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        // A rule with neither COUNT nor UNTIL is skipped outright when no upper day is given. It
        // yields no occurrences and only sets endless.
        if (!until && rule.count == 0 && icaltime_is_null_time(rule.until)) {
            endless = true;
            continue;
        }
        icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
        if (!it)
            continue;
        int steps = 0;
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it)) {
            // Passing the step cap or the upper day stops this rule and sets endless. A bounded
            // rule cut off at until is therefore also reported as endless.
            if (++steps > kMaxSteps ||
                (lastOwnDay && CalDate(t.year, t.month, t.day).IsLaterThan(*lastOwnDay))) {
                endless = true;
                break;
            }
            consider(t);
        }
        icalrecur_iterator_free(it);
    }
    for (icalproperty* p = icalcomponent_get_first_property(m_master, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_master, ICAL_RDATE_PROPERTY)) {
        const icaltimetype t = TimeOf(m_master, p);
        if (!icaltime_is_null_time(t))
            consider(t);
    }
    // Sorting by start keeps the original order for equal starts, because the sort is stable.
    std::stable_sort(instances.begin(), instances.end(), [](const Instance& a, const Instance& b) {
        return icaltime_compare(a.start, b.start) < 0;
    });
    return instances;
}

// The expansion runs without bounds, so unbounded rules add nothing and only set endless. The span
// runs from the earliest first day to the latest last day, including the series start day, widened
// by the margin on each side. A cleared last day means the span is open-ended.
EventExpansion::Span EventExpansion::DaysTouched() const
{
    bool endless = false;
    const std::vector<Instance> instances = Instances(std::nullopt, std::nullopt, endless);
    const icaltimetype start =
        TimeOf(m_master, icalcomponent_get_first_property(m_master, ICAL_DTSTART_PROPERTY));
    CalDate first = ToLocalWall(start).day;
    CalDate last = first;
    for (const Instance& instance : instances) {
        const InstanceDays days = DaysOf(instance.start, instance.durationSeconds);
        if (first.IsLaterThan(days.first))
            first = days.first;
        if (days.last.IsLaterThan(last))
            last = days.last;
    }
    Span span{AddDays(first, -kSpanMargin), AddDays(last, kSpanMargin)};
    if (endless)
        span.last.reset();
    return span;
}

// A cancelled master hides the whole event, and a cancelled override hides only its occurrence.
// Only occurrences overlapping from through to are kept.
std::vector<EventOccurrence> EventExpansion::Between(const CalDate& from, const CalDate& to) const
{
    std::vector<EventOccurrence> occurrences;
    if (!m_master || Cancelled(m_master))
        return occurrences;
    bool endless = false;
    for (const Instance& instance : Instances(from, to, endless)) {
        icalcomponent* c = instance.component;
        if (Cancelled(c))
            continue;
        EventOccurrence occurrence;
        const InstanceDays days = DaysOf(instance.start, instance.durationSeconds);
        occurrence.firstDay = days.first;
        occurrence.lastDay = days.last;
        if (from.IsLaterThan(occurrence.lastDay) || occurrence.firstDay.IsLaterThan(to))
            continue;
        occurrence.uid = Text(icalcomponent_get_uid(c));
        occurrence.summary = Text(icalcomponent_get_summary(c));
        occurrence.recurrenceId = instance.recurrenceId;
        if (const std::optional<long> alarm =
                EarliestAlarm(c, instance.start, instance.durationSeconds)) {
            occurrence.hasAlarm = true;
            // The earliest offset is turned into whole minutes before the start. For example, -900
            // seconds gives 15, while an alarm after the start gives a negative count.
            occurrence.alarmMinutesBefore = static_cast<int>(-*alarm / 60);
        }
        // Each occurrence is split into one piece per day inside the range. For example, 22:00 on
        // the 5th to 02:00 on the 6th gives minutes 1320–1440 on the 5th and 0–120 on the 6th.
        // All-day pieces leave the minutes as they are.
        CalDate day = from.IsLaterThan(occurrence.firstDay) ? from : occurrence.firstDay;
        for (; !day.IsLaterThan(to) && !day.IsLaterThan(occurrence.lastDay); day.NextDay()) {
            EventOccurrence piece = occurrence;
            piece.day = day;
            if (days.startMinute >= 0) {
                piece.startMinute = day == days.first ? days.startMinute : 0;
                piece.endMinute = day == days.last ? days.endMinute : 1440;
            }
            occurrences.push_back(std::move(piece));
        }
    }
    SortByDayAndStart(occurrences);
    return occurrences;
}

// Orders by day, then by start minute. The sort is stable, so pieces with the same day and start
// keep their order.
void SortByDayAndStart(std::vector<EventOccurrence>& occurrences)
{
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const EventOccurrence& a, const EventOccurrence& b) {
                         if (!(a.day == b.day))
                             return b.day.IsLaterThan(a.day);
                         return a.startMinute < b.startMinute;
                     });
}

} // namespace daybrook
