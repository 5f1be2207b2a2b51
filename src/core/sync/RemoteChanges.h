// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/CalDavClient.h"

#include <map>
#include <string>
#include <vector>

namespace daybrook {

// What changed on the server since the state last synchronised.
struct RemoteChangeList {
    std::vector<DavEntry> changed;    // new, or with an ETag other than the one kept
    std::vector<std::string> removed; // kept hrefs the server no longer has
    std::string token;                // keep it once the changes are applied; empty: none
    bool fullListing = false;         // the whole collection was listed
};

// Lists the server's changes against the kept state (href -> ETag). With a token and a server
// that offers sync-collection only the changes since it are asked; a token the server refuses
// falls back to a full listing. Only a complete listing declares kept hrefs removed, and a
// member the server lists with an error is never taken as removed.
DavOutcome ListRemoteChanges(const CalDavClient& client,
                             const std::map<std::string, std::string>& known,
                             const std::string& token, bool offersSyncCollection,
                             RemoteChangeList& changes);

} // namespace daybrook
