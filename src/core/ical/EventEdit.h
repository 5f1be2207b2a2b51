// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <optional>
#include <string>

namespace daybrook {

// What the small editor of an event of another calendar shows and changes, in local time.
struct EventFields {
    std::string summary;
    std::string description;
    CalDate day; // the (first) day
    bool allDay = false;
    int startMinute = 0;  // of day; not used for an all-day event
    int endMinute = 0;    // of the last day
    int extraDays = 0;    // days from the first to the last day
    bool repeats = false; // a rule or extra dates: its day and times are not edited here
    bool operator==(const EventFields&) const = default;
};

// Reads and changes an event kept as it came from its calendar. A change replaces only the
// properties the user changed (IcalMerge), so everything Daybrook has no field for stays.
class EventEdit {
public:
    // The fields of the event's series (its VEVENT without a RECURRENCE-ID); nothing when the
    // text holds no event with a start. Takes the libical lock.
    static std::optional<EventFields> Read(const std::string& ics);
    // ics with what differs between before (as Read gave it) and after written into its event;
    // times that changed are written in the local zone. A repeating event's day and times stay
    // as they are. Takes the libical lock.
    static std::string Apply(const std::string& ics, const EventFields& before,
                             const EventFields& after);
};

} // namespace daybrook
