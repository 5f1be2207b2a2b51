// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/Database.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "db/DbBackup.h"
#include "db/FindIndex.h"
#include "platform/FileSystem.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"
#include "platform/Text.h"

#include <cstdio>
#include <sqlite3.h>
#include <utility>

namespace daybrook {

namespace {

constexpr const char* kOpenPlace = "Database::Open()";
// The check's own connection reads beside the program's; it waits as long as the open's
// second attempt.
constexpr int kFileCheckBusyMs = 3000;

// The copy an update takes of the file before it changes anything.
std::string CopyPath(const std::string& path)
{
    return path + ".before-update";
}

bool HasTables(SqlConnection& db)
{
    SqlStatement row = db.Prepare("SELECT count(*) AS tables FROM sqlite_schema WHERE type = "
                                  "'table' AND name NOT LIKE 'sqlite%'");
    return row.Step() && row.GetInt("tables") > 0;
}

// Folds the write-ahead log into the file, so that the file alone holds every committed row.
void Checkpoint(SqlConnection& db)
{
    SqlStatement row = db.Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
    if (row.Step() && row.GetInt("busy") != 0)
        throw SqlError(SQLITE_BUSY, "the database is in use by another program");
}

bool SameBytes(const std::string& a, const std::string& b)
{
    std::string first;
    std::string second;
    return ReadFile(a, first) && ReadFile(b, second) && first == second;
}

} // namespace

Database::Database() : m_migrations(SchemaMigrations()) {}

Database::Database(SettingsStore& settings)
    : m_settings(&settings), m_migrations(SchemaMigrations())
{
}

Database::~Database() = default;

std::string Database::ConnectString(int attempt, const std::string& path)
{
    return SqlConnection::ConnectString(path, attempt == 0 ? 250 : 3000);
}

bool Database::Open(const std::string& path)
{
    if (IsOpen())
        return true;
    m_migrationError.clear();
    std::string file = path;
    if (file.empty() && m_settings)
        file = DatabaseFullPath(*m_settings);
    if (file.empty()) {
        Log(kOpenPlace, "no database file given");
        return false;
    }
    // The later check is asked for one open at a time: a file opened again while the program
    // runs (after a compaction, a restore) is checked at its open, as it always was.
    const bool checkLater = std::exchange(m_fileCheckLater, false) && !m_connector;
    m_sql = Connect(file, !checkLater);
    if (!m_sql)
        return false;
    m_path = file;
    if (checkLater)
        StartFileCheck();
    if (!Migrate())
        return false;
    ++m_openCount;
    // Searching is all that a missing or damaged index costs, so a failed rebuild (logged)
    // still opens the file.
    static_cast<void>(FindIndex::EnsureSound(
        *m_sql, m_indexContentLater ? FindIndex::Check::Structure : FindIndex::Check::Content));
    return true;
}

bool Database::CheckFindIndex()
{
    return IsOpen() && FindIndex::EnsureSound(*m_sql, FindIndex::Check::Content);
}

void Database::StartFileCheck()
{
    m_fileSound.reset();
    m_fileCheck = std::async(std::launch::async, [path = m_path]() -> std::string {
        try {
            SqlConnection::OpenChecked(path, kFileCheckBusyMs)->CheckSound();
            return {};
        } catch (const std::exception& error) {
            const std::string what = error.what();
            return what.empty() ? std::string("the check failed") : what;
        }
    });
    m_sql->SetWriteGate([this] { return FileCheckPassed(); });
}

bool Database::FileCheckPassed()
{
    if (!m_fileSound) {
        if (!m_fileCheck.valid())
            return true;
        const std::string problem = m_fileCheck.get();
        m_fileSound = problem.empty();
        if (!problem.empty())
            Log(kOpenPlace, problem);
    }
    return *m_fileSound;
}

bool Database::FinishFileCheck()
{
    const bool sound = FileCheckPassed();
    m_fileCheck = {};
    m_fileSound.reset();
    if (m_sql)
        m_sql->SetWriteGate({});
    if (!sound)
        m_sql.reset();
    return sound;
}

std::unique_ptr<SqlConnection> Database::Connect(const std::string& file, bool checkWhole)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string connect = ConnectString(attempt, file);
        try {
            return m_connector ? m_connector(connect) : SqlConnection::Connect(connect, checkWhole);
        } catch (const SqlError& error) {
            LogFailure(kOpenPlace, error);
        } catch (const std::exception& error) {
            LogFailure(kOpenPlace, error);
            return nullptr;
        }
    }
    return nullptr;
}

bool Database::Migrate()
{
    SqlConnection& db = *m_sql;
    const int latest = LatestVersion(m_migrations);
    const std::string copy = CopyPath(m_path);
    int version = 0;
    try {
        version = SchemaVersion(db);
        if (version >= latest) {
            // An update that was committed just before the program ended may have left its copy.
            if (PathExists(copy) && !RemoveFile(copy))
                Log(kOpenPlace, Format("cannot remove '%s'", copy.c_str()));
            return true;
        }
        // Nothing is brought up to date in a file before it is known to be sound.
        if (!FinishFileCheck())
            return false;
        // A file without tables is a blank being made into a database: its tables will be
        // made as this release makes them, so there is nothing to bring up to date.
        if (!HasTables(db)) {
            SetSchemaVersion(db, latest);
            return true;
        }
    } catch (const std::exception& error) {
        LogFailure(kOpenPlace, error);
        m_sql.reset();
        return false;
    }

    const auto fail = [&](const std::string& what, const std::string& why,
                          const std::string& kept = {}) {
        m_migrationError = Format("The database '%s' could not be brought up to date (%s): %s. ",
                                  m_path.c_str(), what.c_str(), why.c_str());
        m_migrationError += kept.empty()
                                ? std::string("It was left as it was.")
                                : Format("Its earlier state is kept in '%s'.", kept.c_str());
        Log(kOpenPlace, m_migrationError);
        return false;
    };

    // The copy is of the file alone, so the file must hold every committed row first.
    const std::string copying = "making a copy of it first";
    try {
        Checkpoint(db);
    } catch (const std::exception& error) {
        m_sql.reset();
        return fail(copying, error.what());
    }
    // The state before the update also goes among the backups the user can restore; the
    // update does not wait on it.
    if (const BackupResult saved = DbBackup::Make(m_path, "update"); !saved.Ok())
        Log(kOpenPlace, "no backup before the update: " + saved.error);
    // A copy left by an earlier start is the same file when that update was cut off (nothing of
    // it reached the file). One that differs is what the user was told holds the earlier state
    // of a file that could not be put back: it is neither overwritten nor taken for this one.
    if (PathExists(copy) && !SameBytes(m_path, copy)) {
        m_sql.reset();
        return fail(copying, "a copy from an earlier update is there and differs from it", copy);
    }
    if (!CopyFileReplacing(m_path, copy)) {
        m_sql.reset();
        static_cast<void>(RemoveFile(copy));
        return fail(copying, "the copy could not be written");
    }

    std::string failedStep;
    std::string why;
    try {
        SqlTransaction transaction(db);
        for (const Migration& migration : m_migrations) {
            if (migration.version <= version)
                continue;
            failedStep = migration.what;
            migration.apply(db);
            SetSchemaVersion(db, migration.version);
        }
        failedStep = "saving the update";
        transaction.Commit();
        failedStep.clear();
    } catch (const std::exception& error) {
        why = error.what();
    }

    if (failedStep.empty()) {
        Log(kOpenPlace,
            Format("'%s' brought from version %d to %d", m_path.c_str(), version, latest));
        if (!RemoveFile(copy))
            Log(kOpenPlace, Format("cannot remove '%s'", copy.c_str()));
        return true;
    }

    // The transaction was rolled back, so the file should be untouched, and closing the
    // connection folds nothing into it. Should it differ from the copy all the same, the copy
    // goes back in its place, without the logs beside it that the next open would replay.
    m_sql.reset();
    if (SameBytes(m_path, copy)) {
        if (!RemoveFile(copy))
            Log(kOpenPlace, Format("cannot remove '%s'", copy.c_str()));
        return fail(failedStep, why);
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string log = m_path + suffix;
        if (PathExists(log) && !RemoveFile(log))
            Log(kOpenPlace, Format("cannot remove '%s'", log.c_str()));
    }
    if (std::rename(copy.c_str(), m_path.c_str()) != 0)
        return fail(failedStep, why, copy);
    if (!SyncToDisk(ParentFolder(m_path)))
        Log(kOpenPlace, Format("cannot flush the folder of '%s'", m_path.c_str()));
    return fail(failedStep, why);
}

void Database::Close()
{
    if (m_fileCheck.valid())
        m_fileCheck.wait();
    m_fileCheck = {};
    m_fileSound.reset();
    m_sql.reset();
}

SqlConnection& Database::Connection()
{
    return *m_sql;
}

void Database::SetConnector(Connector connector)
{
    m_connector = std::move(connector);
}

void Database::SetMigrations(std::vector<Migration> migrations)
{
    m_migrations = std::move(migrations);
}

void Database::SetReadFault(std::string table, int afterRows)
{
    m_faultTable = std::move(table);
    m_faultAfterRows = afterRows;
}

void Database::CheckRead(std::string_view table, int rowsRead) const
{
    if (!m_faultTable.empty() && table == m_faultTable && rowsRead >= m_faultAfterRows)
        throw SqlError(SQLITE_IOERR_READ, "disk I/O error");
}

void Database::LogFailure(const std::string& place, const std::exception& error)
{
    if (dynamic_cast<const SqlError*>(&error))
        Log(place, error.what());
    else
        Log(place + " 2", Utf8Left(error.what(), 255));
}

Database::Transaction::Transaction(Database& database) : m_database(database)
{
    if (!database.IsOpen())
        return;
    try {
        m_sql = std::make_unique<SqlTransaction>(database.Connection());
    } catch (const std::exception& error) {
        LogFailure("Database::Transaction()", error);
        m_sql.reset();
    }
}

Database::Transaction::~Transaction() = default;

int Database::Transaction::Commit()
{
    if (!m_sql || !m_database.IsOpen())
        return 0;
    try {
        m_sql->Commit();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("Database::Transaction::Commit()", error);
        return 0;
    }
}

} // namespace daybrook
