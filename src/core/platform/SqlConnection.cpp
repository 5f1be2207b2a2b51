// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/SqlConnection.h"

#include "platform/SqlDialect.h"
#include "platform/SqlError.h"
#include "platform/Text.h"

#include <algorithm>
#include <iterator>
#include <sqlite3.h>
#include <sys/stat.h>

namespace daybrook {

namespace {

// A connect string reads "BusyTimeout=<ms>;Database=<path>", such as
// "BusyTimeout=5000;Database=/home/a/cal.db"; ConnectString builds it and Connect takes it apart.
constexpr std::string_view kBusyKey = "BusyTimeout=";
constexpr std::string_view kDatabaseKey = ";Database=";

// Closes the handle unless released; keeps OpenFile leak-free when a check throws.
struct HandleGuard {
    sqlite3* db;
    ~HandleGuard()
    {
        if (db)
            sqlite3_close_v2(db);
    }
};

// Runs one statement and returns the first column of its first row as text, or "" when it yields
// no row or NULL; further rows are discarded.
std::string SingleText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string text;
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            text = value ? value : "";
            result = SQLITE_OK;
        } else if (result == SQLITE_DONE) {
            result = SQLITE_OK;
        }
    }
    // The message is copied before finalizing, so it describes the failed prepare or step that is
    // thrown.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    if (result != SQLITE_OK)
        throw SqlError(result, message);
    return text;
}

} // namespace

std::unique_ptr<SqlConnection> SqlConnection::OpenFile(const std::string& path, int busyTimeoutMs,
                                                       bool checkWhole)
{
    // SQLite takes an empty file for an empty database and would start writing into it; here
    // it is a damaged copy, so it is refused like any other file that is not a database.
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0)
        throw SqlError(SQLITE_NOTADB, "file is empty: not a database: " + path);

    std::unique_ptr<SqlConnection> connection =
        OpenHandle(path, SQLITE_OPEN_READWRITE, busyTimeoutMs);
    sqlite3* db = connection->m_db;

    // The first read finds a file that is not a database or a lock held by another process.
    SingleText(db, "SELECT count(*) FROM sqlite_schema");
    const std::string mode = SingleText(db, "PRAGMA journal_mode=WAL");
    if (!EqualsIgnoreCase(mode, "wal"))
        throw SqlError(SQLITE_CANTOPEN, "cannot use write-ahead logging on " + path);
    // FULL makes each commit sync the log to disk, so a finished commit survives a power cut.
    SingleText(db, "PRAGMA synchronous=FULL");
    if (checkWhole)
        connection->CheckSound();
    return connection;
}

void SqlConnection::CheckSound()
{
    // quick_check(1) stops at the first problem found; a sound file gives exactly "ok", otherwise
    // the text of that problem goes into the error.
    const std::string check = SingleText(m_db, "PRAGMA quick_check(1)");
    if (check != "ok")
        throw SqlError(SQLITE_CORRUPT, "database disk image is malformed: " + check);
}

void SqlConnection::SetWriteGate(std::function<bool()> gate)
{
    m_writeGate = std::move(gate);
    // A new gate is asked afresh; a null gate removes the authorizer, so every statement is
    // allowed again.
    m_gateState = GateState::Unasked;
    sqlite3_set_authorizer(m_db, m_writeGate ? &SqlConnection::Authorize : nullptr, this);
}

// SQLite calls this while preparing each statement, once for each action it would take; a denial
// makes the prepare fail, and Prepare throws that as a SqlError.
int SqlConnection::Authorize(void* self, int action, const char* first, const char* second,
                             const char* database, const char*)
{
    auto* connection = static_cast<SqlConnection*>(self);
    // Changes to the temp database touch nothing in the file, so they never reach the gate.
    const bool temporary = database && std::string_view(database) == "temp";
    bool changes = false;
    switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE:
    case SQLITE_ALTER_TABLE:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        changes = !temporary;
        break;
    case SQLITE_PRAGMA: {
        // A pragma given a value may set something kept in the file (user_version,
        // journal_mode, a checkpoint); those that only look something up are let through.
        static constexpr std::string_view kLookups[] = {
            "table_info",  "table_xinfo",      "index_list",  "index_info",
            "index_xinfo", "foreign_key_list", "quick_check", "integrity_check"};
        const std::string_view name = first ? first : "";
        changes = second &&
                  std::find(std::begin(kLookups), std::end(kLookups), name) == std::end(kLookups);
        break;
    }
    default:
        break;
    }
    if (!changes)
        return SQLITE_OK;
    // The gate is asked at the first change only and its answer kept until SetWriteGate runs
    // again, so one refusal shuts every later write on this connection.
    if (connection->m_gateState == GateState::Unasked)
        connection->m_gateState = connection->m_writeGate() ? GateState::Open : GateState::Shut;
    return connection->m_gateState == GateState::Open ? SQLITE_OK : SQLITE_DENY;
}

std::unique_ptr<SqlConnection> SqlConnection::OpenChecked(const std::string& path,
                                                          int busyTimeoutMs)
{
    return OpenHandle(path, SQLITE_OPEN_READONLY, busyTimeoutMs);
}

std::unique_ptr<SqlConnection> SqlConnection::OpenHandle(const std::string& path, int flags,
                                                         int busyTimeoutMs)
{
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    HandleGuard guard{db};
    if (result != SQLITE_OK) {
        // When SQLite could not even allocate a handle, the message comes from the code alone;
        // otherwise the handle holds it, and the guard closes that handle as the exception leaves.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        throw SqlError(result, message + ": " + path);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    guard.db = nullptr;
    return std::unique_ptr<SqlConnection>(new SqlConnection(db, path));
}

std::string SqlConnection::ConnectString(const std::string& path, int busyTimeoutMs)
{
    return std::string(kBusyKey) + std::to_string(busyTimeoutMs) + std::string(kDatabaseKey) + path;
}

std::unique_ptr<SqlConnection> SqlConnection::Connect(const std::string& connectString,
                                                      bool checkWhole)
{
    const std::size_t database = connectString.find(kDatabaseKey);
    // The string must begin with the busy key; the path is everything after the first
    // ";Database=", so a path may itself contain that text.
    if (connectString.rfind(kBusyKey, 0) != 0 || database == std::string::npos)
        throw SqlError(SQLITE_MISUSE, "bad connect string: " + connectString);
    const int busy = AtoI(std::string_view(connectString).substr(kBusyKey.size()));
    return OpenFile(connectString.substr(database + kDatabaseKey.size()), busy, checkWhole);
}

SqlConnection::~SqlConnection()
{
    // The last connection to close checkpoints the log into the database file and removes it.
    sqlite3_close_v2(m_db);
}

int SqlConnection::Execute(std::string_view sql)
{
    return Prepare(sql).Execute();
}

SqlStatement SqlConnection::Prepare(std::string_view sql)
{
    // The text goes through TranslateAccessSql first, so errors quote its output rather than the
    // caller's text.
    const std::string translated = TranslateAccessSql(sql);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int result = sqlite3_prepare_v2(m_db, translated.c_str(),
                                          static_cast<int>(translated.size()), &statement, &tail);
    if (result != SQLITE_OK)
        throw SqlError(result, sqlite3_errmsg(m_db));
    if (!statement) // only white space or a comment
        throw SqlError(SQLITE_MISUSE, "empty statement");
    // Anything but white space after the first statement is refused rather than dropped, since
    // sqlite3_prepare_v2 compiles only the first.
    if (tail && !TrimWhiteSpace(tail).empty()) {
        sqlite3_finalize(statement);
        throw SqlError(SQLITE_MISUSE, "more than one statement: " + translated);
    }
    return SqlStatement(m_db, statement);
}

long long SqlConnection::LastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool SqlConnection::InTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

long long SqlConnection::ChangeCount() const
{
    return sqlite3_total_changes64(m_db);
}

long long SqlConnection::DataVersion()
{
    // data_version changes when another connection commits to the file, so two readings tell
    // whether someone else wrote in between.
    return std::stoll(SingleText(m_db, "PRAGMA data_version"));
}

// A transaction opened inside one already running does not own it: its Commit and destruction
// leave the outer one to decide.
SqlTransaction::SqlTransaction(SqlConnection& connection)
    : m_connection(connection), m_owner(!connection.InTransaction())
{
    // IMMEDIATE takes the write lock now, so a busy database fails here, before any change.
    if (m_owner)
        m_connection.Execute("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction()
{
    if (m_owner && !m_done && m_connection.InTransaction()) {
        try {
            m_connection.Execute("ROLLBACK");
        } catch (const SqlError&) {
            // The engine has already rolled back after the error that brought us here.
        }
    }
}

void SqlTransaction::Commit()
{
    // m_done is set only after COMMIT succeeds, so a COMMIT that throws still leaves the
    // destructor to roll back.
    if (m_owner && !m_done)
        m_connection.Execute("COMMIT");
    m_done = true;
}

} // namespace daybrook
