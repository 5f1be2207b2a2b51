// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

// Helpers for tests that need a real database file. Header-only, so any test program can use
// them: #include "core/db/DbTestSupport.h".

#include "base/SettingsStore.h"
#include "db/Database.h"
#include "db/Project.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace daybrook::test {

// Makes a fresh database with Project::New in the sandbox's data folder, from the blank
// bldc.wcd the build put beside the executable. Returns its full path; the database is left
// closed (open it with a Database of the test's own).
inline std::string NewTestDatabase(const SandboxFolders& sandbox,
                                   const std::string& name = "datacomp.wcd")
{
    const std::string blank = sandbox.Program().File("bldc.wcd");
    if (!FileExists(blank) &&
        !CopyFileReplacing(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd", blank))
        throw std::runtime_error("the build's bldc.wcd is missing");
    const std::string path = sandbox.DataFolderPath() + name;
    Database database;
    if (!Project::New(database, path))
        throw std::runtime_error("Project::New failed for " + path);
    return path;
}

// The same, and makes it the current database of settings ([General] "Database"), so that
// whatever opens the current database opens this one.
inline std::string NewTestDatabase(const SandboxFolders& sandbox, SettingsStore& settings,
                                   const std::string& name = "datacomp.wcd")
{
    const std::string path = NewTestDatabase(sandbox, name);
    settings.Set(setting::kDatabase, name);
    return path;
}

// A second, raw connection to a database file, for looking at what is stored and for holding
// locks the way another process would.
class RawDb {
public:
    explicit RawDb(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~RawDb() { sqlite3_close_v2(m_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs statements; throws with the engine's message on failure.
    void Exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "error";
            sqlite3_free(error);
            throw std::runtime_error(message + " in: " + sql);
        }
    }

    // The first column of the first row as text ("" when there is no row or it is null).
    std::string Text(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql);
        std::string text;
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }

    int Int(const std::string& sql)
    {
        const std::string text = Text(sql);
        return text.empty() ? 0 : std::stoi(text);
    }

private:
    sqlite3* m_db = nullptr;
};

// Another process that holds the database: it takes the lock, reports on the pipe and keeps
// the lock until the parent closes its end.
class LockingProcess {
public:
    LockingProcess(const std::string& path, const std::string& sql)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe");
        m_child = ::fork();
        if (m_child < 0)
            throw std::runtime_error("fork");
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            try {
                test::RawDb db(path);
                db.Exec(sql);
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1)
                    ::_exit(3);
                char ignored;
                while (::read(release[0], &ignored, 1) > 0) {
                }
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0); // without a commit: the lock ends with the process
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char byte = 0;
        m_locked = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~LockingProcess() { End(); }
    bool Locked() const { return m_locked; }
    void End()
    {
        if (m_release < 0)
            return;
        ::close(m_release);
        m_release = -1;
        ::waitpid(m_child, nullptr, 0);
    }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_locked = false;
};

} // namespace daybrook::test
