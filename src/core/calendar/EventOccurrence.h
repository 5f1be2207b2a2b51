// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <cstdint>
#include <string>

namespace daybrook {

// What one day shows of one occurrence of an event of the account's calendars. An event that
// runs over several days gives one of these for each of its days.
struct EventOccurrence {
    std::int64_t calendarId = 0;
    std::string uid;
    std::string summary;
    std::string location;
    std::string description;
    CalDate day;          // the day shown
    int startMinute = -1; // on day; -1: all day. A day the event runs through starts at 0.
    int endMinute = -1;   // on day; 1440 when it runs on into the next day
    CalDate firstDay;     // the occurrence's first and last local days
    CalDate lastDay;
    std::string recurrenceId; // the occurrence's identity within the event; "" for a single one
    std::uint32_t rgb = 0;    // the calendar's colour, 0xRRGGBB; 0 = none given
    std::string calendarName;
    bool readOnly = false;
    bool hasAlarm = false;
    int alarmMinutesBefore = 0; // the earliest alarm, minutes before the start (negative: after)

    bool AllDay() const { return startMinute < 0; }
};

} // namespace daybrook
