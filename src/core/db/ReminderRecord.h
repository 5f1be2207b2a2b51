// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <string>

namespace daybrook {

// One stored row of the Reminders table. The texts are kept as stored; the reminders model
// interprets date, time and recurrence.
struct ReminderRecord {
    std::int32_t id = -1;      // -1: not stored yet
    std::uint8_t recur = 0;    // RecurKind: 0 Once, 1 Daily, 2 Weekly, 3 Monthly, 4 Yearly
    std::string date;          // Weekly: weekday mask in decimal (bit 0 Sunday); else "MMDDYYYY"
    std::string time;          // "HHMM"
    std::uint8_t priority = 0; // 0 Normal, 1 Low, 2 High
    std::string text;          // apostrophes stored as "~`~"
    std::int32_t enabled = 1;
    std::string soundFile;  // full path; may be empty
    std::int32_t flags = 0; // bit 0: show on the calendar

    bool operator==(const ReminderRecord&) const = default;
};

} // namespace daybrook
