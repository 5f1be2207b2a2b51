// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "db/DbNotes.h"
#include "db/TodoItem.h"
#include "reminders/ReminderEntry.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace daybrook {

class SpecialEventList;

// What `daybrook --agenda` prints: for each day its special events, the first line of its note
// and the alarms that go off on it (reminders and snoozes) in time order, then the open todo
// items in list order.
struct Agenda {
    struct Alarm {
        CalDateTime at;
        std::string text;
        int reminderId = -1;
        bool snoozed = false;
    };
    struct Day {
        CalDate date;
        std::vector<std::string> events;
        std::string note; // the first line that is not blank
        std::vector<Alarm> alarms;
    };
    std::vector<Day> days;
    std::vector<TodoItem> openTodo;

    // days from first on (days >= 1). Disabled reminders go off on no day.
    static Agenda Build(const CalDate& first, int days,
                        const std::map<int, ReminderEntry>& reminders,
                        const std::map<int, CalDateTime>& snoozes, const NoteMap& notes,
                        const SpecialEventList& events, const std::deque<TodoItem>& todo);

    // Plain UTF-8 lines for a terminal: the long date, then the day's lines indented.
    std::string Text() const;
    // The same as one JSON object: {"days":[{"date","events","note","alarms":[{"time","text",
    // "reminder","snoozed"}]}],"todo":[{"text","completion"}]}; times "HH:MM", dates ISO.
    std::string Json() const;
};

} // namespace daybrook
