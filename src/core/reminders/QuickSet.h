// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "db/ReminderRecord.h"
#include "platform/SystemTime.h"

#include <string>

namespace daybrook {

// The arithmetic of the Quick Set dialog: a one-time reminder a number of hours and minutes
// from now. Times count from the present minute, so that the reminder goes off at the minute
// the user sees.
namespace QuickSet {

struct Offset {
    int hours = 0;   // 0-23
    int minutes = 0; // 0-59
};

// The offset from now to the picked time of day: today when it is still ahead (or now), else
// the same time tomorrow.
Offset OffsetTo(const SystemTime& now, int hour, int minute);
// Now plus the offset, carried over days, months and years.
CalDateTime Target(const SystemTime& now, const Offset& offset);
// OK is possible with some offset and a description.
bool CanAccept(const Offset& offset, const std::string& description);
// The one-time reminder for target: shown on the calendar, priority 0, enabled.
ReminderRecord Record(const CalDateTime& target, const std::string& description,
                      const std::string& sound);
// "%02d:%02d" of a time: the dialog's current and reminder times.
std::string ClockText(const CalDateTime& t);

} // namespace QuickSet

} // namespace daybrook
