// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/DbReceivedIcs.h"

#include "platform/SqlConnection.h"

namespace daybrook {

// Returns 1 once the table exists and 0 when closed or on failure. _uid is the primary key, so
// there is one text per UID, and _ics may not be NULL.
int DbReceivedIcs::EnsureTable()
{
    if (!IsOpen())
        return 0;
    try {
        Connection().Execute("CREATE TABLE IF NOT EXISTS ReceivedIcs (_uid TEXT PRIMARY KEY, "
                             "_ics TEXT NOT NULL)");
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReceivedIcs::EnsureTable()", error);
        return 0;
    }
}

// ics is written only when a row is found. With no row, a closed database or a thrown error, the
// caller's string is left as it was.
bool DbReceivedIcs::Get(const std::string& uid, std::string& ics)
{
    if (!IsOpen())
        return false;
    try {
        SqlStatement row = Connection().Prepare("SELECT _ics FROM ReceivedIcs WHERE _uid = ?");
        row.Bind(1, uid);
        if (!row.Step())
            return false;
        ics = row.GetText("_ics");
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbReceivedIcs::Get()", error);
        return false;
    }
}

// INSERT OR REPLACE overwrites the text kept for a UID, so each exchange keeps only the latest
// text. Returns 1 on success and 0 otherwise.
int DbReceivedIcs::Put(const std::string& uid, const std::string& ics)
{
    if (!IsOpen())
        return 0;
    try {
        Connection()
            .Prepare("INSERT OR REPLACE INTO ReceivedIcs (_uid, _ics) VALUES (?, ?)")
            .Bind(1, uid)
            .Bind(2, ics)
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReceivedIcs::Put()", error);
        return 0;
    }
}

// Returns 1 even when no row matched the UID.
int DbReceivedIcs::Remove(const std::string& uid)
{
    if (!IsOpen())
        return 0;
    try {
        Connection().Prepare("DELETE FROM ReceivedIcs WHERE _uid = ?").Bind(1, uid).Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbReceivedIcs::Remove()", error);
        return 0;
    }
}

} // namespace daybrook
