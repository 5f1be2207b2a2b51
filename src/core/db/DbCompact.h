// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class Database;

// Rewrites the database file compactly.
class DbCompact {
public:
    // Copies folder/name compactly into folder/destination, or, when destination is empty, into
    // folder/"temp.xxx" and then renames that copy over the database file (atomic: the
    // database is never deleted first, so a failure at any step leaves it as it was). folder
    // may end with "/" or not. 1 done / 0 failed.
    [[nodiscard]] static int Compact(std::string folder, const std::string& name,
                                     const std::string& destination);

    // The "Compact Database" command: makes the compact copy of the database's file (the one
    // it was last opened on), then closes its connection, puts the copy in place and opens the
    // connection again. A copy that cannot be made (a full disk) leaves the connection open.
    // 1 / 0.
    [[nodiscard]] static int CompactCommand(Database& database);
};

} // namespace daybrook
