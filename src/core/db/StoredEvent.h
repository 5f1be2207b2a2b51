// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <string>

namespace daybrook {

// An item of one of the account's calendars that is none of Daybrook's own kinds, kept as it
// came: a VEVENT (or the VTODO of another task list) with its repeats and exceptions.
struct StoredEvent {
    std::int64_t calendarId = 0;
    std::string uid;
    std::string ics;          // the whole VCALENDAR text as received, or as edited here
    std::string href;         // where it lives on the server
    std::string etag;         // the server's ETag of that text
    bool changedHere = false; // edited in Daybrook, to be sent to its calendar
    bool deletedHere = false; // deleted in Daybrook, to be deleted on the server

    bool operator==(const StoredEvent&) const = default;
};

} // namespace daybrook
