// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <vector>

namespace daybrook {

// How one component of a file was taken.
enum class IcalOutcome { Taken, TakenInPart, NotTaken, AlreadyImported };

// What one iCalendar import or export did: the items taken of each kind, the items left out
// with their reasons, or why the whole file was refused.
struct IcalReport {
    bool ok = true;
    std::string error; // the whole file was refused: nothing was changed
    int reminders = 0;
    int notes = 0;
    int todos = 0;
    int events = 0;
    int alreadyImported = 0; // components whose items an earlier import brought in
    // The import's tally of the file's components (events, todos, journals): the four add up
    // to itemsInFile.
    int itemsInFile = 0;
    int itemsTaken = 0;
    int itemsTakenInPart = 0;
    int itemsNotTaken = 0;
    int passedOccurrences = 0;         // occurrences of repeats already past: counted, not stored
    std::vector<std::string> problems; // "what - why" for each item left out
    std::vector<std::string> remarks;  // items taken with a loss ("EXDATE ignored")

    void Fail(std::string message)
    {
        ok = false;
        error = std::move(message);
    }
    // The text shown in the report dialog and printed by the command line.
    std::string Text(bool import) const;
};

} // namespace daybrook
