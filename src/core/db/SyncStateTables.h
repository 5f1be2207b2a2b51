// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

class SqlConnection;

// The tables the synchronisation keeps its state in: SyncState, one row per item on the
// server (its UID, what kind of item it is, its href, the ETag and a hash of the content last
// synchronised), and SyncCollection, the sync token of the collection. Existing tables are
// kept. Throws SqlError when they cannot be made.
void CreateSyncStateTables(SqlConnection& connection);

} // namespace daybrook
