// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// One item as it was when last synchronised.
struct SyncStateRow {
    std::string uid;
    std::string kind; // "reminder", "note", "todo", "event"
    std::string href; // canonical path on the server
    std::string etag;
    std::string hash; // ContentHash of the iCalendar text last sent or received
};

// The synchronisation's memory (SyncState and SyncCollection, see db/SyncStateTables.h): what
// each item was when both sides last agreed, and the collection's sync token. A change is a
// difference from this state, however it came about.
class DbSyncState : public DbBase {
public:
    explicit DbSyncState(Database& database) : DbBase(database) {}

    // 1 / 0; existing tables are kept.
    [[nodiscard]] int EnsureTables();
    // Every row; false (and rows empty) when they cannot be read, so that a failed read is
    // never taken for an empty state.
    [[nodiscard]] bool ReadAll(std::vector<SyncStateRow>& rows);
    // Adds or replaces the row of that UID. 1 / 0 (also when another UID holds the href).
    [[nodiscard]] int Put(const SyncStateRow& row);
    [[nodiscard]] int Remove(const std::string& uid);
    // The token kept for that collection; empty when none.
    std::string Token(const std::string& collection);
    [[nodiscard]] int SetToken(const std::string& collection, const std::string& token);
    // Forgets every row and token (another collection, or the account given up). 1 / 0.
    [[nodiscard]] int Clear();

    // The SHA-256 of text as 64 lower-case hex digits.
    static std::string ContentHash(std::string_view text);
};

} // namespace daybrook
