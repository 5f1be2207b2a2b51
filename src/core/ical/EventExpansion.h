// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/EventOccurrence.h"
#include "ical/IcalZone.h"

#include <optional>
#include <string>
#include <vector>

namespace daybrook {

// The occurrences of one stored event (a VCALENDAR holding a VEVENT, its repeats, excluded
// dates and overridden occurrences) on the local days asked for. The calendar's fields of the
// occurrences are left for the caller to fill in.
class EventExpansion {
public:
    explicit EventExpansion(const std::string& ics);

    // Whether the text holds a VEVENT with a start.
    bool Valid() const { return m_master != nullptr; }

    // The local days every occurrence lies within, with a margin for a change of the local
    // zone; no last day when the event repeats without end. Only valid for a Valid() event.
    struct Span {
        CalDate first;
        std::optional<CalDate> last;
    };
    Span DaysTouched() const;

    // One entry per occurrence and local day within from..to, ordered by day and start. A
    // cancelled event or occurrence has none.
    std::vector<EventOccurrence> Between(const CalDate& from, const CalDate& to) const;

private:
    struct Instance {
        icalcomponent* component = nullptr; // the master or the override that replaces it
        icaltimetype start{};
        long durationSeconds = 0;
        std::string recurrenceId;
    };
    // The instances that may touch the local days from..until (every one without them), oldest
    // first; endless is set when a rule goes on past until or past the steps allowed.
    std::vector<Instance> Instances(const std::optional<CalDate>& from,
                                    const std::optional<CalDate>& until, bool& endless) const;
    long DurationOf(icalcomponent* component, const icaltimetype& start) const;

    IcalComponentPtr m_root;
    icalcomponent* m_master = nullptr;
    std::vector<icalcomponent*> m_overrides;
};

// Orders occurrences by day, then by start (all-day ones first), keeping the order of equals.
void SortByDayAndStart(std::vector<EventOccurrence>& occurrences);

} // namespace daybrook
