// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/CalDavClient.h"
#include "sync/SyncReport.h"

#include <functional>
#include <string>
#include <vector>

namespace daybrook {

class Database;

// One synchronisation of the local items with a calendar collection.
//
// What is synchronised: reminders (VEVENT), daily notes (one VJOURNAL per day), todo items
// (VTODO) and the user's own special events (all-day VEVENTs); the shipped special events and
// subscribed calendars are not. Every item keeps a UID (the IcalUids table ties it to the item)
// and a SyncState row: its href, its ETag and the hash of the item as it was when both sides
// last agreed. A local change is an item whose hash differs from its row, however the change
// came about; a remote change is an ETag that differs.
//
// Conflicts lose nothing. Both sides changed one item: the version synchronised last wins (the
// local one, since this run synchronises it now), and the server's version is kept where the
// user sees it: a note holds both texts below a marker line; a reminder or todo item gets a
// copy marked as the other version (a reminder's copy is disabled). A side that deleted an item
// the other side changed gets the changed item back.
//
// Every transfer's result is written to the database (the item and its state in one
// transaction) as soon as it completes, and the sync token only at the end of a whole run, so
// a run stopped at any point leaves a state the next run completes from. Nothing is deleted
// locally except what a server listing says is gone and what the server had confirmed holding.
//
// The state belongs to one calendar: when a full listing no longer holds any item the server
// had confirmed (the calendar was deleted and made again, emptied, restored empty or is another
// server's), nothing is deleted here; with Permissions::fillOtherCalendar the state is
// forgotten and every local item is sent to it as new, else the run stops and asks. A run that
// would delete more than half of one side's items (and more than kMassDeleteMin) stops before
// deleting and asks too (Permissions::massDelete). An item the server refuses or does not
// confirm stays unsent, is named in the report and is tried again by the next run; a server
// object that cannot be read is named and left alone, and the local version of it is kept.
class SyncEngine {
public:
    // The marker line between the two versions of a conflicting note.
    static constexpr const char* kNoteMarker = "--- other version of this note ---";
    // The start of the copy's text for a conflicting reminder or todo item.
    static constexpr const char* kOtherVersion = "(other version) ";

    struct Paths {
        std::string ownEvents;     // the user's events file (written)
        std::string shippedEvents; // the events shipped with the program (never uploaded)
    };

    SyncEngine(Database& database, const CalDavClient& client, Paths paths,
               std::string defaultSound = {});

    // What a run may do once the user agreed (the window's question, or a command line flag).
    struct Permissions {
        // Send this computer's items to a calendar that is not the one synchronised before.
        bool fillOtherCalendar = false;
        // Delete more than half (and more than kMassDeleteMin) of the items on either side.
        bool massDelete = false;
    };
    // Deletions up to this many never count as a mass deletion.
    static constexpr int kMassDeleteMin = 10;

    SyncReport Run();

    Permissions permissions;

    // The account's calendar home. With it, the run goes on over the account's other calendars
    // once the default one is done (see AccountCalendarsRun); empty: the default calendar alone.
    std::string calendarHome;

    // Called (on the run's thread) as the run goes on: the items received, deleted and sent so
    // far, of all it has to do.
    std::function<void(int done, int total)> progress;
    // "Synchronizing: 1,200 of 8,650", the numbers grouped as the locale groups them.
    static std::string ProgressText(int done, int total);

    // Tests: called before each transfer with its kind ("put", "delete", "apply", "remove",
    // "token", and "sent" between a PUT's answer and the state written for it); answering true
    // stops the run there as if the server had gone away.
    std::function<bool(const char* point)> failAt;

    // Asked between items and batches: answering true ends the run there. Everything received
    // or sent so far stays stored, the report says it was stopped, and the next run goes on.
    std::function<bool()> stopRequested;

private:
    struct Impl;
    Database& m_database;
    const CalDavClient& m_client;
    Paths m_paths;
    std::string m_defaultSound;
};

} // namespace daybrook
