// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook::weatherd {

// The clock rules of one time zone ("America/Toronto"), read from the system's zone files
// (/usr/share/zoneinfo, or $TZDIR): the offset from UTC in force at any moment, summer time
// and the zone's history included, and past the file's last change its standing rule.
class ZoneRules {
public:
    // The zone of that name, shared and never changed once read; nullptr when the name is not
    // a zone name or its file is missing or unreadable. Safe to call from any thread.
    static std::shared_ptr<const ZoneRules> Find(std::string_view name);
    // The rules read from the bytes of a zone file; nullptr when they are not one.
    static std::shared_ptr<const ZoneRules> FromFileBytes(const std::string& bytes);

    // Seconds east of UTC at the moment.
    int OffsetAt(std::int64_t unixSeconds) const;

private:
    // A rule "Mm.w.d/time" (or "Jn", "n") of a standing rule: where in the year a change falls.
    struct Change {
        char kind = 'M'; // 'M' month-week-day, 'J' day of year 1..365 without Feb 29, 'D' 0..365
        int month = 0, week = 0, weekday = 0, day = 0;
        int seconds = 7200; // local time of the change
    };
    struct StandingRule {
        bool valid = false;
        int standard = 0; // seconds east of UTC
        bool hasSummer = false;
        int summer = 0;
        Change start, end;
    };

    static bool ParseStandingRule(std::string_view text, StandingRule& rule);
    static std::int64_t ChangeMoment(const Change& change, int year, int offsetBefore);
    int StandingOffsetAt(std::int64_t unixSeconds) const;

    std::vector<std::int64_t> m_changes; // moments the offset changes, ascending
    std::vector<int> m_offsetAfter;      // the offset from each change on
    int m_offsetBefore = 0;              // before the first change
    StandingRule m_standing;             // after the last change, when the file gives one
};

} // namespace daybrook::weatherd
