#pragma once

#include <string>

namespace daybrook {

// Making a user's database.
class Project {
public:
    // Makes a fresh database at databasePath: creates the data folder, copies the blank
    // "bldc.wcd" from the program folder there (replacing a file of that name) and creates the
    // Notes, Reminders and Todo tables. Each step is logged under "Project::New()". Leaves the
    // shared connection closed.
    [[nodiscard]] static bool New(const std::string& databasePath);

    // True when a file exists at databasePath; otherwise makes one with New when create is set.
    [[nodiscard]] static bool EnsureDatabase(const std::string& databasePath, bool create);
};

} // namespace daybrook
