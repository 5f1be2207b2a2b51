// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/SyncAccount.h"

#include "base/SettingsStore.h"

namespace daybrook {

SyncAccount SyncAccount::Load(const SettingsStore& settings)
{
    // The braces fill the fields in declaration order (address, collection, user, home), so the
    // order of these keys must match the struct's fields.
    return {settings.Get(setting::kSyncAddress), settings.Get(setting::kSyncCollection),
            settings.Get(setting::kSyncUser), settings.Get(setting::kSyncHome)};
}

void SyncAccount::Save(SettingsStore& settings) const
{
    settings.Set(setting::kSyncAddress, address);
    settings.Set(setting::kSyncCollection, collection);
    settings.Set(setting::kSyncUser, user);
    settings.Set(setting::kSyncHome, home);
}

void SyncAccount::Forget(SettingsStore& settings)
{
    // Saving a default account writes empty strings to all four keys, so the next Load gives an
    // empty collection and IsSetUp is false.
    SyncAccount().Save(settings);
}

} // namespace daybrook
