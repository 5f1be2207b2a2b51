// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "db/DbBase.h"
#include "db/StoredEvent.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace daybrook {

// The Events table: the items of the account's calendars that Daybrook does not map onto its
// own kinds, one row per calendar and UID. Each row may also carry the days its occurrences can
// fall on (its span), worked out by whoever reads the text and cleared whenever the text
// changes, so that a view asks only for the rows that may touch its days.
// Failures are logged and reported as false or nothing.
class DbEvents : public DbBase {
public:
    explicit DbEvents(Database& database) : DbBase(database) {}

    // Stores the item (replacing the one of the same calendar and UID); its span is cleared.
    [[nodiscard]] bool Put(const StoredEvent& event) const;
    // The same for every item, in one transaction: all stored or none.
    [[nodiscard]] bool PutMany(std::span<const StoredEvent> events) const;
    // true also when there was no such item.
    [[nodiscard]] bool Remove(std::int64_t calendarId, const std::string& uid) const;
    // Marks the item deleted here (to be deleted on the server); false when there is none.
    [[nodiscard]] bool MarkDeleted(std::int64_t calendarId, const std::string& uid) const;

    std::optional<StoredEvent> Find(std::int64_t calendarId, const std::string& uid) const;
    // The calendar's items in UID order, those deleted here among them.
    std::optional<std::vector<StoredEvent>> ForCalendar(std::int64_t calendarId) const;
    // Every item edited or deleted here and not yet sent.
    std::optional<std::vector<StoredEvent>> ChangedHere() const;

    // The items of the calendar that are not deleted here and whose span touches from..to or
    // is not known yet (spanKnown tells which).
    struct Candidate {
        StoredEvent event;
        bool spanKnown = false;
    };
    std::optional<std::vector<Candidate>> Touching(std::int64_t calendarId, const CalDate& from,
                                                   const CalDate& to) const;
    // Records the span of the item's occurrences (no last day: they never end).
    [[nodiscard]] bool SetSpan(std::int64_t calendarId, const std::string& uid,
                               const CalDate& first, const std::optional<CalDate>& last) const;
};

} // namespace daybrook
