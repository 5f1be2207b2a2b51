// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/ItemStores.h"

#include "base/AppLog.h"
#include "calendar/SpecialEventList.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

namespace daybrook {

bool ItemStores::ReloadAll()
{
    // The notes first: a cell that shows a reminder or an event shows the day's note too.
    notes.Reload();
    bool read = true;
    if (!reminders.Load()) {
        Log("ItemStores::ReloadAll()", "the reminders could not be read again");
        read = false;
    }
    if (!todo.Reload()) {
        Log("ItemStores::ReloadAll()", "the todo list could not be read again");
        read = false;
    }
    if (!events.Reload())
        Log("ItemStores::ReloadAll()", "the special events could not be read again");
    return read;
}

} // namespace daybrook
