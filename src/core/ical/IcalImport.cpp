// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalImport.h"

#include "base/AppLog.h"
#include "calendar/DateUtils.h"
#include "calendar/SpecialEventList.h"
#include "db/DbBackup.h"
#include "db/DbBase.h"
#include "db/DbNotes.h"
#include "ical/DbIcalUids.h"
#include "ical/IcalMapping.h"
#include "ical/IcalZone.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "reminders/ReminderSettings.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unordered_set>

namespace daybrook {

namespace {

// Whether text, apart from white space around it, begins and ends as an iCalendar object.
IcalFailure WholeOrWhyNot(const std::string& text)
{
    // Leading white space and the listed bytes are skipped, then the next 15 characters must match
    // "begin:vcalendar" in any case. A shorter text gives a shorter substring and fails.
    const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string::npos || ToLowerAscii(text.substr(first, 15)) != "begin:vcalendar")
        return IcalFailure::NotICalendar;
    // "end:vcalendar" is 13 characters long, so it must end at last. For a text ending
    // "END:VCALENDAR\r\n", last is the final 'R' and last - 12 is the 'E'. The check last < 12
    // keeps the subtraction from wrapping around.
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last < 12 || ToLowerAscii(text.substr(last - 12, 13)) != "end:vcalendar")
        return IcalFailure::Incomplete;
    return IcalFailure::None;
}

// How deeply BEGIN lines nest, read before libical sees the text (its parser recurses).
int NestingDepth(const std::string& text)
{
    // Lines are split at '\n'. A '\r' left at a line's end does not affect the prefix test, and
    // folded continuation lines start with a space, so they never count. Stray END lines can drive
    // depth below zero, but only the deepest level matters: VCALENDAR, VEVENT and VALARM give 3.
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
    // The cheap text checks run first and in this order, so malformed input is refused before the
    // lock is taken or libical recurses into it.
    if (const IcalFailure why = WholeOrWhyNot(text); why != IcalFailure::None) {
        report.Fail(why);
        return items;
    }
    if (!IsValidUtf8(text)) {
        report.Fail(IcalFailure::NotUtf8);
        return items;
    }
    if (const int depth = NestingDepth(text); depth > kMaxNesting) {
        report.Fail(IcalFailure::TooDeep, {}, depth, kMaxNesting);
        return items;
    }
    const std::lock_guard lock(IcalMapping::LibicalLock());
    IcalComponentPtr root(icalparser_parse_string(text.c_str()));
    if (!root) {
        report.Fail(IcalFailure::Unreadable);
        return items;
    }
    // The parse result is accepted if it is a VCALENDAR itself or holds one at its top level.
    if (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT &&
        !icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
        report.Fail(IcalFailure::NoCalendar);
        return items;
    }
    // keepPastDays is 0 here.
    items = IcalMapping::CalendarToItems(root.get(),
                                         {.defaultSound = defaultSound, .keepPastDays = 0}, report);
    return items;
}

namespace {

// A day's note with the imported text on a line of its own below what the day held.
std::string Appended(const std::string& old, const std::string& text)
{
    // An empty day takes the text as it is. Otherwise the new line uses the line ending the old
    // note already has, "\r\n" if it holds one anywhere.
    if (old.empty())
        return text;
    const std::string lineEnd = old.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    return old + lineEnd + text;
}

// Stores what is new in items through the stores, inside the caller's transaction; false
// with the report failed when something could not be stored. batched is set once a store has
// taken a batch, which it then holds in memory whatever becomes of the transaction.
bool StoreItems(ItemStores& stores, IcalItems& items, DbIcalUids& uids, IcalReport& report,
                bool& batched)
{
    // Counts set so far are dropped, so a failed report never shows items that the rollback takes
    // away again.
    auto failed = [&](IcalFailure why) {
        report = IcalReport();
        report.Fail(why);
        return false;
    };

    // What each component added: a component all of whose items were there before was
    // imported before; one whose items are all new or partly new counts as taken.
    std::vector<int> added(items.outcomes.size(), 0);
    std::vector<int> found(items.outcomes.size(), 0);
    std::unordered_set<std::string> seen;
    // seen starts with every UID stored before, so both earlier imports and repeats within this
    // file are caught by one set.
    if (!uids.AllUids(seen)) {
        report.Fail(IcalFailure::EarlierUnreadable);
        return false;
    }
    // A key brought in before (or twice in this file) adds nothing.
    auto isNew = [&](const std::string& uid, int component) {
        // The count goes to the component the item came from. An item that is not new is left in
        // items and never stored.
        if (!seen.insert(uid).second) {
            ++found[component];
            return false;
        }
        ++added[component];
        return true;
    };

    std::vector<ReminderStore::NewReminder> reminders;
    std::vector<const std::string*> reminderUids;
    // Records and their exceptions are moved out of items, which is read only once. The UID stays
    // in items and is referenced by pointer.
    for (auto& [uid, component, record] : items.reminders) {
        if (!isNew(uid, component))
            continue;
        const auto exceptions = items.exceptions.find(uid);
        reminders.push_back({std::move(record), exceptions == items.exceptions.end()
                                                    ? OccurrenceExceptions{}
                                                    : std::move(exceptions->second)});
        reminderUids.push_back(&uid);
    }
    // The UIDs are recorded after AddMany because their key is each record's id as the store left
    // it.
    if (!stores.reminders.AddMany(reminders))
        return failed(IcalFailure::RemindersNotStored);
    // Set after a successful AddMany even when a later step fails, so ImportText knows to reload
    // the stores.
    batched = batched || !reminders.empty();
    for (std::size_t i = 0; i < reminders.size(); ++i) {
        if (!uids.Add(*reminderUids[i], "reminder", std::to_string(reminders[i].record.id)))
            return failed(IcalFailure::RemindersNotStored);
    }
    report.reminders = static_cast<int>(reminders.size());

    // Several journals of one day go below each other, in file order.
    std::vector<std::pair<CalDate, std::string>> notes;
    std::map<std::string, std::size_t> noteOfDay;
    for (auto& [uid, component, note] : items.notes) {
        if (!isNew(uid, component))
            continue;
        const std::string key =
            DbNotes::DayKey(note.first.Year(), note.first.Month(), note.first.Day());
        // first is true for a day's first journal in this run, which is appended to the day's
        // stored note. A second journal on the same day is appended to that combined text, keeping
        // file order.
        const auto [at, first] = noteOfDay.emplace(key, notes.size());
        if (first)
            notes.emplace_back(note.first, Appended(stores.notes.Note(note.first), note.second));
        else
            notes[at->second].second = Appended(notes[at->second].second, note.second);
        // Every journal keeps its own UID, under the day's key, even when several were merged into
        // one note.
        if (!uids.Add(uid, "note", key))
            return failed(IcalFailure::NotesNotStored);
        ++report.notes;
    }
    // Set before SetMany, unlike the other kinds, so a SetMany that fails part way still leads to
    // a reload.
    batched = batched || !notes.empty();
    if (!stores.notes.SetMany(notes))
        return failed(IcalFailure::NotesNotStored);

    std::vector<TodoItem> todos;
    std::vector<const std::string*> todoUids;
    for (auto& [uid, component, item] : items.todos) {
        if (!isNew(uid, component))
            continue;
        todos.push_back(std::move(item));
        todoUids.push_back(&uid);
    }
    if (!stores.todo.AppendMany(todos))
        return failed(IcalFailure::TodosNotStored);
    batched = batched || !todos.empty();
    for (std::size_t i = 0; i < todos.size(); ++i) {
        if (!uids.Add(*todoUids[i], "todo", std::to_string(todos[i].id)))
            return failed(IcalFailure::TodosNotStored);
    }
    report.todos = static_cast<int>(todos.size());

    std::vector<SpecialEvent> events;
    for (auto& [uid, component, event] : items.events) {
        if (!isNew(uid, component))
            continue;
        // The UID is recorded before the event is stored, keyed by its line text. The event is
        // copied, not moved.
        if (!uids.Add(uid, "event", event.LineText()))
            return failed(IcalFailure::EventsNotStored);
        events.push_back(event);
    }
    report.events = static_cast<int>(events.size());

    // outcomes holds one entry per component. A component that the mapping took but whose items
    // were all found and none added is counted as imported before: found 2, added 0 becomes
    // AlreadyImported, while found 1, added 1 keeps its outcome.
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

    // The events file lies outside the database: written last, put back by the caller when
    // the commit fails.
    if (!stores.events.AddMany(events, EventsFilePath()))
        return failed(IcalFailure::EventsNotStored);
    // Only reached after the events file was written, so batched covers the events store too.
    batched = batched || !events.empty();
    return true;
}

} // namespace

IcalReport IcalImport::ImportText(ItemStores& stores, SettingsStore& settings,
                                  const std::string& text)
{
    IcalReport report;
    // Parse failures return before the database is touched, even before it is checked as open.
    Items items = Parse(text, DefaultReminderSound(settings), report);
    if (!report.ok)
        return report;
    Database& database = stores.database;
    if (!database.IsOpen()) {
        report.Fail(IcalFailure::DatabaseClosed);
        return report;
    }
    // A copy of the state before the import, for the user to go back to; the import does not
    // wait on it.
    if (const BackupResult saved = DbBackup::Make(database.Path(), "import"); !saved.Ok())
        Log("IcalImport::ImportText()", "no backup before the import: " + saved.error);
    DbIcalUids uids(database);
    if (!uids.EnsureTable()) {
        report.Fail(IcalFailure::DatabaseNotPrepared);
        return report;
    }
    // The events file's old content is read before any change, so it can be written back if the
    // commit fails. When it could not be read, the file is removed instead.
    const std::string eventsPath = EventsFilePath();
    std::string oldEvents;
    const bool hadEvents = ReadFile(eventsPath, oldEvents);
    bool stored = false;
    bool batched = false;
    {
        // On any failure the transaction is left without a commit, so no table change is kept.
        Database::Transaction transaction(database);
        if (!transaction.Ok()) {
            report.Fail(IcalFailure::CannotBegin);
            return report;
        }
        stored = StoreItems(stores, items, uids, report, batched);
        if (stored && !transaction.Commit()) {
            stored = false;
            // Taken before the report is reset, since the reset clears the events count that shows
            // the file was written.
            const bool wroteEvents = report.events > 0;
            report = IcalReport();
            report.Fail(IcalFailure::ImportNotStored);
            if (wroteEvents &&
                (hadEvents ? !WriteFileAtomic(eventsPath, oldEvents) : !RemoveFile(eventsPath)))
                report.Fail(IcalFailure::EventsFileNotPutBack);
        }
    }
    // Rolled back: the stores that took a batch show the tables as they are again.
    if (!stored && batched && !stores.ReloadAll())
        Log("IcalImport::ImportText()", "the stores could not be read again after a failed import");
    return report;
}

// The stores live only for this call; no window is shown their changes.
IcalReport IcalImport::ImportText(Database& database, SettingsStore& settings,
                                  const std::string& text)
{
    ReminderStore reminders(database, settings);
    TodoStore todo(database);
    NoteCache notes(database);
    SpecialEventList events;
    ItemStores stores{database, reminders, todo, notes, events};
    return ImportText(stores, settings, text);
}

IcalReport IcalImport::ImportFile(Database& database, SettingsStore& settings,
                                  const std::string& path)
{
    ReminderStore reminders(database, settings);
    TodoStore todo(database);
    NoteCache notes(database);
    SpecialEventList events;
    ItemStores stores{database, reminders, todo, notes, events};
    return ImportFile(stores, settings, path);
}

IcalReport IcalImport::ImportFile(ItemStores& stores, SettingsStore& settings,
                                  const std::string& path)
{
    IcalReport report;
    std::error_code error;
    // The size is checked before reading, and an error here also covers a missing file. The
    // figures in the report are whole MiB, rounded down: a 25 MiB file reports 25 against 20. A
    // file just over 20 MiB reports 20 against 20.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        report.Fail(IcalFailure::FileUnreadable, path);
        return report;
    }
    if (size > kMaxFileBytes) {
        report.Fail(IcalFailure::FileTooLarge, {}, static_cast<long long>(size / (1024 * 1024)),
                    static_cast<long long>(kMaxFileBytes / (1024 * 1024)));
        return report;
    }
    std::string text;
    // A file that passed the size check but cannot be read fails with the same FileUnreadable
    // failure.
    if (!ReadFile(path, text)) {
        report.Fail(IcalFailure::FileUnreadable, path);
        return report;
    }
    return ImportText(stores, settings, text);
}

} // namespace daybrook
