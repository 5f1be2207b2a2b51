// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/SpecialEvent.h"
#include "db/DbNotes.h"
#include "db/DbReminderExceptions.h"
#include "db/ReminderRecord.h"
#include "db/TodoItem.h"
#include "ical/IcalReport.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace daybrook {

class Database;

// Writes the user's reminders, notes, todo list and special events as one iCalendar file.
class IcalExport {
public:
    struct Data {
        std::vector<ReminderRecord> reminders;
        std::map<int, OccurrenceExceptions> exceptions; // by reminder id
        NoteMap notes;
        std::deque<TodoItem> todos;
        std::vector<SpecialEvent> events;
        std::map<std::string, std::string> uids; // kind + "\n" + key -> UID kept for the item
    };
    // A UID the export made up for an item that had none kept.
    struct MadeUid {
        std::string uid;
        std::string kind;
        std::string key;
    };

    // Everything from the open database and the events file. A table that cannot be read fails
    // the report: what was read of it is no whole export.
    static Data Gather(Database& database, IcalReport& report);
    // The file text; report counts what went in and lists what could not.
    // With made, the UIDs made up for items without a kept one are listed there.
    static std::string Build(const Data& data, IcalReport& report,
                             std::vector<MadeUid>* made = nullptr);
    // Gather, Build and write path atomically (the old file stays on failure). The UIDs made up
    // are kept with their items, so that importing the file back into this data folder finds
    // the items it already has.
    static IcalReport ExportFile(Database& database, const std::string& path);
};

} // namespace daybrook
