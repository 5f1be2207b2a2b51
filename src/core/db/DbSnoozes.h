// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "db/DbBase.h"

#include <map>
#include <optional>
#include <string>

namespace daybrook {

// The Snoozes and RunClock tables (SnoozeTables.h): when each snoozed reminder goes off again,
// and the last minute Daybrook was seen running. Times are local wall-clock minutes.
class DbSnoozes : public DbBase {
public:
    explicit DbSnoozes(Database& database) : DbBase(database) {}

    // Makes the tables when missing. 1 / 0 (logged).
    [[nodiscard]] int EnsureTables();
    // Reminder id -> time; rows that do not hold a time are skipped. False when the table
    // could not be read (logged).
    [[nodiscard]] bool LoadAll(std::map<int, CalDateTime>& snoozes);
    // Sets (or replaces) the reminder's snooze. 1 / 0.
    [[nodiscard]] int Save(int reminderId, const CalDateTime& until);
    // 1 also when there was none, 0 when the write failed.
    [[nodiscard]] int Delete(int reminderId);

    // Nothing when never recorded or unreadable.
    std::optional<CalDateTime> LastRunning();
    [[nodiscard]] int SetLastRunning(const CalDateTime& seen);

    // "YYYY-MM-DD HH:MM" and back; nullopt for a text that is not such a time.
    static std::string TimeKey(const CalDateTime& time);
    static std::optional<CalDateTime> ParseTimeKey(const std::string& text);
};

} // namespace daybrook
