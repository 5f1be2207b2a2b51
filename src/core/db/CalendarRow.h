// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <string>

namespace daybrook {

// One calendar of the account: a collection on the server and the user's choices for it.
struct CalendarRow {
    std::int64_t id = 0;
    std::string address; // the collection's full address, ending in "/"
    std::string displayName;
    std::uint32_t rgb = 0; // 0xRRGGBB from the server's calendar colour; 0 = none given
    bool holdsEvents = true;
    bool holdsTasks = false;
    bool holdsJournals = false;
    bool readOnly = false;  // no write privilege on the collection
    bool shown = true;      // the user's tick
    bool isDefault = false; // new items go here; one calendar at most
    std::string syncToken;  // the collection's token of the last synchronisation

    bool operator==(const CalendarRow&) const = default;
};

} // namespace daybrook
