// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "db/DbBase.h"

#include <cstdint>
#include <map>
#include <optional>

namespace daybrook {

// The occurrences of a repeating reminder that were skipped or moved: occurrence day
// (year * 10000 + month * 100 + day) -> the new time, nothing for a skipped one.
using OccurrenceExceptions = std::map<std::int32_t, std::optional<CalDateTime>>;

// The ReminderExceptions table: one row per skipped or moved occurrence, _date the occurrence's
// day "YYYYMMDD", _moved its new time "YYYY-MM-DD HH:MM" or empty for a skipped one. A trigger
// deletes a reminder's rows with the reminder, whichever way it is deleted.
class DbReminderExceptions : public DbBase {
public:
    explicit DbReminderExceptions(Database& database) : DbBase(database) {}

    // Makes the table when missing. 1 / 0 (logged).
    [[nodiscard]] int EnsureTable();
    // Reminder id -> its exceptions; rows that hold no day are skipped. False when the table
    // could not be read (logged).
    [[nodiscard]] bool LoadAll(std::map<int, OccurrenceExceptions>& exceptions);
    // The same read on a connection of the caller's (another thread's); throws SqlError, also
    // when the table is missing.
    static void ReadAll(SqlConnection& connection, std::map<int, OccurrenceExceptions>& exceptions);
    // Sets (or replaces) the exception of the reminder's occurrence on day. 1 / 0.
    [[nodiscard]] int Save(int reminderId, std::int32_t day,
                           const std::optional<CalDateTime>& moved);
    // 1 also when there was none, 0 when the write failed.
    [[nodiscard]] int Delete(int reminderId, std::int32_t day);
    // Makes exceptions the reminder's only ones, in one transaction. 1 / 0 (nothing changed).
    [[nodiscard]] int ReplaceAll(int reminderId, const OccurrenceExceptions& exceptions);

    static std::int32_t DayKey(const CalDate& day)
    {
        return day.Year() * 10000 + day.Month() * 100 + day.Day();
    }
    static CalDate DayOfKey(std::int32_t key)
    {
        return CalDate(key / 10000, key / 100 % 100, key % 100);
    }
};

// Makes the table and its trigger when missing (the schema update, and before the first use in
// a file made blank by this release). Throws SqlError when they cannot be made.
void AddReminderExceptionTable(SqlConnection& db);

} // namespace daybrook
