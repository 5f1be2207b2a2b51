// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A statement in the Access dialect through the translator and into the engine, as every table
// class sends its statements: translated, then prepared on a database with Daybrook's tables.
#include "FuzzSupport.h"
#include "platform/SqlConnection.h"
#include "platform/SqlDialect.h"
#include "platform/SqlError.h"

#include <cstdlib>
#include <memory>
#include <sqlite3.h>

using namespace daybrook;

namespace {
SqlConnection& Database()
{
    static const std::unique_ptr<SqlConnection> connection = [] {
        const std::string path = fuzz::Sandbox() + "/Settings/fuzz.db";
        sqlite3* db = nullptr;
        // A database file as Daybrook makes one: never empty, so the connection accepts it.
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_close(db);
        auto opened = SqlConnection::OpenFile(path, 1000);
        // The tables as the table classes create them, in their own dialect.
        opened->Execute("CREATE TABLE Notes (_date DATE CONSTRAINT MyFieldConstraint PRIMARY "
                        "KEY, _text MEMO)");
        opened->Execute("CREATE TABLE Reminders (_id AUTOINCREMENT CONSTRAINT "
                        "MyFieldConstraint PRIMARY KEY, _enabled BYTE, _recur BYTE, _date "
                        "VARCHAR(8), _time VARCHAR(4), _priority BYTE, _text MEMO, _soundfile "
                        "VARCHAR(255), _flags LONG)");
        opened->Execute("CREATE TABLE Todo (_id AUTOINCREMENT CONSTRAINT MyFieldConstraint "
                        "PRIMARY KEY, _order LONG, _completion VARCHAR(15), _desc VARCHAR(255), "
                        "_notes MEMO)");
        return opened;
    }();
    return *connection;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SqlConnection& db = Database();
    const std::string_view sql = fuzz::AsText(data, size);
    const std::string translated = TranslateAccessSql(sql);
    // The translation only ever shortens or rewrites pieces; it never runs away.
    if (translated.size() > 4 * sql.size() + 64)
        std::abort();
    try {
        SqlStatement statement = db.Prepare(sql);
        fuzz::Keep(statement);
    } catch (const SqlError&) {
        // Rejected by the engine: what the table classes report as a failed statement.
    }
    return 0;
}
