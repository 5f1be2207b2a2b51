// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBase.h"

#include <map>
#include <string>
#include <unordered_set>

namespace daybrook {

// The IcalUids table: the UID of every item an iCalendar import brought in, with what the item
// became (kind "reminder", "note", "todo", "event" and its key), so a second import of the same
// file adds nothing and an export hands the item's own UID back out. Made on first use.
class DbIcalUids : public DbBase {
public:
    explicit DbIcalUids(Database& database) : DbBase(database) {}

    // 1 / 0; an existing table is kept.
    [[nodiscard]] int EnsureTable();
    // Whether the UID was imported before. A failed read answers false.
    bool Has(const std::string& uid);
    [[nodiscard]] int Add(const std::string& uid, const std::string& kind, const std::string& key);
    // Every UID kept; false when they cannot be read.
    [[nodiscard]] bool AllUids(std::unordered_set<std::string>& uids);
    // Ties uid to that item, replacing what it was tied to before (the synchronisation).
    [[nodiscard]] int Set(const std::string& uid, const std::string& kind, const std::string& key);
    [[nodiscard]] int Remove(const std::string& uid);
    // uid -> kind + "\n" + key; false when they cannot be read.
    [[nodiscard]] bool ReadByUid(std::map<std::string, std::string>& items);
    // kind + "\n" + key -> uid, for the export.
    std::map<std::string, std::string> ReadAll();

private:
    // insert: "INSERT" or "INSERT OR REPLACE"; place names the caller in the log.
    int Write(const std::string& insert, const std::string& uid, const std::string& kind,
              const std::string& key, const char* place);
};

} // namespace daybrook
