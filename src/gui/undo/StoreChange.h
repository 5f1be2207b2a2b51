// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "calendar/SpecialEvent.h"
#include "db/DbReminderExceptions.h"
#include "db/ReminderRecord.h"
#include "db/TodoItem.h"

#include <optional>
#include <string>
#include <vector>

namespace daybrook {

// A reminder as the user sees it stored: its row, its skipped and moved occurrences and its
// snooze.
struct ReminderState {
    ReminderRecord record;
    OccurrenceExceptions exceptions;
    std::optional<CalDateTime> snooze;

    bool operator==(const ReminderState&) const = default;
};

// What one user action changed in the stores, as it was before and after: one step of the
// undo history. A missing state is an item that did not exist on that side.
struct StoreChange {
    struct Reminder {
        int id = -1; // the id the reminder had when the step was recorded
        std::optional<ReminderState> before;
        std::optional<ReminderState> after;
    };
    struct Note {
        std::string day; // DbNotes::DayKey
        std::string before;
        std::string after;
    };

    std::vector<Reminder> reminders;
    std::vector<Note> notes;
    // The whole todo list in list order, when it changed.
    bool todo = false;
    std::vector<TodoItem> todoBefore;
    std::vector<TodoItem> todoAfter;
    // The user's special events, when they changed.
    bool events = false;
    std::vector<SpecialEvent> eventsBefore;
    std::vector<SpecialEvent> eventsAfter;

    bool Empty() const { return reminders.empty() && notes.empty() && !todo && !events; }
};

} // namespace daybrook
