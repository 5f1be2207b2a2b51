// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/SqlStatement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace daybrook {

// A connection to an existing SQLite database file. Statements are written in the Access
// dialect of the table classes and translated on the way in (SqlDialect.h). Database errors
// throw SqlError.
//
// Durability: the database runs in WAL mode with synchronous=FULL, so every committed
// transaction has been flushed to disk (one fsync of the log) before the commit returns.
class SqlConnection {
public:
    // Opens path for reading and writing. A missing file, a file that is not an SQLite
    // database (including an empty one), a damaged database and one that another process keeps
    // locked for longer than busyTimeoutMs all throw SqlError; the file is never created,
    // written or repaired by a failed open.
    // Without checkWhole, the engine's check of every page (CheckSound) is left to the caller.
    static std::unique_ptr<SqlConnection> OpenFile(const std::string& path, int busyTimeoutMs,
                                                   bool checkWhole = true);

    // Opens from a connect string "BusyTimeout=<ms>;Database=<path>" (the path runs to the
    // end of the string, so it may hold any character).
    static std::unique_ptr<SqlConnection> Connect(const std::string& connectString,
                                                  bool checkWhole = true);
    static std::string ConnectString(const std::string& path, int busyTimeoutMs);
    // Opens a database that another connection of this process has opened and checked, for
    // reading only: no checks, no change of its modes.
    static std::unique_ptr<SqlConnection> OpenChecked(const std::string& path, int busyTimeoutMs);

    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Runs one statement that returns no rows; the number of rows it changed.
    int Execute(std::string_view sql);
    SqlStatement Prepare(std::string_view sql);

    long long LastInsertId() const;
    // True while a transaction begun on this connection is open.
    bool InTransaction() const;
    // Rows changed through this connection since it was opened.
    long long ChangeCount() const;
    // Changes when another connection commits a change to the file.
    long long DataVersion();
    const std::string& Path() const { return m_path; }

    // The engine's quick check of every page and index of the file; throws SqlError
    // (SQLITE_CORRUPT) for a damaged file.
    void CheckSound();

    // Until cleared (an empty gate), the first statement that would change the file calls gate
    // first and waits for it; when it answers false, that statement and every later change are
    // refused with an SqlError (SQLITE_AUTH) while reading goes on. The gate is asked once.
    void SetWriteGate(std::function<bool()> gate);

private:
    SqlConnection(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}
    // The handle with extended result codes and the busy wait; throws SqlError when the
    // engine cannot open it.
    static std::unique_ptr<SqlConnection> OpenHandle(const std::string& path, int flags,
                                                     int busyTimeoutMs);

    static int Authorize(void* self, int action, const char* first, const char* second,
                         const char* database, const char* trigger);

    sqlite3* m_db;
    std::string m_path;
    std::function<bool()> m_writeGate;
    enum class GateState { Unasked, Open, Shut } m_gateState = GateState::Unasked;
};

// Begins a write transaction, or joins the one already open on the connection (then the
// outer owner commits). Not committed by the end of its scope, an owned transaction is rolled
// back, so a failed operation never leaves a half-done change pending on the connection.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void Commit();

private:
    SqlConnection& m_connection;
    bool m_owner;
    bool m_done = false;
};

} // namespace daybrook
