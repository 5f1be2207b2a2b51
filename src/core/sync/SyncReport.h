// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/DavSession.h"

#include <string>
#include <vector>

namespace daybrook {

// What a run stopped to ask before it changed anything (see SyncEngine::Permissions).
enum class SyncQuestion {
    None,
    OtherCalendar, // the calendar is not the one synchronised before: fill it from here?
    MassDelete,    // the run would delete most of the items on one side: go ahead?
};

// What one synchronisation did.
struct SyncReport {
    bool ok = true; // false: something was left for the next run, or it stopped early
    int sent = 0;
    int received = 0;
    int deleted = 0;
    int conflicts = 0;
    // One entry each, in the user's words; a technical line may follow on a line of its own.
    std::vector<std::string> problems;
    DavOutcome failure; // why it stopped, when it did
    int waiting = 0;    // changes made here that are not on the server when the run ended
    SyncQuestion question = SyncQuestion::None;
    bool stopped = false; // the user stopped it; what was done is kept, the next run goes on
    // One line for each calendar of the account besides the default one, in the user's words
    // ("Work: received 12, sent 0, deleted 1").
    std::vector<std::string> calendars;
    // For MassDelete: the deletions the run would have made, and the items on that side.
    int deleteHere = 0;
    int itemsHere = 0;
    int deleteThere = 0;
    int itemsThere = 0;

    // "Sent: 3, received: 5, deleted: 1, conflicts: 0"
    std::string Summary() const;
    // Why the run stopped, in the user's words, with the technical line after it when there is
    // one ("The calendar on the server is gone (404). ...\nPROPFIND ...: the server answered
    // 404"); empty when it did not stop.
    std::string FailureText() const;
    // The first line of FailureText, else of the first problem: for a status bar.
    std::string Headline() const;
};

} // namespace daybrook
