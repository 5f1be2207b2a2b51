// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/AgendaCommand.h"

#include "app/Agenda.h"
#include "base/DataFolderFiles.h"
#include "calendar/HolidayChoice.h"
#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"
#include "db/DbReminderExceptions.h"
#include "db/DbReminders.h"
#include "db/DbSnoozes.h"
#include "db/DbTodo.h"
#include "ical/EventOccurrences.h"
#include "platform/FileSystem.h"
#include "platform/LocalZone.h"
#include "platform/Text.h"

#include <charconv>

namespace daybrook {

int RunAgendaCommand(SettingsStore& settings, const std::string& daysText, bool json,
                     std::string& output)
{
    int days = 1;
    if (!daysText.empty()) {
        const char* end = daysText.data() + daysText.size();
        // The whole text must be a decimal number in range: "7" passes, while "7d", " 7", "+7",
        // "0" and "367" are refused.
        const auto [stop, error] = std::from_chars(daysText.data(), end, days);
        if (error != std::errc() || stop != end || days < 1 || days > kMaxAgendaDays) {
            output = Format("--days takes a number of days from 1 to %d, not '%s'.\n",
                            kMaxAgendaDays, daysText.c_str());
            return 1;
        }
    }

    std::map<int, ReminderEntry> reminders;
    std::map<int, CalDateTime> snoozes;
    NoteMap notes;
    std::deque<TodoItem> todo;
    std::vector<EventOccurrence> calendarEvents;
    const CalDate today = CalDate::Today();
    const std::string file = DatabaseFullPath(settings);
    // No database yet: nothing but the special events to tell.
    if (PathExists(file)) {
        Database database;
        if (!database.Open(file)) {
            output = "The database " + file + " could not be opened.\n";
            if (!database.MigrationError().empty())
                output += database.MigrationError() + "\n";
            return 1;
        }
        DbReminders reminderTable(database);
        std::vector<ReminderRecord> records;
        DbTodo todoTable(database);
        if (!reminderTable.LoadAll(records) || !todoTable.LoadAll(todo)) {
            output = "The database " + file + " could not be read.\n";
            return 1;
        }
        for (const ReminderRecord& record : records) {
            ReminderEntry entry;
            // A record that Decode rejects is left out of the agenda without a message.
            if (ReminderEntry::Decode(record, entry))
                reminders[entry.id] = std::move(entry);
        }
        // A database no Daybrook of this release has run on has no snoozes yet, nor
        // skipped or moved occurrences.
        DbSnoozes snoozeTable(database);
        static_cast<void>(snoozeTable.LoadAll(snoozes));
        std::map<int, OccurrenceExceptions> exceptions;
        static_cast<void>(DbReminderExceptions(database).LoadAll(exceptions));
        for (auto& [id, excepted] : exceptions) {
            const auto entry = reminders.find(id);
            // Exceptions are given only to repeating reminders. Those of a one-time reminder, or
            // of an id with no decoded reminder, are dropped.
            if (entry != reminders.end() && entry->second.kind != RecurKind::Once)
                entry->second.exceptions = std::move(excepted);
        }
        // last is today plus days - 1: with days 3 it is the second day after today.
        CalDate last = today;
        for (int i = 1; i < days; ++i)
            last.NextDay();
        DbNotes(database).ReadRange(today, last, notes);
        // Read only: the days each event touches are left for the program to record.
        calendarEvents =
            OccurrencesBetween(DbEvents(database), DbCalendars(database), today, last, false);
        // The connection is closed before the special events and holidays are read, so it is not
        // held while they load.
        database.Close();
    }
    SpecialEventList events;
    // Even when Reload fails, the agenda is printed with whatever the list holds.
    static_cast<void>(events.Reload());
    ApplyHolidays(events, settings, DateLocaleName(), LocalZoneName());

    const Agenda agenda =
        Agenda::Build(today, days, reminders, snoozes, notes, events, todo, calendarEvents);
    output = json ? agenda.Json() : agenda.Text();
    return 0;
}

} // namespace daybrook
