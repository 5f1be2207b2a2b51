// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "calendar/EventOccurrence.h"
#include "db/DbNotes.h"
#include "db/TodoItem.h"
#include "reminders/ReminderEntry.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace daybrook {

class SpecialEventList;

// What `daybrook --agenda` prints: for each day its special events, the events of the account's
// shown calendars (all-day ones first, then by time), the first line of its note and the alarms
// that go off on it (reminders and snoozes) in time order, then the open todo items in list
// order.
struct Agenda {
    struct Alarm {
        CalDateTime at;
        std::string text;
        int reminderId = -1;
        bool snoozed = false;
    };
    struct Appointment {
        int startMinute = -1; // -1: all day
        int endMinute = -1;
        std::string text;
        std::string calendar;
    };
    struct Day {
        CalDate date;
        std::vector<std::string> events;
        std::vector<Appointment> appointments;
        std::string note; // the first line that is not blank
        std::vector<Alarm> alarms;
    };
    std::vector<Day> days;
    std::vector<TodoItem> openTodo;

    // days from first on (days >= 1). Disabled reminders go off on no day. calendarEvents: the
    // occurrences of the account's shown calendars on those days, in day and time order.
    static Agenda Build(const CalDate& first, int days,
                        const std::map<int, ReminderEntry>& reminders,
                        const std::map<int, CalDateTime>& snoozes, const NoteMap& notes,
                        const SpecialEventList& events, const std::deque<TodoItem>& todo,
                        const std::vector<EventOccurrence>& calendarEvents = {});

    // Plain UTF-8 lines for a terminal: the long date, then the day's lines indented.
    std::string Text() const;
    // The same as one JSON object: {"days":[{"date","events","appointments":[{"start","end",
    // "text","calendar"}],"note","alarms":[{"time","text","reminder","snoozed"}]}],"todo":
    // [{"text","completion"}]}; times "HH:MM" (an all-day appointment's start and end ""),
    // dates ISO.
    std::string Json() const;
};

} // namespace daybrook
