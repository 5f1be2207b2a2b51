// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbCalendars.h"
#include "sync/CalDavClient.h"

#include <functional>
#include <string>
#include <vector>

namespace daybrook {

class Database;

// What one run did with one calendar of the account besides the default one.
struct CalendarSyncResult {
    DavOutcome failure; // why it stopped, when it did
    bool stopped = false;
    int received = 0;
    int sent = 0;
    int deleted = 0;
    std::vector<std::string> problems; // in the user's words
    // The server's listing would delete most of the calendar's items here: none was deleted.
    int deleteHere = 0;
    int itemsHere = 0;

    bool Ok() const { return failure.Ok() && !stopped && problems.empty(); }
    // "Work: received 12, sent 0, deleted 1"
    std::string Line(const std::string& calendarName) const;
};

// Synchronises one calendar of the account that is not Daybrook's own: its objects are kept in
// DbEvents as the server sent them, with their href and ETag, so that later edits and
// deletions on any device arrive. What was changed or deleted here (changedHere,
// deletedHere) goes back to that calendar with If-Match; both sides changing one item keeps
// the edit made here. A read-only calendar is never written: its items changed here are named
// and left as they are.
//
// The calendar's sync token is kept only when every change it stands for was stored, so a run
// stopped anywhere is completed by the next one. Nothing is thrown.
class CalendarSync {
public:
    CalendarSync(Database& database, const CalDavClient& client, CalendarRow calendar);

    CalendarSyncResult Run();

    // Asked between batches and items; true ends the run there (what was done stays done).
    std::function<bool()> stopRequested;
    // Lets the run delete more than half (and more than SyncEngine::kMassDeleteMin) of the
    // calendar's items here, as a calendar emptied or made again on the server would.
    bool allowMassDelete = false;

private:
    struct Impl;
    Database& m_database;
    const CalDavClient& m_client;
    CalendarRow m_calendar;
};

} // namespace daybrook
