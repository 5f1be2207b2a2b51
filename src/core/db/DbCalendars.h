// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/CalendarRow.h"
#include "db/DbBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace daybrook {

// The Calendars table: one row per calendar of the account, found by its address. The user's
// choices (shown, default) belong to Daybrook and survive every rediscovery of the calendar.
// Failures are logged and reported as false or nothing.
class DbCalendars : public DbBase {
public:
    explicit DbCalendars(Database& database) : DbBase(database) {}

    // Every calendar, in the order they were first stored; nothing when the table cannot be
    // read.
    std::optional<std::vector<CalendarRow>> All() const;
    std::optional<CalendarRow> ByAddress(const std::string& address) const;
    std::optional<CalendarRow> ById(std::int64_t id) const;
    // The calendar new items go to, when one is chosen.
    std::optional<CalendarRow> Default() const;

    // Stores row by its address. A new calendar keeps row's choices (it becomes the default only
    // while no other one is); a known one keeps the stored choices and, when row brings none, the
    // stored sync token. row is given the stored id, choices and token.
    [[nodiscard]] bool Upsert(CalendarRow& row);
    [[nodiscard]] bool SetShown(std::int64_t id, bool shown);
    // Makes id the only default calendar; false (nothing changed) when there is no such row.
    [[nodiscard]] bool SetDefault(std::int64_t id);
    [[nodiscard]] bool SetSyncToken(std::int64_t id, const std::string& token);
    // Removes the calendar and its events, in one transaction.
    [[nodiscard]] bool Remove(std::int64_t id);
};

// Makes the Calendars and Events tables when missing (the schema update, and the first use in a
// file made blank by this release). Throws SqlError when they cannot be made.
void AddCalendarTables(SqlConnection& db);

} // namespace daybrook
