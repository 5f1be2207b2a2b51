#pragma once

#include "sync/CalDavClient.h"

#include <functional>
#include <string>
#include <vector>

namespace daybrook {

class Database;

// What one synchronisation did.
struct SyncReport {
    bool ok = true; // false: it stopped early (the rest is done by the next run)
    int sent = 0;
    int received = 0;
    int deleted = 0;
    int conflicts = 0;
    std::vector<std::string> problems; // one line each, for the user
    DavOutcome failure;                // why it stopped, when it did

    // "Sent: 3, received: 5, deleted: 1, conflicts: 0"
    std::string Summary() const;
};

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
// locally except what a server listing says is gone.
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

    SyncReport Run();

    // Tests: called before each transfer with its kind ("put", "delete", "apply", "remove",
    // "token", and "sent" between a PUT's answer and the state written for it); answering true
    // stops the run there as if the server had gone away.
    std::function<bool(const char* point)> failAt;

private:
    struct Impl;
    Database& m_database;
    const CalDavClient& m_client;
    Paths m_paths;
    std::string m_defaultSound;
};

} // namespace daybrook
