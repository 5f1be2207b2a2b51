// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/undo/UndoHistory.h"

#include "base/AppLog.h"
#include "calendar/SpecialEventList.h"
#include "gui/frame/StoreSignals.h"
#include "gui/undo/StoreChangeCommand.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QMetaObject>
#include <algorithm>

namespace daybrook {

namespace {

CalDate DayOfKey(const std::string& key)
{
    // A key of any length but eight gives a default CalDate; otherwise the first four characters
    // are the year, the next two the month and the last two the day.
    if (key.size() != 8)
        return {};
    return CalDate(std::stoi(key.substr(0, 4)), std::stoi(key.substr(4, 2)),
                   std::stoi(key.substr(6, 2)));
}

std::string KeyOfDay(const CalDate& day)
{
    // Flush and Apply key m_noteCopy with these strings and turn them back into days with
    // DayOfKey.
    return DbNotes::DayKey(day.Year(), day.Month(), day.Day());
}

bool SameFields(const TodoItem& a, const TodoItem& b)
{
    // Only the values the user sees are compared; id and order are left out.
    return a.completion == b.completion && a.desc == b.desc && a.notes == b.notes;
}

const TodoItem* FindTodo(const std::vector<TodoItem>& items, int id)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [id](const TodoItem& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

std::vector<int> TodoIds(const std::vector<TodoItem>& items)
{
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const TodoItem& item : items)
        ids.push_back(item.id);
    return ids;
}

// Whether b is a in the same order with the same values, only numbered anew: nothing the user
// sees changed.
bool OnlyRenumbered(const std::vector<TodoItem>& a, const std::vector<TodoItem>& b)
{
    // Lists of different lengths are never equal here; the same ids in the same sequence with the
    // same visible values count, even when their order numbers differ.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const TodoItem& x, const TodoItem& y) { return x.id == y.id && SameFields(x, y); });
}

int Resolve(const std::map<int, int>& ids, int id)
{
    // Each entry maps to an id made later, so the walk ends.
    for (auto found = ids.find(id); found != ids.end(); found = ids.find(id))
        id = found->second;
    return id;
}

} // namespace

UndoHistory::UndoHistory(Database& database, ReminderStore& reminders, TodoStore& todo,
                         NoteCache& notes, SpecialEventList& specialEvents,
                         StoreSignals& storeSignals, QObject* parent)
    : QObject(parent), m_reminders(reminders), m_todo(todo), m_notes(notes),
      m_specialEvents(specialEvents), m_noteTable(database)
{
    m_stack.setObjectName(QStringLiteral("undoStack"));
    // Each store signal only marks what changed; the step itself is built later in Flush.
    connect(&storeSignals, &StoreSignals::remindersChanged, this, &UndoHistory::OnReminderChanged);
    connect(&storeSignals, &StoreSignals::todoChanged, this, &UndoHistory::OnTodoChanged);
    connect(&storeSignals, &StoreSignals::notesChanged, this, &UndoHistory::OnNoteChanged);
    connect(&storeSignals, &StoreSignals::specialEventsChanged, this,
            &UndoHistory::OnSpecialEventsChanged);
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::Start()
{
    ReadAll();
    // m_started lets Clear and the last Unrecorded take a fresh snapshot only once the first one
    // exists.
    m_started = true;
}

void UndoHistory::ReadAll()
{
    m_reminderCopy.clear();
    // Ids whose Get fails are left out of the snapshot.
    for (const auto& [id, entry] : m_reminders.Entries()) {
        if (std::optional<ReminderState> state = ReadReminder(id))
            m_reminderCopy.emplace(id, std::move(*state));
    }
    m_todoCopy = ReadTodo();
    m_noteCopy = ReadNotes();
    m_eventCopy = m_specialEvents.Events();
    // Pending marks are cleared so that the next step compares against this snapshot alone.
    m_changedReminders.clear();
    m_allReminders = false;
    m_todoChanged = false;
    m_changedNotes.clear();
    m_allNotes = false;
    m_eventsChanged = false;
}

std::optional<ReminderState> UndoHistory::ReadReminder(int id) const
{
    ReminderEntry entry;
    if (!m_reminders.Get(id, entry))
        return std::nullopt;
    ReminderState state{entry.ToRecord(), entry.exceptions, std::nullopt};
    // The snooze is read separately from the entry; a null pointer means none.
    if (const CalDateTime* snooze = m_reminders.SnoozedUntil(id))
        state.snooze = *snooze;
    return state;
}

std::vector<TodoItem> UndoHistory::ReadTodo() const
{
    return {m_todo.Items().begin(), m_todo.Items().end()};
}

NoteMap UndoHistory::ReadNotes()
{
    NoteMap notes;
    // The range spans years 1 to 9999, so every stored note lands in the map.
    m_noteTable.ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), notes);
    return notes;
}

void UndoHistory::ScheduleFlush()
{
    // One queued Flush per turn of the event loop, so every change the current event makes ends up
    // in the same step.
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    // Whatever else the event being handled changes joins the same step.
    QMetaObject::invokeMethod(this, &UndoHistory::Flush, Qt::QueuedConnection);
}

void UndoHistory::OnReminderChanged(int id)
{
    if (!Recording())
        return;
    // A negative id stands for the whole list.
    if (id < 0)
        m_allReminders = true;
    else
        m_changedReminders.insert(id);
    ScheduleFlush();
}

void UndoHistory::OnTodoChanged()
{
    if (!Recording())
        return;
    m_todoChanged = true;
    ScheduleFlush();
}

void UndoHistory::OnNoteChanged(const CalDate& day, bool manyDays)
{
    if (!Recording())
        return;
    if (manyDays)
        m_allNotes = true;
    else
        m_changedNotes.insert(KeyOfDay(day));
    ScheduleFlush();
}

void UndoHistory::OnSpecialEventsChanged()
{
    if (!Recording())
        return;
    m_eventsChanged = true;
    ScheduleFlush();
}

void UndoHistory::Flush()
{
    m_flushQueued = false;
    if (!Recording())
        return;
    StoreChange change;

    // After a whole-list reread, single-reminder marks are ignored and cleared below with the
    // rest.
    if (m_allReminders) {
        // The whole list was read again: nothing the user did, a new starting point.
        m_reminderCopy.clear();
        for (const auto& [id, entry] : m_reminders.Entries()) {
            if (std::optional<ReminderState> state = ReadReminder(id))
                m_reminderCopy.emplace(id, std::move(*state));
        }
    } else {
        for (int id : m_changedReminders) {
            const auto known = m_reminderCopy.find(id);
            std::optional<ReminderState> before;
            if (known != m_reminderCopy.end())
                before = known->second;
            std::optional<ReminderState> after = ReadReminder(id);
            if (after)
                m_reminderCopy[id] = *after;
            else
                m_reminderCopy.erase(id);
            // Both missing, or both present with equal values: no step.
            if (before == after)
                continue;
            // A snooze that went off (or was taken with its alarm) is no step of the user's.
            if (before && after && before->snooze && !after->snooze &&
                before->record == after->record && before->exceptions == after->exceptions)
                continue;
            change.reminders.push_back({id, std::move(before), std::move(after)});
        }
    }

    if (m_todoChanged) {
        std::vector<TodoItem> now = ReadTodo();
        // A list that was only renumbered records nothing, but the copy still takes the new
        // numbers below.
        if (now != m_todoCopy && !OnlyRenumbered(m_todoCopy, now)) {
            change.todo = true;
            change.todoBefore = std::move(m_todoCopy);
            change.todoAfter = now;
        }
        m_todoCopy = std::move(now);
    }

    // A day missing from the copy counts as empty text, so a new note records an empty "before"
    // and a deleted one an empty "after".
    const auto noteChanged = [&](const std::string& key, const std::string& after) {
        const auto known = m_noteCopy.find(key);
        const std::string before = known == m_noteCopy.end() ? std::string() : known->second;
        if (before != after)
            change.notes.push_back({key, before, after});
    };
    if (m_allNotes) {
        NoteMap now = ReadNotes();
        // Days that vanished from the table are recorded with an empty "after" before every
        // present day is compared.
        for (const auto& [key, text] : m_noteCopy) {
            if (!now.contains(key))
                noteChanged(key, {});
        }
        for (const auto& [key, text] : now)
            noteChanged(key, text);
        m_noteCopy = std::move(now);
    } else {
        for (const std::string& key : m_changedNotes) {
            const std::string after = m_notes.Note(DayOfKey(key));
            noteChanged(key, after);
            // An empty note is dropped from the copy, keeping "missing" and "empty" the same.
            if (after.empty())
                m_noteCopy.erase(key);
            else
                m_noteCopy[key] = after;
        }
    }

    // The events are compared as one list; when they are equal, the copy already matches.
    if (m_eventsChanged && m_specialEvents.Events() != m_eventCopy) {
        change.events = true;
        change.eventsBefore = std::move(m_eventCopy);
        change.eventsAfter = m_specialEvents.Events();
        m_eventCopy = change.eventsAfter;
    }

    // The marks are cleared whether or not a step came of them.
    m_changedReminders.clear();
    m_allReminders = false;
    m_todoChanged = false;
    m_changedNotes.clear();
    m_allNotes = false;
    m_eventsChanged = false;

    if (!change.Empty()) {
        const QString text = Describe(change);
        // push calls redo at once, which StoreChangeCommand skips the first time.
        m_stack.push(new StoreChangeCommand(*this, std::move(change), text));
    }
}

void UndoHistory::Undo()
{
    // Pending changes become their own step first, so that is the step undone; the Flush still
    // queued then finds nothing marked.
    Flush();
    m_stack.undo();
}

void UndoHistory::Redo()
{
    Flush();
    m_stack.redo();
}

void UndoHistory::Clear()
{
    // With no steps left, no recorded id needs resolving any more.
    m_stack.clear();
    m_reminderIds.clear();
    m_todoIds.clear();
    if (m_started)
        ReadAll();
}

UndoHistory::Unrecorded::Unrecorded(UndoHistory& history) : m_history(history)
{
    // The user's changes made so far become their own step before the unrecorded work begins.
    m_history.Flush();
    ++m_history.m_quiet;
}

UndoHistory::Unrecorded::~Unrecorded()
{
    // Only the outermost one takes a new snapshot, so what changed meanwhile becomes the new base
    // rather than part of a later step.
    if (--m_history.m_quiet == 0 && m_history.m_started)
        m_history.ReadAll();
}

int UndoHistory::ReminderId(int id) const
{
    // A step recorded with an id that undo later re-added under a new one still finds the item.
    return Resolve(m_reminderIds, id);
}

int UndoHistory::TodoId(int id) const
{
    return Resolve(m_todoIds, id);
}

bool UndoHistory::Apply(const StoreChange& change, bool forward, const QString& text)
{
    // Every part is attempted even after a failure, since each `&& ok` evaluates the apply first;
    // the copies are refreshed straight from the stores after each part.
    ++m_applying;
    bool ok = true;
    for (const StoreChange::Reminder& reminder : change.reminders) {
        // The current id is taken before applying because ApplyReminder may re-add the reminder
        // under a new id; the copy moves from the old id to the new one.
        const int before = ReminderId(reminder.id);
        ok = ApplyReminder(reminder.id, forward ? reminder.after : reminder.before) && ok;
        const int now = ReminderId(reminder.id);
        m_reminderCopy.erase(before);
        if (std::optional<ReminderState> state = ReadReminder(now))
            m_reminderCopy[now] = std::move(*state);
    }
    if (change.todo) {
        // Forward goes from "before" to "after", and undo the other way.
        ok = (forward ? ApplyTodo(change.todoBefore, change.todoAfter)
                      : ApplyTodo(change.todoAfter, change.todoBefore)) &&
             ok;
        m_todoCopy = ReadTodo();
    }
    for (const StoreChange::Note& note : change.notes) {
        const std::string& target = forward ? note.after : note.before;
        ok = ApplyNote(note.day, target) && ok;
        if (target.empty())
            m_noteCopy.erase(note.day);
        else
            m_noteCopy[note.day] = target;
    }
    if (change.events) {
        ok = ApplyEvents(forward ? change.eventsAfter : change.eventsBefore) && ok;
        m_eventCopy = m_specialEvents.Events();
    }
    --m_applying;
    if (!ok) {
        // Any refused part logs the step and emits failed with its text, once per Apply.
        Log("UndoHistory::Apply()",
            (forward ? "redo of " : "undo of ") + text.toStdString() + " was refused by a store");
        emit failed(forward ? tr("\"%1\" could not be redone completely.").arg(text)
                            : tr("\"%1\" could not be undone completely.").arg(text));
    }
    return ok;
}

bool UndoHistory::ApplyReminder(int recordedId, const std::optional<ReminderState>& target)
{
    const int id = ReminderId(recordedId);
    ReminderEntry entry;
    const bool exists = m_reminders.Get(id, entry) != 0;
    // No target means deleting, and a reminder that is already gone counts as success.
    if (!target)
        return !exists || m_reminders.Delete(id);

    ReminderRecord record = target->record;
    if (exists) {
        // An existing reminder is updated in place under its current id.
        record.id = id;
        if (!m_reminders.Update(record))
            return false;
    } else {
        // An id of -1 asks Add for a new one, which record.id then holds.
        record.id = -1;
        if (!m_reminders.Add(record))
            return false;
        // The id it had last, which every step that knew it resolves to, leads to the new one.
        m_reminderIds[id] = record.id;
        // A new reminder is stored enabled.
        if (!target->record.enabled && !m_reminders.SetEnabled(record.id, 0))
            return false;
    }
    ReminderEntry stored;
    // The exceptions are written only when they differ from what was stored.
    if (m_reminders.Get(record.id, stored) && stored.exceptions != target->exceptions &&
        !m_reminders.SetExceptions(record.id, target->exceptions))
        return false;
    if (target->snooze) {
        // Only a snooze still ahead comes back; one whose time passed has nothing to ring.
        const std::int64_t minutes = target->snooze->SecondsBetween(CalDateTime::Now()) / 60;
        if (minutes > 0 && !m_reminders.Snooze(record.id, static_cast<int>(minutes)))
            return false;
    }
    return true;
}

bool UndoHistory::ApplyTodo(const std::vector<TodoItem>& from, const std::vector<TodoItem>& to)
{
    bool ok = true;
    // Only what this step changed is touched: other items may have changed since.
    std::vector<int> doomed;
    // Items of "from" missing from "to" are found through their current ids; items already gone
    // are skipped, and the rest go in one DeleteMany call.
    for (const TodoItem& item : from) {
        TodoItem now;
        if (!FindTodo(to, item.id) && m_todo.GetById(TodoId(item.id), now))
            doomed.push_back(now.id);
    }
    if (!doomed.empty())
        ok = m_todo.DeleteMany(doomed) && ok;
    for (const TodoItem& item : to) {
        const TodoItem* old = FindTodo(from, item.id);
        TodoItem now;
        const bool exists = m_todo.GetById(TodoId(item.id), now) != 0;
        // An item new on this side, or one no longer stored, is added unless it is already there,
        // with -1 for id and order so the store numbers it.
        if (!old || !exists) {
            if (exists)
                continue;
            TodoItem added = item;
            added.id = -1;
            added.order = -1;
            if (!m_todo.Add(added)) {
                ok = false;
                continue;
            }
            // The id it had last, which every step that knew it resolves to, leads to the new one.
            m_todoIds[TodoId(item.id)] = added.id;
        } else if (!SameFields(*old, item)) {
            TodoItem updated = item;
            updated.id = now.id;
            updated.order = now.order;
            ok = m_todo.Update(updated) && ok;
        }
    }
    // The items' places: those of this step's other side, the rest after them.
    std::vector<int> order;
    // Only items of "to" that exist now take part in the order.
    for (const TodoItem& item : to) {
        TodoItem now;
        if (m_todo.GetById(TodoId(item.id), now))
            order.push_back(now.id);
    }
    // The order is set only when this step's id sequence differs, and its result is ignored.
    if (TodoIds(from) != TodoIds(to))
        (void)m_todo.ApplyOrder(order); // 0 also when the order was already so
    return ok;
}

bool UndoHistory::ApplyNote(const std::string& day, const std::string& text)
{
    const CalDate date = DayOfKey(day);
    // A note already holding the text succeeds without a write; otherwise SetNote must return 1.
    if (m_notes.Note(date) == text)
        return true;
    return m_notes.SetNote(date, text) == 1;
}

bool UndoHistory::ApplyEvents(const std::vector<SpecialEvent>& to)
{
    // Every event is deleted by index and the target list is stored anew.
    std::vector<int> all(static_cast<std::size_t>(m_specialEvents.Count()));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    m_specialEvents.Delete(all);
    for (const SpecialEvent& event : to)
        m_specialEvents.Store(-1, event);
    m_specialEvents.SetModified(true);
    // Reload runs even when Save failed; both must succeed.
    const bool saved = m_specialEvents.Save();
    // Read back, which announces the events to every view.
    return m_specialEvents.Reload() && saved;
}

QString UndoHistory::Describe(const StoreChange& change)
{
    if (!change.reminders.empty()) {
        const std::size_t count = change.reminders.size();
        const auto all = [&](auto test) {
            return std::all_of(change.reminders.begin(), change.reminders.end(), test);
        };
        // When all were deleted, or all added, the name says so; several mixed changes are "Edit
        // Reminders".
        if (all([](const StoreChange::Reminder& r) { return !r.after; }))
            return count == 1 ? tr("Delete Reminder") : tr("Delete Reminders");
        if (all([](const StoreChange::Reminder& r) { return !r.before; }))
            return count == 1 ? tr("Add Reminder") : tr("Add Reminders");
        if (count > 1)
            return tr("Edit Reminders");
        // With one reminder that was neither added nor deleted, both states exist.
        const ReminderState& before = *change.reminders.front().before;
        const ReminderState& after = *change.reminders.front().after;
        // A record that differs only in its enabled flag.
        ReminderRecord enabledOnly = before.record;
        enabledOnly.enabled = after.record.enabled;
        if (before.record != after.record && enabledOnly == after.record)
            return after.record.enabled ? tr("Enable Reminder") : tr("Disable Reminder");
        if (before.record == after.record && before.exceptions != after.exceptions) {
            // A day newly skipped, with a false value that was absent or true before, names the
            // step; other changes to the exceptions are moves.
            for (const auto& [day, moved] : after.exceptions) {
                const auto old = before.exceptions.find(day);
                if (!moved && (old == before.exceptions.end() || old->second))
                    return tr("Skip Occurrence");
            }
            return tr("Move Occurrence");
        }
        // Reached only with equal records and exceptions; a snooze that was set is named so, and
        // one that was removed is "Edit Reminder".
        if (before.record == after.record && after.snooze)
            return tr("Snooze Reminder");
        return tr("Edit Reminder");
    }
    if (change.todo) {
        const auto& before = change.todoBefore;
        const auto& after = change.todoAfter;
        int added = 0;
        int deleted = 0;
        int deletedDone = 0;
        const TodoItem* edited = nullptr;
        const TodoItem* editedBefore = nullptr;
        int edits = 0;
        // Items are counted as added, edited or deleted by id, ignoring order.
        for (const TodoItem& item : after) {
            const TodoItem* old = FindTodo(before, item.id);
            if (!old)
                ++added;
            else if (!SameFields(*old, item)) {
                ++edits;
                edited = &item;
                editedBefore = old;
            }
        }
        for (const TodoItem& item : before) {
            if (!FindTodo(after, item.id)) {
                ++deleted;
                deletedDone += item.IsCompleted() ? 1 : 0;
            }
        }
        const bool doneLeft = std::any_of(after.begin(), after.end(),
                                          [](const TodoItem& item) { return item.IsCompleted(); });
        if (added == 1 && deleted == 0 && edits == 0)
            return tr("Add Todo Item");
        if (deleted > 0 && added == 0 && edits == 0) {
            if (deleted > 1 && deletedDone == deleted && !doneLeft)
                return tr("Delete Completed");
            return deleted == 1 ? tr("Delete Todo Item") : tr("Delete Todo Items");
        }
        if (edits == 1 && added == 0 && deleted == 0) {
            // A single edit that completed the item is named for that.
            if (edited->IsCompleted() && !editedBefore->IsCompleted())
                return tr("Complete Todo Item");
            return tr("Edit Todo Item");
        }
        // Nothing added, deleted or edited: only the order changed.
        if (added == 0 && deleted == 0 && edits == 0) {
            // Only the order changed: the completed items gathered at the end is "Move Completed".
            const auto firstDone =
                std::find_if(after.begin(), after.end(),
                             [](const TodoItem& item) { return item.IsCompleted(); });
            // The completed items now form the tail of the list and did not before.
            const bool doneAtEnd = firstDone != after.end() &&
                                   std::all_of(firstDone, after.end(),
                                               [](const TodoItem& i) { return i.IsCompleted(); });
            if (doneAtEnd && TodoIds(before) != TodoIds(after)) {
                const auto wasDone =
                    std::find_if(before.begin(), before.end(),
                                 [](const TodoItem& i) { return i.IsCompleted(); });
                const bool wasAtEnd = std::all_of(
                    wasDone, before.end(), [](const TodoItem& i) { return i.IsCompleted(); });
                if (!wasAtEnd)
                    return tr("Move Completed");
            }
            return tr("Reorder Todo Items");
        }
        return tr("Edit Todo Items");
    }
    if (!change.notes.empty()) {
        const bool deleted =
            std::all_of(change.notes.begin(), change.notes.end(),
                        [](const StoreChange::Note& n) { return n.after.empty(); });
        if (change.notes.size() == 1)
            return deleted ? tr("Delete Note") : tr("Edit Note");
        return deleted ? tr("Delete Notes") : tr("Edit Notes");
    }
    // Steps with no changes are never pushed, so only the events are left.
    return tr("Edit Special Events");
}

} // namespace daybrook
