// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/FindIndex.h"

#include "base/AppLog.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

namespace daybrook {

namespace {

constexpr const char* kPlace = "FindIndex";

// detail=none keeps only which items hold a word, not where: phrases are checked on the texts
// of the few items found, and the index stays well under a third of the file.
constexpr const char* kCreateTable =
    "CREATE VIRTUAL TABLE FindIndex USING fts5(body, content='', columnsize=0, detail=none, "
    "tokenize='unicode61 remove_diacritics 2')";

// The rowid and the text of a row of each table, as the triggers and the rebuild compute them.
// A note's day is stored as 'YYYY-MM-DD'.
struct Source {
    const char* table;
    const char* trigger; // name prefix of its three triggers
    const char* rowid;   // over the row "$"
    const char* body;
    const char* columns; // the columns rowid and body read
};

const std::array<Source, 3> kSources = {{
    {"Notes", "FindNotes",
     "10000000000 + CAST(replace(substr($._date, 1, 10), '-', '') AS INTEGER)", "$._text",
     "_date, _text"},
    {"Reminders", "FindReminders", "20000000000 + $._id", "$._text", "_id, _text"},
    {"Todo", "FindTodo", "30000000000 + $._id",
     "coalesce($._desc, '') || char(10) || coalesce($._notes, '')", "_id, _desc, _notes"},
}};

std::string Over(std::string expression, const std::string& row)
{
    for (std::size_t at = expression.find('$'); at != std::string::npos;
         at = expression.find('$', at + row.size()))
        expression.replace(at, 1, row);
    return expression;
}

std::string Insert(const Source& source, const char* alias)
{
    return "INSERT INTO FindIndex(rowid, body) VALUES (" + Over(source.rowid, alias) + ", " +
           Over(source.body, alias) + ");";
}

// A contentless index forgets an item only when given the very values it was filed under.
std::string Remove(const Source& source, const char* alias)
{
    return "INSERT INTO FindIndex(FindIndex, rowid, body) VALUES ('delete', " +
           Over(source.rowid, alias) + ", " + Over(source.body, alias) + ");";
}

std::vector<std::string> TriggerStatements(const Source& source)
{
    const std::string on = std::string(" ON ") + source.table + " BEGIN ";
    const std::string name = std::string("CREATE TRIGGER ") + source.trigger;
    return {
        name + "Insert AFTER INSERT" + on + Insert(source, "new") + " END",
        name + "Delete AFTER DELETE" + on + Remove(source, "old") + " END",
        // Renumbering the todo list or switching a reminder off leaves the index alone.
        name + "Update AFTER UPDATE OF " + source.columns + on + Remove(source, "old") + " " +
            Insert(source, "new") + " END",
    };
}

bool Exists(SqlConnection& db, const char* type, const std::string& name)
{
    SqlStatement row = db.Prepare("SELECT count(*) AS found FROM sqlite_schema WHERE type = ? "
                                  "AND name = ?");
    row.Bind(1, type).Bind(2, name);
    return row.Step() && row.GetInt("found") > 0;
}

void DropEverything(SqlConnection& db)
{
    for (const Source& source : kSources) {
        for (const char* event : {"Insert", "Delete", "Update"})
            db.Execute(std::string("DROP TRIGGER IF EXISTS ") + source.trigger + event);
    }
    // A damaged table may not drop as a whole (a part of it gone): its parts go one by one and
    // the table's own entry with them.
    try {
        db.Execute("DROP TABLE IF EXISTS FindIndex");
        return;
    } catch (const SqlError& error) {
        Log(kPlace, std::string("dropping the damaged index: ") + error.what());
    }
    for (const char* part : {"data", "idx", "content", "docsize", "config"})
        db.Execute(std::string("DROP TABLE IF EXISTS FindIndex_") + part);
    db.Execute("PRAGMA writable_schema = ON");
    try {
        db.Execute("DELETE FROM sqlite_schema WHERE name = 'FindIndex'");
    } catch (...) {
        db.Execute("PRAGMA writable_schema = OFF");
        throw;
    }
    db.Execute("PRAGMA writable_schema = OFF");
}

} // namespace

bool FindIndex::HasSourceTables(SqlConnection& db)
{
    for (const Source& source : kSources) {
        if (!Exists(db, "table", source.table))
            return false;
    }
    return true;
}

bool FindIndex::IsSound(SqlConnection& db, Check check)
{
    try {
        if (!Exists(db, "table", kTable))
            return false;
        for (const Source& source : kSources) {
            for (const char* event : {"Insert", "Delete", "Update"}) {
                if (!Exists(db, "trigger", std::string(source.trigger) + event))
                    return false;
            }
        }
        if (check == Check::Content)
            db.Execute("INSERT INTO FindIndex(FindIndex) VALUES ('integrity-check')");
        return true;
    } catch (const std::exception& error) {
        Log(kPlace, std::string("the index is damaged: ") + error.what());
        return false;
    }
}

void FindIndex::Rebuild(SqlConnection& db)
{
    DropEverything(db);
    db.Execute(kCreateTable);
    for (const Source& source : kSources) {
        db.Execute(std::string("INSERT INTO FindIndex(rowid, body) SELECT ") +
                   Over(source.rowid, "r") + ", " + Over(source.body, "r") + " FROM " +
                   source.table + " AS r");
        for (const std::string& statement : TriggerStatements(source))
            db.Execute(statement);
    }
}

bool FindIndex::EnsureSound(SqlConnection& db, Check check)
{
    try {
        if (!HasSourceTables(db) || IsSound(db, check))
            return true;
        SqlTransaction transaction(db);
        Rebuild(db);
        transaction.Commit();
        Log(kPlace, "the search index was made again");
        return true;
    } catch (const std::exception& error) {
        Log(kPlace, std::string("the search index could not be made: ") + error.what());
        return false;
    }
}

bool FindIndex::Optimize(SqlConnection& db)
{
    try {
        if (!Exists(db, "table", kTable))
            return false;
        db.Execute("INSERT INTO FindIndex(FindIndex) VALUES ('optimize')");
        return true;
    } catch (const std::exception& error) {
        Log(kPlace, std::string("the index could not be merged: ") + error.what());
        return false;
    }
}

void AddFindIndex(SqlConnection& db)
{
    // A file still without its tables gets the index at the open that follows their making.
    if (FindIndex::HasSourceTables(db))
        FindIndex::Rebuild(db);
}

} // namespace daybrook
