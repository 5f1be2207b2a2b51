// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/SnoozeTables.h"

#include "platform/SqlConnection.h"

namespace daybrook {

void AddSnoozeTables(SqlConnection& db)
{
    db.Execute("CREATE TABLE IF NOT EXISTS Snoozes (_reminder INTEGER PRIMARY KEY, "
               "_until VARCHAR(16))");
    db.Execute("CREATE TABLE IF NOT EXISTS RunClock (_id INTEGER PRIMARY KEY, _seen VARCHAR(16))");
}

} // namespace daybrook
