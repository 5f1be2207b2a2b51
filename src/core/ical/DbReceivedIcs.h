// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBase.h"

#include <string>

namespace daybrook {

// The ReceivedIcs table: for each item that came from a calendar server, the iCalendar text last
// exchanged for it (as received, or as sent back), so that an edit made here changes only what
// it touched and keeps everything Daybrook has no field for. Made on first use.
class DbReceivedIcs : public DbBase {
public:
    explicit DbReceivedIcs(Database& database) : DbBase(database) {}

    // 1 / 0; an existing table is kept.
    [[nodiscard]] int EnsureTable();
    // The text kept for uid; false when there is none or it cannot be read.
    bool Get(const std::string& uid, std::string& ics);
    [[nodiscard]] int Put(const std::string& uid, const std::string& ics);
    [[nodiscard]] int Remove(const std::string& uid);
};

} // namespace daybrook
