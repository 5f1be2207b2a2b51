// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "db/DbNotes.h"
#include "gui/undo/StoreChange.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <map>
#include <set>
#include <vector>

namespace daybrook {

class Database;
class NoteCache;
class ReminderStore;
class SpecialEventList;
class StoreSignals;
class TodoStore;

// The undo history of the user's changes to notes, reminders, todo items and special events,
// for as long as the program runs. It keeps a copy of what the stores hold and listens to their
// announcements: whatever changed while one event was handled (one click, one key, one dialog's
// OK) becomes one step, named after what it did ("Delete Reminder"). Undo and redo go through
// the stores like any edit, so the views follow and the synchronisation sends the result.
// Changes that are not the user's (a synchronisation, an import, a restore) are made inside
// an Unrecorded scope.
class UndoHistory : public QObject {
    Q_OBJECT

public:
    UndoHistory(Database& database, ReminderStore& reminders, TodoStore& todo, NoteCache& notes,
                SpecialEventList& specialEvents, StoreSignals& storeSignals,
                QObject* parent = nullptr);
    ~UndoHistory() override;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Takes what the stores hold now as the starting point; nothing is recorded before.
    void Start();

    QUndoStack& Stack() { return m_stack; }
    // The pending changes become a step first.
    void Undo();
    void Redo();
    // Forgets every step (another database was put in place).
    void Clear();
    // Makes the changes gathered since the last step into one; done on its own once the
    // current event is handled.
    void Flush();

    // Changes made while one of these lives are not the user's: they are not recorded, and the
    // history's copy of the stores is read anew when the last one ends.
    class Unrecorded {
    public:
        explicit Unrecorded(UndoHistory& history);
        ~Unrecorded();
        Unrecorded(const Unrecorded&) = delete;
        Unrecorded& operator=(const Unrecorded&) = delete;

    private:
        UndoHistory& m_history;
    };

    // Puts one side of a step back through the stores (after when forward, else before).
    // False, with failed emitted, when a store refused part of it.
    bool Apply(const StoreChange& change, bool forward, const QString& text);

    // The id the reminder recorded as id has now: a deleted reminder comes back with a new one.
    int ReminderId(int id) const;
    int TodoId(int id) const;

    // The name of the step change makes.
    static QString Describe(const StoreChange& change);

signals:
    // A step could not be undone or redone completely; message says so.
    void failed(const QString& message);

private:
    void OnReminderChanged(int id);
    void OnTodoChanged();
    void OnNoteChanged(const CalDate& day, bool manyDays);
    void OnSpecialEventsChanged();
    bool Recording() const { return m_started && m_quiet == 0 && m_applying == 0; }
    void ScheduleFlush();

    std::optional<ReminderState> ReadReminder(int id) const;
    std::vector<TodoItem> ReadTodo() const;
    NoteMap ReadNotes();
    void ReadAll();

    bool ApplyReminder(int recordedId, const std::optional<ReminderState>& target);
    bool ApplyTodo(const std::vector<TodoItem>& from, const std::vector<TodoItem>& to);
    bool ApplyNote(const std::string& day, const std::string& text);
    bool ApplyEvents(const std::vector<SpecialEvent>& to);

    ReminderStore& m_reminders;
    TodoStore& m_todo;
    NoteCache& m_notes;
    SpecialEventList& m_specialEvents;
    DbNotes m_noteTable;
    QUndoStack m_stack;

    bool m_started = false;
    int m_quiet = 0;
    int m_applying = 0;
    bool m_flushQueued = false;

    // The stores as the last step left them.
    std::map<int, ReminderState> m_reminderCopy;
    std::vector<TodoItem> m_todoCopy;
    NoteMap m_noteCopy;
    std::vector<SpecialEvent> m_eventCopy;

    // What changed since the last step.
    std::set<int> m_changedReminders;
    bool m_allReminders = false;
    bool m_todoChanged = false;
    std::set<std::string> m_changedNotes;
    bool m_allNotes = false;
    bool m_eventsChanged = false;

    // An item's id when it was deleted -> the id it came back with when that was undone. Ids
    // are never used twice, so following the entries ends at the id the item has now.
    std::map<int, int> m_reminderIds;
    std::map<int, int> m_todoIds;
};

} // namespace daybrook
