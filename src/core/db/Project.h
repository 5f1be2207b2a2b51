// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class Database;
class SettingsStore;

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

    // The windowless commands' way in: opens the database the settings name, made first when
    // there is none yet. False, with the lines to print in why, when it cannot be opened.
    [[nodiscard]] static bool OpenForCommand(Database& database, SettingsStore& settings,
                                             std::string& why);
};

} // namespace daybrook
