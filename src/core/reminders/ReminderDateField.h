// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/RecurKind.h"

#include <string>

namespace daybrook {

// The calendar parts a reminder's date is made of; each kind keeps only the parts it uses.
struct ReminderDateParts {
    int year = 0;
    int month = 0;    // 1-12
    int day = 0;      // 1-31
    int weekdays = 0; // bit 0 Sunday .. bit 6 Saturday
};

// The stored date text of a reminder (ReminderRecord::date), as ReminderEntry::Decode reads it:
// Weekly the weekday mask in decimal; every other kind "MMDDYYYY" with the parts the kind does
// not use written as 0: Once the whole date, Daily none ("00000000"), Monthly the day, Yearly
// the month and the day.
std::string ReminderDateField(RecurKind kind, const ReminderDateParts& parts);

} // namespace daybrook
