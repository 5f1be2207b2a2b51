// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The synchronisation's memory in the database, the account and its password, and setting it
// up from the command line.
#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "core/sync/RadicaleServer.h"
#include "db/Migrations.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/Paths.h"
#include "platform/SecretService.h"
#include "sync/DbSyncState.h"
#include "sync/SyncAccount.h"
#include "sync/SyncPassword.h"
#include "sync/SyncSetup.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

namespace daybrook {
namespace {

// Each test gets its own sandbox folders, so databases and files from one test never reach
// another.
class SyncStateTest : public ::testing::Test {
protected:
    test::SandboxFolders m_sandbox;
};

TEST_F(SyncStateTest, AnOlderDatabaseGainsTheTablesAndANewOneMakesThemOnFirstUse)
{
    const std::string path = test::NewTestDatabase(m_sandbox);
    {
        // The raw handle lives in its own block so it is closed before Database opens the file;
        // setting the version back to 1 and dropping both sync tables makes the file look like one
        // from before synchronisation.
        test::RawDb raw(path);
        raw.Exec("PRAGMA user_version = 1");
        raw.Exec("DROP TABLE IF EXISTS SyncState; DROP TABLE IF EXISTS SyncCollection;");
    }
    Database database;
    ASSERT_TRUE(database.Open(path));
    // Opening runs the migrations, so SetToken works here without an EnsureTables call.
    DbSyncState state(database);
    EXPECT_TRUE(state.SetToken("https://h/cal/", "t1")); // the tables are there already
    database.Close();
    {
        test::RawDb raw(path);
        // Read back through a second raw handle after Close: the version is the latest migration
        // and the one token written is stored.
        EXPECT_EQ(raw.Int("PRAGMA user_version"), LatestVersion(SchemaMigrations()));
        EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM SyncCollection"), 1);
    }

    // A database made by this release has no migration to run: the table object makes them.
    Database fresh;
    ASSERT_TRUE(fresh.Open(test::NewTestDatabase(m_sandbox, "second.wcd")));
    DbSyncState made(fresh);
    // EnsureTables returns 1 on success, and again when the tables already exist.
    ASSERT_EQ(made.EnsureTables(), 1);
    ASSERT_EQ(made.EnsureTables(), 1);
    std::vector<SyncStateRow> rows;
    EXPECT_TRUE(made.ReadAll(rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(SyncStateTest, KeepsOneRowPerUidAndOneTokenPerCollection)
{
    Database database;
    ASSERT_TRUE(database.Open(test::NewTestDatabase(m_sandbox)));
    DbSyncState state(database);
    ASSERT_EQ(state.EnsureTables(), 1);
    // The fields are uid, kind, href, ETag and content hash; Put returns 1 on success and 0 when
    // refused, and a second Put for a uid replaces its row.
    ASSERT_EQ(state.Put({"u1", "note", "/cal/u1.ics", "\"1\"", "h1"}), 1);
    ASSERT_EQ(state.Put({"u2", "todo", "/cal/u2.ics", "\"2\"", "h2"}), 1);
    ASSERT_EQ(state.Put({"u1", "note", "/cal/u1.ics", "\"3\"", "h3"}), 1); // replaces
    // Two items at one href cannot both be right: refused.
    EXPECT_EQ(state.Put({"u3", "todo", "/cal/u2.ics", "\"4\"", "h4"}), 0);
    std::vector<SyncStateRow> rows;
    ASSERT_TRUE(state.ReadAll(rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].etag, "\"3\"");
    EXPECT_EQ(rows[0].hash, "h3");
    EXPECT_EQ(rows[1].kind, "todo");
    ASSERT_EQ(state.Remove("u2"), 1);

    // Tokens are kept per collection address: setting one again replaces it, and an address never
    // set reads as an empty string.
    ASSERT_EQ(state.SetToken("https://h/a/", "ta"), 1);
    ASSERT_EQ(state.SetToken("https://h/a/", "ta2"), 1);
    EXPECT_EQ(state.Token("https://h/a/"), "ta2");
    EXPECT_EQ(state.Token("https://h/b/"), "");
    ASSERT_EQ(state.Clear(), 1);
    ASSERT_TRUE(state.ReadAll(rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(state.Token("https://h/a/"), "");

    database.Close();
    EXPECT_FALSE(state.ReadAll(rows)); // a closed database is no empty state
    // ContentHash gives a lowercase hexadecimal digest of 64 characters.
    EXPECT_EQ(DbSyncState::ContentHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SyncStateTest, WithoutASecretStoreThePasswordIsAPrivateFileAndTheLogSaysSo)
{
    // The log is created before Store so its entries include the message naming the password file.
    AppLog log;
    const SyncPassword passwords(DataFolder(), false);
    const SyncAccount account{"h", "https://h/alice/daybrook/", "alice"};
    // place starts as SecretService so the check below proves that Store itself set it to File.
    SyncPassword::Place place = SyncPassword::Place::SecretService;
    std::string error;
    ASSERT_TRUE(CreateFolderPath(DataFolder()));
    // The password holds a line break to show it is stored and read back whole.
    ASSERT_TRUE(passwords.Store(account, "s3cret\nwith a line", place, error)) << error;
    EXPECT_EQ(place, SyncPassword::Place::File);
    struct stat info;
    ASSERT_EQ(::stat(passwords.FilePath().c_str(), &info), 0);
    // Only the owner may read or write the file: mode 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    bool told = false;
    for (const AppLog::Entry& entry : log.Entries())
        told = told || entry.text.find(passwords.FilePath()) != std::string::npos;
    EXPECT_TRUE(told);

    EXPECT_EQ(passwords.Read(account), "s3cret\nwith a line");
    // Never handed to another server or user.
    EXPECT_EQ(passwords.Read({"h", "https://evil/alice/daybrook/", "alice"}), std::nullopt);
    EXPECT_EQ(passwords.Read({"h", "https://h/alice/daybrook/", "bob"}), std::nullopt);
    passwords.Forget(account);
    EXPECT_FALSE(PathExists(passwords.FilePath()));
    EXPECT_EQ(passwords.Read(account), std::nullopt);
}

TEST(SecretServiceTest, NoServiceAnswersWithoutASessionBusOrOnABusWithoutOne)
{
    // The old bus address is saved so it can be put back, or unset, at the end.
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string before = saved ? saved : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/daybrook-bus", 1);
    // The bus address points at a socket that does not exist, so Answers must say no.
    EXPECT_FALSE(SecretService::Answers());

    // A private session bus on which nothing provides secrets: the standard session bus
    // without the folders of service files, which name a keyring that could be started where
    // one is installed.
    const test::TempFolder folder;
    std::string config;
    // The system's session bus configuration is copied with the service-directory element removed,
    // so the private bus can start no service on demand.
    ASSERT_TRUE(ReadFile("/usr/share/dbus-1/session.conf", config));
    const std::string services = "<standard_session_servicedirs />";
    ASSERT_NE(config.find(services), std::string::npos);
    config.erase(config.find(services), services.size());
    folder.Write("bus.conf", config);
    // With --fork the command returns once the daemon runs; the code reads the address line first,
    // then the pid line.
    const std::string command = "dbus-daemon --config-file='" + folder.File("bus.conf") +
                                "' --fork --print-address=1 --print-pid=1 2>/dev/null";
    FILE* daemon = ::popen(command.c_str(), "r");
    char address[512] = {};
    char pid[64] = {};
    // If the daemon cannot be started or prints fewer than two lines, this half of the test is
    // skipped without failing.
    if (daemon && std::fgets(address, sizeof address, daemon) &&
        std::fgets(pid, sizeof pid, daemon)) {
        std::string bus = address;
        bus.erase(bus.find_last_not_of("\r\n") + 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        EXPECT_FALSE(SecretService::Answers());
        ::kill(static_cast<pid_t>(std::atoi(pid)), SIGTERM);
    }
    if (daemon)
        ::pclose(daemon);
    // The variable gets its earlier value back, or is removed when it was not set before.
    if (saved)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", before.c_str(), 1);
    else
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

class SyncSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Needs the Radicale server program; without it the test is skipped, not failed.
        if (!test::RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        // Larger HTTP limits than the fault tests use, put back with an empty set in TearDown.
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
    }
    void TearDown() override { SetHttpLimits({}); }

    test::SandboxFolders m_sandbox;
};

TEST_F(SyncSetupTest, SetsUpTheAccountAndForgetsTheStateOfAnotherCollection)
{
    // A real Radicale server that checks passwords; Why() says why it did not start.
    test::RadicaleServer server({.passwords = true});
    ASSERT_TRUE(server.Ok()) << server.Why();
    SettingsStore settings;
    const std::string path = test::NewTestDatabase(m_sandbox, settings);

    // A refused password changes nothing.
    std::string output;
    // RunSyncSetup returns 1 on failure, writes a headline and the failed request to output, and
    // saves no account.
    EXPECT_EQ(RunSyncSetup(settings, {server.Address("/"), "alice", "wrong", false}, output), 1);
    EXPECT_EQ(output, "The account was not set up: The server refused the password.\n"
                      "PROPFIND " +
                          server.Address("/") + ": the server answered 401\n");
    EXPECT_FALSE(SyncAccount::Load(settings).IsSetUp());

    // The state of a collection synchronised before.
    {
        Database database;
        ASSERT_TRUE(database.Open(path));
        DbSyncState state(database);
        ASSERT_EQ(state.EnsureTables(), 1);
        // A row for a different collection and a saved account for another server stand for an
        // earlier set-up.
        ASSERT_EQ(state.Put({"u1", "note", "/old/u1.ics", "\"1\"", "h"}), 1);
    }
    SyncAccount{"old", "https://old/cal/", "alice"}.Save(settings);

    // Set up while the program runs: its own settings store writes later and keeps the account.
    SettingsStore running;
    ASSERT_EQ(RunSyncSetup(settings, {server.Address("/"), "alice", "secret", false}, output), 0)
        << output;
    EXPECT_EQ(output, "Synchronization is set up with " + server.Address("/alice/daybrook/") +
                          " (a new calendar named \"Daybrook\").\nNo secret store answers: the "
                          "password is kept in " +
                          DataFolder() + "sync-password, readable by you alone.\n");
    // running was made before the setup and is flushed after it; reread still finds the new
    // account as well as kMetric, so one store's flush keeps keys written by another store.
    running.Set(setting::kMetric, true);
    ASSERT_TRUE(running.Flush());
    SettingsStore reread;
    const SyncAccount account = SyncAccount::Load(reread);
    EXPECT_EQ(account.collection, server.Address("/alice/daybrook/"));
    EXPECT_EQ(account.address, server.Address("/"));
    EXPECT_EQ(account.user, "alice");
    EXPECT_TRUE(reread.Get(setting::kMetric));
    EXPECT_EQ(SyncPassword(DataFolder(), false).Read(account), "secret");

    Database database;
    ASSERT_TRUE(database.Open(path));
    DbSyncState state(database);
    std::vector<SyncStateRow> rows;
    ASSERT_TRUE(state.ReadAll(rows));
    // Setting up a new collection removed every sync row left from the old one.
    EXPECT_TRUE(rows.empty());
}

} // namespace
} // namespace daybrook
