// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/CollectionDiscovery.h"

#include <string>

namespace daybrook {

class SettingsStore;

// What setting up the account needs besides the settings.
struct SyncSetupRequest {
    std::string address; // a server's, a user's or a calendar collection's address
    std::string user;    // empty: the server asks for no password
    std::string password;
    bool useSecretService = false; // normally SecretService::Answers()
    // The display name of the calendar for Daybrook's items; empty: the one named "Daybrook".
    std::string calendar = {};
};

// Sets up the CalDAV account without a window: finds (or makes) the collection, keeps the
// password, and stores the account in the settings. When the collection differs from the one
// synchronised before, the state kept for that one is forgotten, so that nothing of the old
// collection is taken as deleted from the new one. output receives the report; 0 when the
// account is set up, 1 when nothing was changed.
int RunSyncSetup(SettingsStore& settings, const SyncSetupRequest& request, std::string& output);

// RunSyncSetup's second half, for a caller that found the collection on another thread
// (outcome and found are CollectionDiscovery::Find's).
int KeepSyncSetup(SettingsStore& settings, const SyncSetupRequest& request,
                  const DavOutcome& outcome, const DiscoveredCollection& found,
                  std::string& output);

} // namespace daybrook
