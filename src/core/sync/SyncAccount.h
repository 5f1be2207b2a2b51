// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// The CalDAV account, as the [Sync] settings keep it.
struct SyncAccount {
    std::string address;    // what the user gave
    std::string collection; // the calendar collection found from it
    std::string user;
    // The account's calendar home, where its other calendars are listed; empty: none known.
    std::string home = {};

    // An account is set up once its collection was found.
    bool IsSetUp() const { return !collection.empty(); }

    static SyncAccount Load(const SettingsStore& settings);
    void Save(SettingsStore& settings) const;
    // Empties the account's settings (the password is SyncPassword's to forget).
    static void Forget(SettingsStore& settings);
};

} // namespace daybrook
