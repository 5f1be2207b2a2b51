// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/Migrations.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

class SettingsStore;
class SqlConnection;
class SqlTransaction;

// The user's database: owns the one connection the table objects share (DbNotes, DbReminders,
// DbTodo, DbIcalUids are handles on it and hold no data). Opening brings an older file up to
// the schema of this release (Migrations.h) before anything reads it. Only Close (at shutdown,
// before a new database is made, around a compaction) or the destructor ends the connection.
class Database {
public:
    // Without settings an empty path opens nothing; with them it means the current database
    // (DatabaseFullPath).
    Database();
    explicit Database(SettingsStore& settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // True when the connection is open (or already was: the path is then ignored). Never
    // creates a file. An older schema is migrated first, inside one transaction and with a
    // copy of the file taken beside it; when that fails the file is left byte for byte as it
    // was, the connection stays closed and MigrationError() says why.
    [[nodiscard]] bool Open(const std::string& path = {});
    void Close();
    bool IsOpen() const { return m_sql != nullptr; }
    // The file last opened (kept after Close); empty before the first Open.
    const std::string& Path() const { return m_path; }

    // For the start-up to show the user: why the last Open could not bring the file up to
    // date. Empty when the last Open did not fail there (a file that would not open at all is
    // only logged, as before).
    const std::string& MigrationError() const { return m_migrationError; }

    // The open connection; only valid while IsOpen().
    SqlConnection& Connection();

    // Open checks the search index's table and triggers, and normally its content too, which
    // reads the whole index. The program's start leaves the content to CheckFindIndex after
    // its first paint: a search is all a damaged index can affect.
    void SetChecksIndexContentLater(bool later) { m_indexContentLater = later; }
    // The full check of the open file's index, made again when damaged; false when it was
    // damaged and could not be made again (logged).
    bool CheckFindIndex();

    // Open runs the engine's check of the whole file (quick_check), which reads every page.
    // The program's start has Open begin it on another thread instead and finishes it with
    // FinishFileCheck before the window shows: meanwhile the file is read as usual, and the
    // first change to it (an update of an older file among them) waits for the check and is
    // refused when the file is damaged. It holds for the next Open only.
    void SetChecksFileLater(bool later) { m_fileCheckLater = later; }
    // Waits for the check Open began. False when the file is damaged: the failure is logged as
    // a failed open and the connection is closed. True when no check was left running.
    [[nodiscard]] bool FinishFileCheck();
    // Counts the successful opens, so that what was read from one connection is not taken
    // for another file opened later in the same place.
    std::uint64_t OpenCount() const { return m_openCount; }

    // The two ways Open tries a file: a short wait for a lock held by another process, then a
    // second attempt that waits longer.
    static constexpr int kAttempts = 2;
    static std::string ConnectString(int attempt, const std::string& path);

    // Makes the connection for one connect string. Returns nullptr for a plain failure, throws
    // SqlError for a database error and any other exception otherwise. Tests replace it to make
    // an attempt fail; an empty function restores the real one.
    using Connector = std::function<std::unique_ptr<SqlConnection>(const std::string& connect)>;
    void SetConnector(Connector connector);

    // The steps Open runs on an older file; the program's own list unless replaced (tests).
    void SetMigrations(std::vector<Migration> migrations);

    // Tests: makes the reads that load a whole table (the reminders, the todo list) fail with
    // a disk read error once afterRows rows of that table ("Reminders", "Todo") were read.
    // An empty table name ends the fault.
    void SetReadFault(std::string table, int afterRows = 0);
    // Called by the loading reads before each row; throws SqlError when a fault is set.
    void CheckRead(std::string_view table, int rowsRead) const;
    // Whether a test has set a read fault or its own way of connecting.
    bool HasTestFaults() const { return !m_faultTable.empty() || m_connector; }

    // Groups several table operations into one transaction: each joins it instead of
    // committing on its own. Not committed by the end of its scope, all of it is rolled back.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // False when the connection is closed or the transaction could not begin.
        bool Ok() const { return m_sql != nullptr; }
        // 1 when everything is on disk, else 0 (and nothing is).
        [[nodiscard]] int Commit();

    private:
        Database& m_database;
        std::unique_ptr<SqlTransaction> m_sql;
    };

    // Writes a failure caught at place to the log: a database error under place with the
    // engine's message, any other error under place + " 2" with its text cut to 255 characters.
    static void LogFailure(const std::string& place, const std::exception& error);

private:
    // Connects to file (both attempts); nullptr when it cannot. Without checkWhole the check of
    // every page is left to StartFileCheck.
    std::unique_ptr<SqlConnection> Connect(const std::string& file, bool checkWhole);
    // Brings the open connection up to date; false (connection closed, file restored,
    // m_migrationError set) when it cannot.
    bool Migrate();
    // Whether the check Open began found the file sound; waits for it. Logs a damaged file once.
    bool FileCheckPassed();
    // Begins the check of the file just connected on a thread of its own.
    void StartFileCheck();

    SettingsStore* m_settings = nullptr;
    std::unique_ptr<SqlConnection> m_sql;
    std::string m_path;
    std::string m_migrationError;
    Connector m_connector;
    std::vector<Migration> m_migrations;
    std::string m_faultTable;
    int m_faultAfterRows = 0;
    bool m_indexContentLater = false;
    bool m_fileCheckLater = false;
    // The engine's answer, "" for a sound file, while the check runs on its own thread.
    std::future<std::string> m_fileCheck;
    std::optional<bool> m_fileSound;
    std::uint64_t m_openCount = 0;
};

} // namespace daybrook
