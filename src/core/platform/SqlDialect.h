// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

// Rewrites a statement written in the Access dialect the table classes use into SQLite:
//   #12-25-2007#                                   -> '2007-12-25' (dates are stored as ISO texts)
//   DELETE * FROM t                                -> DELETE FROM t
//   c AUTOINCREMENT CONSTRAINT n PRIMARY KEY       -> c INTEGER PRIMARY KEY AUTOINCREMENT
//   MEMO (a column type in CREATE / ALTER)         -> TEXT
// MEMO must become TEXT: SQLite gives an unknown type name numeric affinity, which would store
// a note such as "007" or "1.50" as the number 7 or 1.5.
// Quoted texts, "identifiers" and [identifiers] are copied untouched; everything else SQLite
// accepts as it is ([name], LONG, BYTE, VARCHAR(n), Between ... And). A malformed date literal
// is left alone so that the engine rejects the statement instead of matching a wrong day.
std::string TranslateAccessSql(std::string_view sql);

// The ISO text of a day, "YYYY-MM-DD": the stored form of every date.
std::string IsoDateText(int year, int month, int day);

} // namespace daybrook
