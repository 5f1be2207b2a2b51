// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/SyncStateTables.h"

#include "platform/SqlConnection.h"

namespace daybrook {

// The tables are made with IF NOT EXISTS, so calling this again on a file that already has them
// changes nothing.
void CreateSyncStateTables(SqlConnection& connection)
{
    // Besides the UID key, _href is UNIQUE, so no two rows can name the same place on the server.
    connection.Execute("CREATE TABLE IF NOT EXISTS SyncState (_uid TEXT PRIMARY KEY, "
                       "_kind TEXT NOT NULL, _href TEXT NOT NULL UNIQUE, _etag TEXT NOT NULL, "
                       "_hash TEXT NOT NULL)");
    // One row per collection address, holding that collection's last sync token.
    connection.Execute("CREATE TABLE IF NOT EXISTS SyncCollection (_address TEXT PRIMARY KEY, "
                       "_token TEXT NOT NULL)");
}

} // namespace daybrook
