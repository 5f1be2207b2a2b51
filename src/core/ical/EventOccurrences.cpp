// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/EventOccurrences.h"

#include "db/DbCalendars.h"
#include "db/DbEvents.h"
#include "ical/EventExpansion.h"
#include "ical/IcalMapping.h"

#include <algorithm>
#include <mutex>

namespace daybrook {

// Walks every shown calendar and asks DbEvents for the stored events that may touch from..to. Each
// candidate is expanded under the libical lock. Its occurrences get the calendar's id, colour,
// name and read-only flag plus the event's UID. A candidate whose span was not yet known has its
// span worked out at the same time. Everything found is sorted once at the end, because
// occurrences arrive calendar by calendar and event by event.
std::vector<EventOccurrence> OccurrencesBetween(const DbEvents& events,
                                                const DbCalendars& calendars, const CalDate& from,
                                                const CalDate& to, bool recordDays)
{
    std::vector<EventOccurrence> occurrences;
    std::vector<DbEvents::Span> spans;
    const std::optional<std::vector<CalendarRow>> all = calendars.All();
    // Without the calendar list there is nothing to walk, so the result is empty and no spans are
    // recorded.
    if (!all)
        return occurrences;
    for (const CalendarRow& calendar : *all) {
        if (!calendar.shown)
            continue;
        const auto candidates = events.Touching(calendar.id, from, to);
        if (!candidates)
            continue;
        for (const DbEvents::Candidate& candidate : *candidates) {
            std::optional<EventExpansion::Span> span;
            std::vector<EventOccurrence> found;
            {
                // Both the parse in the constructor and Between run under the lock. Only plain
                // values leave the block, so filling and collecting the results happens after the
                // lock is released.
                const std::lock_guard lock(IcalMapping::LibicalLock());
                const EventExpansion expansion(candidate.event.ics);
                // A text without an event (a task, or one that cannot be read) touches no day.
                if (!candidate.spanKnown)
                    span = expansion.Valid()
                               ? expansion.DaysTouched()
                               : EventExpansion::Span{CalDate(9999, 12, 31), CalDate(1, 1, 1)};
                found = expansion.Between(from, to);
            }
            // A span is only set for a candidate whose span was unknown, and it is only recorded
            // when recordDays is true. The candidate's occurrences are returned either way.
            if (span && recordDays)
                spans.push_back({calendar.id, candidate.event.uid, span->first, span->last});
            for (EventOccurrence& occurrence : found) {
                occurrence.calendarId = calendar.id;
                occurrence.uid = candidate.event.uid;
                occurrence.rgb = calendar.rgb;
                occurrence.calendarName = calendar.displayName;
                occurrence.readOnly = calendar.readOnly;
                occurrences.push_back(std::move(occurrence));
            }
        }
    }
    // One transaction for all: a first view after a large synchronisation records thousands.
    if (!spans.empty())
        static_cast<void>(events.SetSpans(spans));
    // Each expansion is ordered only within itself, so the merged list from all calendars needs
    // this pass.
    SortByDayAndStart(occurrences);
    return occurrences;
}

} // namespace daybrook
