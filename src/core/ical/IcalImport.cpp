// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalImport.h"

#include "base/AppLog.h"
#include "calendar/DateUtils.h"
#include "calendar/SpecialEventList.h"
#include "db/DbBackup.h"
#include "db/DbBase.h"
#include "db/DbNotes.h"
#include "db/DbReminderExceptions.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "ical/DbIcalUids.h"
#include "ical/IcalMapping.h"
#include "ical/IcalZone.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "reminders/ReminderSettings.h"

#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_set>

namespace daybrook {

namespace {

// Whether text, apart from white space around it, begins and ends as an iCalendar object.
bool LooksWhole(const std::string& text, std::string& why)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string::npos || ToLowerAscii(text.substr(first, 15)) != "begin:vcalendar") {
        why = "the file is not an iCalendar file (it does not begin with BEGIN:VCALENDAR).";
        return false;
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last < 12 || ToLowerAscii(text.substr(last - 12, 13)) != "end:vcalendar") {
        why = "the file is incomplete (it does not end with END:VCALENDAR).";
        return false;
    }
    return true;
}

// How deeply BEGIN lines nest, read before libical sees the text (its parser recurses).
int NestingDepth(const std::string& text)
{
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + at, end - at);
        if (StartsWithIgnoreCase(line, "BEGIN:"))
            deepest = std::max(deepest, ++depth);
        else if (StartsWithIgnoreCase(line, "END:"))
            --depth;
        at = end + 1;
    }
    return deepest;
}

} // namespace

IcalImport::Items IcalImport::Parse(const std::string& text, const std::string& defaultSound,
                                    IcalReport& report)
{
    Items items;
    std::string why;
    if (!LooksWhole(text, why)) {
        report.Fail(why);
        return items;
    }
    if (!IsValidUtf8(text)) {
        report.Fail("the file is not UTF-8 text, as iCalendar files must be.");
        return items;
    }
    if (const int depth = NestingDepth(text); depth > kMaxNesting) {
        report.Fail(Format("the file nests its parts too deeply (%d levels; at most %d).", depth,
                           kMaxNesting));
        return items;
    }
    const std::lock_guard lock(IcalMapping::LibicalLock());
    IcalComponentPtr root(icalparser_parse_string(text.c_str()));
    if (!root) {
        report.Fail("the file could not be read as iCalendar.");
        return items;
    }
    if (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT &&
        !icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
        report.Fail("the file holds no VCALENDAR.");
        return items;
    }
    items = IcalMapping::CalendarToItems(root.get(),
                                         {.defaultSound = defaultSound, .keepPastDays = 0}, report);
    return items;
}

namespace {

// The skipped and moved occurrences the file gives the reminder stored as id.
bool StoreExceptions(DbReminderExceptions& table, const IcalItems& items, const std::string& key,
                     int id)
{
    const auto found = items.exceptions.find(key);
    if (found == items.exceptions.end())
        return true;
    if (!table.EnsureTable())
        return false;
    for (const auto& [day, moved] : found->second) {
        if (!table.Save(id, day, moved))
            return false;
    }
    return true;
}

} // namespace

IcalReport IcalImport::ImportText(Database& database, const SettingsStore& settings,
                                  const std::string& text)
{
    IcalReport report;
    Items items = Parse(text, DefaultReminderSound(settings), report);
    if (!report.ok)
        return report;
    if (!database.IsOpen()) {
        report.Fail("the database is not open.");
        return report;
    }
    // A copy of the state before the import, for the user to go back to; the import does not
    // wait on it.
    if (const BackupResult saved = DbBackup::Make(database.Path(), "import"); !saved.Ok())
        Log("IcalImport::ImportText()", "no backup before the import: " + saved.error);
    DbIcalUids uids(database);
    if (!uids.EnsureTable()) {
        report.Fail("the database could not be prepared for the import.");
        return report;
    }
    Database::Transaction transaction(database);
    if (!transaction.Ok()) {
        report.Fail("the database could not begin the import.");
        return report;
    }
    auto failed = [&](const std::string& what) {
        IcalReport failure;
        failure.Fail("the " + what + " could not be stored; nothing was changed.");
        return failure;
    };

    // What each component added: a component all of whose items were there before was
    // imported before; one whose items are all new or partly new counts as taken.
    std::vector<int> added(items.outcomes.size(), 0);
    std::vector<int> found(items.outcomes.size(), 0);
    std::unordered_set<std::string> seen;
    if (!uids.AllUids(seen)) {
        report.Fail("the items imported before could not be read; nothing was changed.");
        return report;
    }
    // A key brought in before (or twice in this file) adds nothing.
    auto isNew = [&](const std::string& uid, int component) {
        if (!seen.insert(uid).second) {
            ++found[component];
            return false;
        }
        ++added[component];
        return true;
    };
    DbReminders reminders(database);
    DbReminderExceptions exceptions(database);
    for (auto& [uid, component, record] : items.reminders) {
        if (!isNew(uid, component))
            continue;
        if (!reminders.Save(record) || !uids.Add(uid, "reminder", std::to_string(record.id)))
            return failed("reminders");
        ++report.reminders;
        if (!StoreExceptions(exceptions, items, uid, record.id))
            return failed("reminders");
    }
    DbNotes notes(database);
    for (auto& [uid, component, note] : items.notes) {
        if (!isNew(uid, component))
            continue;
        NoteMap cache;
        const std::string old = notes.ReadDay(note.first, cache);
        const std::string lineEnd = old.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        const std::string combined = old.empty() ? note.second : old + lineEnd + note.second;
        const std::string key =
            DbNotes::DayKey(note.first.Year(), note.first.Month(), note.first.Day());
        if (!notes.WriteDay(note.first, combined) || !uids.Add(uid, "note", key))
            return failed("notes");
        ++report.notes;
    }
    DbTodo todo(database);
    std::deque<TodoItem> existing;
    // The new items go after the list's end, which only a whole read of the list knows.
    if (!items.todos.empty() && !todo.LoadAll(existing))
        return failed("todo items");
    int order = static_cast<int>(existing.size());
    for (auto& [uid, component, item] : items.todos) {
        if (!isNew(uid, component))
            continue;
        item.order = order++;
        if (!todo.Save(item) || !uids.Add(uid, "todo", std::to_string(item.id)))
            return failed("todo items");
        ++report.todos;
    }
    SpecialEventList events;
    for (auto& [uid, component, event] : items.events) {
        if (!isNew(uid, component))
            continue;
        if (report.events == 0 && !events.Load(EventsReadPath()))
            return failed("special events");
        events.Store(-1, event);
        if (!uids.Add(uid, "event", event.LineText()))
            return failed("special events");
        ++report.events;
    }

    report.itemsInFile = static_cast<int>(items.outcomes.size());
    for (std::size_t i = 0; i < items.outcomes.size(); ++i) {
        IcalOutcome outcome = items.outcomes[i];
        if (outcome != IcalOutcome::NotTaken && found[i] > 0 && added[i] == 0)
            outcome = IcalOutcome::AlreadyImported;
        switch (outcome) {
        case IcalOutcome::Taken:
            ++report.itemsTaken;
            break;
        case IcalOutcome::TakenInPart:
            ++report.itemsTakenInPart;
            break;
        case IcalOutcome::NotTaken:
            ++report.itemsNotTaken;
            break;
        case IcalOutcome::AlreadyImported:
            ++report.alreadyImported;
            break;
        }
    }

    // The events file lies outside the database: written first, put back if the commit fails.
    const std::string eventsPath = EventsFilePath();
    std::string oldEvents;
    const bool hadEvents = ReadFile(eventsPath, oldEvents);
    if (report.events > 0 && !events.Save(eventsPath))
        return failed("special events");
    if (!transaction.Commit()) {
        if (report.events > 0) {
            if (hadEvents ? !WriteFileAtomic(eventsPath, oldEvents) : !RemoveFile(eventsPath))
                return failed("import (and the events file could not be put back)");
        }
        return failed("import");
    }
    return report;
}

IcalReport IcalImport::ImportFile(Database& database, const SettingsStore& settings,
                                  const std::string& path)
{
    IcalReport report;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        report.Fail("the file " + path + " could not be read.");
        return report;
    }
    if (size > kMaxFileBytes) {
        report.Fail(Format("the file is too large for a calendar (%ju MB; at most %ju MB).",
                           size / (1024 * 1024), kMaxFileBytes / (1024 * 1024)));
        return report;
    }
    std::string text;
    if (!ReadFile(path, text)) {
        report.Fail("the file " + path + " could not be read.");
        return report;
    }
    return ImportText(database, settings, text);
}

} // namespace daybrook
