// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "ical/IcalRemark.h"

#include <string>
#include <vector>

namespace daybrook {

// How one component of a file was taken.
enum class IcalOutcome { Taken, TakenInPart, NotTaken, AlreadyImported };

// Why a whole import or export was refused.
enum class IcalFailure {
    None,
    NotICalendar,        // the text does not begin with BEGIN:VCALENDAR
    Incomplete,          // it does not end with END:VCALENDAR
    NotUtf8,             // it is not UTF-8
    TooDeep,             // BEGIN lines nest count levels deep, more than limit
    Unreadable,          // libical cannot read it
    NoCalendar,          // it holds no VCALENDAR
    FileUnreadable,      // the file at path cannot be read
    FileTooLarge,        // the file has count MB, more than limit
    FileNotWritten,      // the export cannot write path
    DatabaseClosed,      // the database is not open
    DatabaseNotPrepared, // the import's table of UIDs cannot be made
    CannotBegin,         // the import's transaction cannot begin
    EarlierUnreadable,   // the UIDs of earlier imports cannot be read
    RemindersNotStored,
    NotesNotStored,
    TodosNotStored,
    EventsNotStored,
    ImportNotStored,      // the commit failed
    EventsFileNotPutBack, // the commit failed and the events file could not be put back
    RemindersUnreadable,  // the export cannot read the reminders
    ExceptionsUnreadable, // nor their skipped and moved occurrences
    TodosUnreadable,      // nor the todo list
};

// What one iCalendar import or export did: the items taken of each kind, the items left out
// with their reasons, or why the whole file was refused. Every line is a kind with what it
// names; the window and the command line put it in words.
struct IcalReport {
    bool ok = true;
    IcalFailure failure = IcalFailure::None; // the whole file was refused: nothing was changed
    std::string failurePath;                 // FileUnreadable, FileNotWritten
    long long failureCount = 0;              // TooDeep (levels), FileTooLarge (MB)
    long long failureLimit = 0;              // the most TooDeep or FileTooLarge allow
    int reminders = 0;
    int notes = 0;
    int todos = 0;
    int events = 0;
    int alreadyImported = 0; // components whose items an earlier import brought in
    // The import's tally of the file's components (events, todos, journals): the four add up
    // to itemsInFile.
    int itemsInFile = 0;
    int itemsTaken = 0;
    int itemsTakenInPart = 0;
    int itemsNotTaken = 0;
    int passedOccurrences = 0;        // occurrences of repeats already past: counted, not stored
    std::vector<IcalRemark> problems; // each item left out
    std::vector<IcalRemark> remarks;  // items taken with a loss

    void Fail(IcalFailure why, std::string path = {}, long long count = 0, long long limit = 0)
    {
        ok = false;
        failure = why;
        failurePath = std::move(path);
        failureCount = count;
        failureLimit = limit;
    }
};

} // namespace daybrook
