// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <libical/ical.h>
#include <string>

namespace daybrook {

// The zone a TZID names, seen from component: a VTIMEZONE of its file, the zone database (also
// under libical's prefixed names), or the zone a Windows name stands for. nullptr when none is
// known.
icaltimezone* ZoneNamed(icalcomponent* component, const std::string& tzid);

// A date or date-time property's value with its zone resolved; unknown is set when it names a
// zone nobody knows (the time is then taken as floating local time). The null time when the
// property is missing or holds no time.
icaltimetype TimeOf(icalcomponent* component, icalproperty* property, bool* unknown = nullptr);

// A time as the local wall clock shows it, offsetSeconds later: zoned and UTC times converted
// across daylight-saving changes, floating ones kept as written, a date at its midnight.
struct LocalWallTime {
    CalDate day;
    int minute = 0; // of the day
};
LocalWallTime ToLocalWall(const icaltimetype& t, long offsetSeconds = 0);

// An occurrence's identity: its date ("20240305"), its time in UTC ("20240305T090000Z") or its
// floating time.
std::string OccurrenceId(const icaltimetype& t);

} // namespace daybrook
