// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class Database;

// A data folder as ten years of use leave it, for measuring start-up and growth: daily notes
// over ten years, reminders of all five kinds, a long todo list, a full weather cache and a
// theme pack. scale multiplies the reminders and todo items, and the years of notes.
class PerfDataFolder {
public:
    struct Counts {
        int noteYears = 10;
        int reminders = 5000;
        int todoItems = 1000;
    };
    static Counts CountsAt(int scale);

    // Fills dataFolder (made when missing) for the program in programFolder, whose blank
    // database and themes it uses; weatherFolder holds the weather answers copied into the
    // cache, and the settings are written there. The current folders of the process are pointed
    // at them. Throws on failure.
    static void Make(const std::string& programFolder, const std::string& dataFolder,
                     const std::string& weatherFolder, const Counts& counts);

    // Only the database rows, into the open database: for benchmarks that make their own
    // sandbox. The last day of notes is lastYear-12-31.
    static void FillNotes(Database& database, int years, int lastYear);
    static void FillReminders(Database& database, int count);
    static void FillTodo(Database& database, int count);
};

} // namespace daybrook
