// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

class SqlConnection;

// The tables of the snoozed alarms and of the time Daybrook was last seen running. Made when
// missing: by the schema update that brought them in, and again before the first use, so that
// a file made blank by this release has them too.
//   Snoozes:  one row per snoozed reminder, _until "YYYY-MM-DD HH:MM" (local wall clock).
//   RunClock: one row (_id 1), _seen "YYYY-MM-DD HH:MM", the last minute Daybrook ran.
// Throws SqlError when a table cannot be made.
void AddSnoozeTables(SqlConnection& db);

} // namespace daybrook
