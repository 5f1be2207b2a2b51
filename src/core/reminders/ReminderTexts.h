// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class ReminderStore;

// What the windows say about the reminders as a whole.
class ReminderTexts {
public:
    // Time until the store's next pending alarm: "9h 59m", compact "10h+" from 10 hours on;
    // empty when none is pending within 24 hours.
    static std::string TimeRemaining(const ReminderStore& store, bool compact);
};

} // namespace daybrook
