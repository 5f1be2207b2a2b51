// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/DbIcalUids.h"

#include "platform/SqlConnection.h"

namespace daybrook {

// Returns 1 once the table exists and 0 when the database is closed or the statement throws.
// Because of IF NOT EXISTS, a table that is already there keeps its rows. The _uid primary key
// lets each UID appear only once, which Add and Set both depend on.
int DbIcalUids::EnsureTable()
{
    if (!IsOpen())
        return 0;
    try {
        Connection().Execute("CREATE TABLE IF NOT EXISTS IcalUids (_uid TEXT PRIMARY KEY, "
                             "_kind TEXT, _key TEXT)");
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbIcalUids::EnsureTable()", error);
        return 0;
    }
}

// A closed database and a failed query both answer false, so a caller cannot tell "never imported"
// apart from "could not be read".
bool DbIcalUids::Has(const std::string& uid)
{
    if (!IsOpen())
        return false;
    try {
        SqlStatement rows = Connection().Prepare("SELECT _uid FROM IcalUids WHERE _uid = ?");
        rows.Bind(1, uid);
        // The UID is the primary key, so there is at most one matching row. Whether Step finds it
        // is the whole answer.
        return rows.Step();
    } catch (const std::exception& error) {
        LogFailure("DbIcalUids::Has()", error);
        return false;
    }
}

// A plain INSERT collides with the _uid primary key when the UID is already kept. Set replaces
// that row instead.
int DbIcalUids::Add(const std::string& uid, const std::string& kind, const std::string& key)
{
    return Write("INSERT", uid, kind, key, "DbIcalUids::Add()");
}

int DbIcalUids::Set(const std::string& uid, const std::string& kind, const std::string& key)
{
    return Write("INSERT OR REPLACE", uid, kind, key, "DbIcalUids::Set()");
}

// Only the verb is spliced into the SQL text, and the three values are bound as parameters. Add
// and Set therefore share one statement and differ only in how an existing UID is handled.
int DbIcalUids::Write(const std::string& insert, const std::string& uid, const std::string& kind,
                      const std::string& key, const char* place)
{
    if (!IsOpen())
        return 0;
    try {
        Connection()
            .Prepare(insert + " INTO IcalUids (_uid, _kind, _key) VALUES (?, ?, ?)")
            .Bind(1, uid)
            .Bind(2, kind)
            .Bind(3, key)
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure(place, error);
        return 0;
    }
}

// Deleting a UID that is not kept changes no rows and still returns 1.
int DbIcalUids::Remove(const std::string& uid)
{
    if (!IsOpen())
        return 0;
    try {
        Connection().Prepare("DELETE FROM IcalUids WHERE _uid = ?").Bind(1, uid).Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbIcalUids::Remove()", error);
        return 0;
    }
}

bool DbIcalUids::ReadByUid(std::map<std::string, std::string>& items)
{
    items.clear();
    if (!IsOpen())
        return false;
    try {
        SqlStatement rows = Connection().Prepare("SELECT * FROM IcalUids");
        while (rows.Step())
            items.emplace(rows.GetText("_uid"),
                          rows.GetText("_kind") + "\n" + rows.GetText("_key"));
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbIcalUids::ReadByUid()", error);
        // Clears again so that rows stepped before the failure are not handed back as if complete.
        items.clear();
        return false;
    }
}

bool DbIcalUids::AllUids(std::unordered_set<std::string>& uids)
{
    uids.clear();
    if (!IsOpen())
        return false;
    try {
        SqlStatement rows = Connection().Prepare("SELECT _uid FROM IcalUids");
        while (rows.Step())
            uids.insert(rows.GetText("_uid"));
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbIcalUids::AllUids()", error);
        return false;
    }
}

// The map is reversed here. If several UIDs are tied to the same kind and key, emplace keeps the
// first one read and drops the rest. On a failure the map holds whatever rows were read before it.
std::map<std::string, std::string> DbIcalUids::ReadAll()
{
    std::map<std::string, std::string> uids;
    if (!IsOpen())
        return uids;
    try {
        SqlStatement rows = Connection().Prepare("SELECT * FROM IcalUids");
        while (rows.Step())
            uids.emplace(rows.GetText("_kind") + "\n" + rows.GetText("_key"), rows.GetText("_uid"));
    } catch (const std::exception& error) {
        LogFailure("DbIcalUids::ReadAll()", error);
    }
    return uids;
}

} // namespace daybrook
