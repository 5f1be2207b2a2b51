// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <cstdint>
#include <string>

namespace daybrook {

// One item the find field lists.
struct FindMatch {
    enum class Kind { Note, Reminder, TodoItem, SpecialEvent };

    Kind kind = Kind::Note;
    // The note's day, the reminder's date, the event's date this year; Year() 0 when the item
    // has none (todo items, daily and weekly reminders).
    CalDate date;
    // The reminder's or todo item's _id, the event's index in its list; 0 for a note.
    int id = 0;
    // The item's text as the user wrote it (a todo item: its description, a line break, its
    // notes).
    std::string text;
    // An event of the account's calendars (an Event with id -1): where it is stored.
    std::int64_t calendarId = 0;
    std::string uid;

    bool HasDate() const { return date.Year() > 0; }
};

// "Note", "Reminder", "Todo item", "Event".
const char* KindText(FindMatch::Kind kind);

} // namespace daybrook
