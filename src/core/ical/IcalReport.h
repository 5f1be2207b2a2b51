#pragma once

#include <string>
#include <vector>

namespace daybrook {

// What one iCalendar import or export did: the items taken of each kind, the items left out
// with their reasons, or why the whole file was refused.
struct IcalReport {
    bool ok = true;
    std::string error; // the whole file was refused: nothing was changed
    int reminders = 0;
    int notes = 0;
    int todos = 0;
    int events = 0;
    int alreadyImported = 0;           // items whose UID an earlier import brought in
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
