#pragma once

#include "calendar/SpecialEvent.h"
#include "db/DbNotes.h"
#include "db/ReminderRecord.h"
#include "db/TodoItem.h"
#include "ical/IcalReport.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace daybrook {

// Writes the user's reminders, notes, todo list and special events as one iCalendar file.
class IcalExport {
public:
    struct Data {
        std::vector<ReminderRecord> reminders;
        NoteMap notes;
        std::deque<TodoItem> todos;
        std::vector<SpecialEvent> events;
        std::map<std::string, std::string> uids; // kind + "\n" + key -> UID kept from an import
    };

    // Everything from the open database and the events file.
    static Data Gather();
    // The file text; report counts what went in and lists what could not.
    static std::string Build(const Data& data, IcalReport& report);
    // Gather, Build and write path atomically (the old file stays on failure).
    static IcalReport ExportFile(const std::string& path);
};

} // namespace daybrook
