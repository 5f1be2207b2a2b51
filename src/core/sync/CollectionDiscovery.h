// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/DavSession.h"

#include <string>

namespace daybrook {

struct DiscoveredCollection {
    std::string address; // the calendar collection's full address, ending in "/"
    bool created = false;
};

// Finds the calendar collection Daybrook keeps its items in, from what the user typed: a
// collection's own address is used as it is; a server's or a user's address leads through
// /.well-known/caldav (RFC 6764), the current user principal and its calendar home set to the
// collection named "Daybrook", which is made with MKCALENDAR when the home has none.
class CollectionDiscovery {
public:
    static constexpr const char* kCollectionName = "Daybrook";

    [[nodiscard]] static DavOutcome Find(const DavSession& session, const std::string& address,
                                         DiscoveredCollection& found);

    // The address the user typed, with "https://" in front when it names no scheme.
    static std::string Normalise(const std::string& typed);
};

} // namespace daybrook
