// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <libical/ical.h>
#include <string>

namespace daybrook {

// The rules a time zone follows now, read from the system's zone file: the rule its file ends
// with ("CET-1CEST,M3.5.0,M10.5.0/3") and the year from which its changes follow that rule.
// Written as a VTIMEZONE the way common calendar programs write one (the zone's own name as
// TZID, a STANDARD and a DAYLIGHT part with yearly rules without end, offsets as +HHMM), every
// parser reads it; the zone's whole history, as libical writes it, many refuse.
class ZoneRules {
public:
    // The rules of zone name ("Europe/Berlin"); false when its file cannot be read or its rule
    // is one a VTIMEZONE cannot hold.
    static bool Read(const std::string& name, ZoneRules& rules);
    // The same from a zone file's bytes (the TZif format, version 2 or later).
    static bool FromZoneFile(const std::string& name, const std::string& bytes, ZoneRules& rules);

    const std::string& Name() const { return m_name; }
    bool HasDaylightTime() const { return m_daylight; }
    int FromYear() const { return m_fromYear; }
    // A new VTIMEZONE component (the caller owns it).
    icalcomponent* Component() const;

    // When the clocks change in a year: the nth (5: last) weekday (0 Sunday) of month, seconds
    // after that day's midnight in the time before the change (may be negative or past a day).
    struct Change {
        int month = 0;
        int week = 0;
        int weekday = 0;
        long seconds = 7200;
    };

private:
    bool ParseRule(const std::string& rule);

    std::string m_name;
    std::string m_standardName;
    std::string m_daylightName;
    long m_standardOffset = 0; // seconds east of UTC
    long m_daylightOffset = 0;
    bool m_daylight = false;
    Change m_start; // to daylight time
    Change m_end;   // back to standard time
    int m_fromYear = 1970;
};

} // namespace daybrook
