// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class Database;

// Making a user's database.
class Project {
public:
    // Makes a fresh database at databasePath: creates the data folder, copies the blank
    // "bldc.wcd" from the program folder there (replacing a file of that name) and creates the
    // Notes, Reminders and Todo tables, through database, which it closes first and leaves
    // closed. Each step is logged under "Project::New()".
    [[nodiscard]] static bool New(Database& database, const std::string& databasePath);

    // True when a file exists at databasePath; otherwise makes one with New when create is set.
    [[nodiscard]] static bool EnsureDatabase(Database& database, const std::string& databasePath,
                                             bool create);
};

} // namespace daybrook
