// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/EventOccurrence.h"

#include <vector>

namespace daybrook {

class DbCalendars;
class DbEvents;

// The occurrences of the stored events of every shown calendar on the local days from..to, one
// entry per occurrence and day, sorted by day, then all-day ones, then by start. Items deleted
// here are left out. Events whose days were not known yet get them recorded (unless
// recordDays is false: the file is only read), so that the next view reads only the events that
// touch it. What cannot be read is logged and left out. Takes the libical lock.
std::vector<EventOccurrence> OccurrencesBetween(const DbEvents& events,
                                                const DbCalendars& calendars, const CalDate& from,
                                                const CalDate& to, bool recordDays = true);

} // namespace daybrook
