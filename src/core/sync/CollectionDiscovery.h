// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/DavSession.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// One calendar collection of the account, as its calendar home lists it.
struct AccountCalendar {
    std::string address; // the collection's full address, ending in "/"
    std::string displayName;
    std::uint32_t rgb = 0; // 0xRRGGBB from the server's calendar-color; 0: none given
    bool holdsEvents = true;
    bool holdsTasks = false;
    bool holdsJournals = false;
    bool readOnly = false; // the server grants this user no write privilege on it
};

struct DiscoveredCollection {
    std::string address; // the calendar collection's full address, ending in "/"
    bool created = false;
    std::string home; // the account's calendar home, ending in "/"; empty when none was found
    std::vector<AccountCalendar> calendars; // every calendar of the home, the one made included
};

// Finds the calendar collection Daybrook keeps its items in, from what the user typed: a
// collection's own address is used as it is; a server's or a user's address leads through
// /.well-known/caldav (RFC 6764), the current user principal and its calendar home set to the
// collection named "Daybrook", which is made with MKCALENDAR when the home has none. The
// account's other calendars are listed on the way.
class CollectionDiscovery {
public:
    static constexpr const char* kCollectionName = "Daybrook";

    // calendarName: the display name of the calendar to keep Daybrook's items in instead of
    // "Daybrook"; one that the home does not hold is refused, naming the calendars there.
    [[nodiscard]] static DavOutcome Find(const DavSession& session, const std::string& address,
                                         DiscoveredCollection& found,
                                         const std::string& calendarName = {});

    // Every calendar collection the calendar home holds (PROPFIND depth 1), in its order.
    [[nodiscard]] static DavOutcome ListCalendars(const DavSession& session,
                                                  const std::string& home,
                                                  std::vector<AccountCalendar>& calendars);

    // "#RRGGBB" or "#RRGGBBAA" as 0xRRGGBB; 0 for anything else.
    static std::uint32_t ParseColour(std::string_view text);

    // The address the user typed, with "https://" in front when it names no scheme.
    static std::string Normalise(const std::string& typed);
};

} // namespace daybrook
