// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "db/ReminderRecord.h"
#include "platform/SystemTime.h"
#include "reminders/RecurKind.h"

#include <string>

namespace daybrook {

// The fields of the reminder editor, read from its controls, and what OK does with them.
struct ReminderForm {
    int id = -1; // -1: a new reminder
    RecurKind kind = RecurKind::Once;
    int enabled = 1;
    bool display = true;         // "Display on Calendar Interface"
    std::int32_t otherFlags = 0; // the stored flags the editor does not show, kept as they are
    std::string description = "Reminder!";
    std::string sound;
    CalDate date; // the date picker (Once)
    int hour = 0; // the time picker
    int minute = 0;
    int weekdays = 0;   // the weekday boxes as a mask, bit 0 Sunday
    int day = 1;        // the day edit (Monthly, Yearly)
    int monthIndex = 0; // the month list, 0 = January (Yearly)

    // The first check OK fails, as the text of its message box (caption "Error"), or empty
    // when the form can be stored. now is the clock with its seconds.
    std::string Check(const SystemTime& now) const;
    // The row to store: the date text of the kind, the time, flags bit 0 when displayed (the
    // other bits as they were), priority 0.
    ReminderRecord ToRecord() const;
};

// The weekday mask bit of each of the editor's boxes.
constexpr int kSundayBit = 1;
constexpr int kMondayBit = 2;
constexpr int kTuesdayBit = 4;
constexpr int kWednesdayBit = 8;
constexpr int kThursdayBit = 16;
constexpr int kFridayBit = 32;
constexpr int kSaturdayBit = 64;

} // namespace daybrook
