// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

class Database;
class NoteCache;
class ReminderStore;
class SpecialEventList;
class TodoStore;

// The stores of Daybrook's own items, handed together to whatever changes several kinds at
// once (an import, a restore, another program's writes). Each store announces its own changes.
struct ItemStores {
    Database& database;
    ReminderStore& reminders;
    TodoStore& todo;
    NoteCache& notes;
    SpecialEventList& events;

    // Reads every store again from the database and the events file after they changed behind
    // the stores; each announces once. False when the reminders or the todo list could not be
    // read (logged; the store is then empty).
    [[nodiscard]] bool ReloadAll();
};

} // namespace daybrook
