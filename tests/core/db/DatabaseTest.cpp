// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/Database.h"

#include "base/AppLog.h"
#include "core/db/DbTestSupport.h"
#include "db/DbBackup.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "notes/NoteCache.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace daybrook {
namespace {

// Each test gets a fresh database file in a sandbox, a log that is read back after each step, and
// an unopened Database.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        // Cleared so that each test sees only its own entries.
        m_log.Clear();
    }

    // Joins the log as "place: text" lines for use in failure messages.
    std::string LogText() const
    {
        std::string text;
        for (const AppLog::Entry& entry : m_log.Entries())
            text += entry.place + ": " + entry.text + "\n";
        return text;
    }

    std::vector<std::string> LogPlaces() const
    {
        std::vector<std::string> places;
        for (const AppLog::Entry& entry : m_log.Entries())
            places.push_back(entry.place);
        return places;
    }

    // Every file of the data folder with its bytes: the database and anything beside it.
    // The files of the data folder, without the backups an update takes.
    std::map<std::string, std::string> DataFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_sandbox.DataFolderPath())) {
            // Skipped, so copies kept among the backups do not count as a change of the data
            // folder.
            if (entry.path().filename() == "Backups")
                continue;
            std::string bytes;
            ReadFile(entry.path().string(), bytes);
            files[entry.path().filename().string()] = bytes;
        }
        return files;
    }

    // Turns the file into one the release before the schema versions made: user_version 0,
    // and, unless withFlags, a reminders table from before the _flags column. It holds two
    // notes, two reminders and two todo items.
    void MakeVersionZero(bool withFlags)
    {
        test::RawDb raw(m_path);
        raw.Exec("PRAGMA user_version = 0");
        if (!withFlags) {
            // Recreating the table drops the _flags column from a file made by this release.
            raw.Exec("DROP TABLE Reminders;"
                     "CREATE TABLE Reminders (_id INTEGER PRIMARY KEY AUTOINCREMENT, _enabled "
                     "BYTE, _recur BYTE, _date VARCHAR(8), _time VARCHAR(4), _priority BYTE, "
                     "_text TEXT, _soundfile VARCHAR(255));");
        }
        const std::string columns = "_enabled, _recur, _date, _time, _priority, _text, _soundfile";
        raw.Exec("INSERT INTO Reminders (_id, " + columns +
                 ") VALUES (3, 1, 1, '01022007', '0900', 1, 'old one', '');"
                 "INSERT INTO Reminders (_id, " +
                 columns +
                 ") VALUES (7, 0, 260, '12252007', '1800', 258, NULL, NULL);"
                 "INSERT INTO Notes VALUES ('2007-12-25', 'it~`~s Christmas');"
                 "INSERT INTO Notes VALUES ('2008-01-01', 'new year');"
                 "INSERT INTO Todo (_id, _order, _completion, _desc, _notes) VALUES "
                 "(4, 0, '0%', 'first', 'n1'), (9, 1, '100%', 'second', NULL);");
    }

    test::SandboxFolders m_sandbox;
    AppLog m_log;
    std::string m_path;
    Database m_database;
};

TEST_F(DatabaseTest, TriesTheSecondConnectStringOnlyAfterADatabaseError)
{
    // DbError throws an SqlError, and OtherError throws any other exception.
    enum Fault { None, DbError, OtherError };
    struct Case {
        const char* name;
        Fault first;
        Fault second;
        bool result;
        std::vector<std::string> places;
        int attempts;
    };
    // Each case gives what the first and second connect attempts do, the result of Open, the log
    // places written, and how many connects are tried.
    const std::vector<Case> cases = {
        {"first works", None, None, true, {}, 1},
        {"second works", DbError, None, true, {"Database::Open()"}, 2},
        {"both fail", DbError, DbError, false, {"Database::Open()", "Database::Open()"}, 2},
        {"other error ends at once", OtherError, None, false, {"Database::Open() 2"}, 1},
        {"other error on the second",
         DbError,
         OtherError,
         false,
         {"Database::Open()", "Database::Open() 2"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closed first so that every case opens anew.
        m_database.Close();
        m_log.Clear();
        std::vector<std::string> tried;
        // The connector sees every connect string Open tries, fails as the case says, and
        // otherwise connects for real.
        m_database.SetConnector([&](const std::string& connect) {
            // The first call gets the first fault, and any later call the second.
            const Fault fault = tried.empty() ? c.first : c.second;
            tried.push_back(connect);
            if (fault == DbError)
                throw SqlError(SQLITE_BUSY, "database is locked");
            if (fault == OtherError)
                throw std::runtime_error(std::string(400, 'e'));
            return SqlConnection::Connect(connect);
        });
        // As the cases show, a database error is logged at "Database::Open()" and leads to the
        // second string. Any other error is logged at "Database::Open() 2" and ends Open at once.
        EXPECT_EQ(m_database.Open(m_path), c.result);
        EXPECT_EQ(m_database.IsOpen(), c.result);
        EXPECT_EQ(LogPlaces(), c.places);
        ASSERT_EQ(static_cast<int>(tried.size()), c.attempts);
        // The first attempt always uses connect string 0, and a second attempt uses string 1.
        EXPECT_EQ(tried[0], Database::ConnectString(0, m_path));
        if (c.attempts == 2) {
            EXPECT_EQ(tried[1], Database::ConnectString(1, m_path));
        }
    }
    // The other error's message is cut to 255 characters, the database error's is kept.
    const std::vector<AppLog::Entry> entries = m_log.Entries();
    EXPECT_EQ(entries.front().text, "database is locked");
    EXPECT_EQ(entries.back().text, std::string(255, 'e'));
}

TEST_F(DatabaseTest, RealFailuresAreLoggedPerAttempt)
{
    // A file that does not exist fails on both connect strings with one entry each, and Open
    // creates no file.
    EXPECT_FALSE(m_database.Open(m_sandbox.DataFolderPath() + "nothing.wcd"));
    EXPECT_EQ(LogPlaces(), (std::vector<std::string>{"Database::Open()", "Database::Open()"}));
    EXPECT_FALSE(PathExists(m_sandbox.DataFolderPath() + "nothing.wcd"));

    m_log.Clear();
    // Writes 5000 bytes that are no database, which Open then reaches as junk.wcd in the data
    // folder.
    m_sandbox.Program().Write("Settings/junk.wcd", std::string(5000, 'j'));
    EXPECT_FALSE(m_database.Open(m_sandbox.DataFolderPath() + "junk.wcd"));
    EXPECT_EQ(LogPlaces().size(), 2u);
    // The failed open leaves the junk untouched.
    EXPECT_EQ(m_sandbox.Program().Read("Settings/junk.wcd"), std::string(5000, 'j'));
    // A file that does not open is no failed update.
    EXPECT_TRUE(m_database.MigrationError().empty());
}

TEST_F(DatabaseTest, AnEmptyPathOpensTheCurrentDatabaseOfTheSettings)
{
    // A default-constructed Database has no settings, so an empty path names no file.
    EXPECT_FALSE(m_database.Open()); // no settings: no current database

    SettingsStore settings;
    // Creates mine.wcd in the data folder and records it in the settings as the current database.
    ASSERT_EQ(test::NewTestDatabase(m_sandbox, settings, "mine.wcd"),
              m_sandbox.DataFolderPath() + "mine.wcd");
    Database current(settings);
    ASSERT_TRUE(current.Open());
    // Path() reports the file that Open picked from the settings.
    EXPECT_EQ(current.Path(), m_sandbox.DataFolderPath() + "mine.wcd");
}

TEST_F(DatabaseTest, OpenWhenOpenKeepsTheConnectionAndTableObjectsShareIt)
{
    ASSERT_TRUE(m_database.Open(m_path));
    int connects = 0;
    m_database.SetConnector([&](const std::string& connect) {
        ++connects;
        return SqlConnection::Connect(connect);
    });
    // Open while already open returns true without connecting and keeps the first file.
    EXPECT_TRUE(m_database.Open(m_sandbox.DataFolderPath() + "other.wcd"));
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(m_database.Path(), m_path);

    DbNotes notes(m_database);
    {
        // A table object going out of scope leaves the shared connection open.
        DbTodo shortLived(m_database);
        EXPECT_TRUE(shortLived.IsOpen());
    }
    EXPECT_TRUE(m_database.IsOpen());
    EXPECT_EQ(notes.WriteDay(CalDate(2007, 12, 25), "x"), 1);

    // Only an explicit close ends it, for every table object at once.
    m_database.Close();
    // After Close, a table object made earlier fails its writes with 0.
    EXPECT_EQ(notes.WriteDay(CalDate(2007, 12, 26), "y"), 0);
}

TEST_F(DatabaseTest, ANoteWrittenAfterATableObjectWentAwayIsStored)
{
    ASSERT_TRUE(m_database.Open(m_path));
    // NoteCache writes through the database, not through any one table object.
    NoteCache cache(m_database);
    cache.LoadMonths(2007, 12);
    {
        DbReminders temporary(m_database); // as a dialog would make one
        std::vector<ReminderRecord> list;
        EXPECT_TRUE(temporary.LoadAll(list));
    }
    // Written after the temporary reminders object is gone, and it still returns 1.
    EXPECT_EQ(cache.SetNote(CalDate(2007, 12, 25), "Christmas"), 1);
    m_database.Close();

    // Reads the file directly after Close, so the note is checked on disk and not in the cache.
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2007-12-25'"), "Christmas");
}

TEST_F(DatabaseTest, AWriteThatFailsLeavesItsReasonInTheLog)
{
    ASSERT_TRUE(m_database.Open(m_path));
    test::RawDb other(m_path);
    other.Exec("BEGIN IMMEDIATE"); // another process holds the write lock past the wait
    NoteCache cache(m_database);
    DbReminders reminders(m_database);
    DbTodo todo(m_database);
    struct Case {
        const char* place;
        std::function<int()> write;
    };
    // Each write is paired with the log place its failure must name.
    const std::vector<Case> cases = {
        {"DbNotes::WriteDay()", [&] { return cache.SetNote(CalDate(2007, 12, 25), "Christmas"); }},
        {"DbNotes::DeleteRange()", [&] { return cache.DeleteRange(CalDate(), CalDate()); }},
        {"DbReminders::Save()",
         [&] {
             ReminderRecord record;
             return reminders.Save(record);
         }},
        {"DbTodo::Save()",
         [&] {
             TodoItem item;
             return todo.Save(item);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        m_log.Clear();
        // A write blocked by the lock gives 0 and exactly one log entry, at its own place, whose
        // text mentions the lock.
        EXPECT_EQ(c.write(), 0);
        const std::vector<AppLog::Entry> entries = m_log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].place, c.place);
        EXPECT_NE(entries[0].text.find("locked"), std::string::npos) << entries[0].text;
    }
    // With the lock released, the same write succeeds and logs nothing.
    other.Exec("ROLLBACK");
    m_log.Clear();
    EXPECT_EQ(cache.SetNote(CalDate(2007, 12, 25), "Christmas"), 1);
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(DatabaseTest, ClosedConnectionMakesEveryOperationFailWithoutTouchingTheFile)
{
    {
        ASSERT_TRUE(m_database.Open(m_path));
        DbNotes notes(m_database);
        // Real rows go into the file first, so the byte comparison at the end covers stored data.
        ASSERT_EQ(notes.WriteDay(CalDate(2007, 12, 25), "kept"), 1);
        DbReminders reminders(m_database);
        ReminderRecord record;
        record.text = "kept";
        ASSERT_EQ(reminders.Save(record), 1);
    }
    m_database.Close();
    std::string before;
    ASSERT_TRUE(ReadFile(m_path, before));
    // Table objects and a cache made while the database is closed.
    DbNotes notes(m_database);
    DbReminders reminders(m_database);
    DbTodo todo(m_database);
    NoteCache cache(m_database);
    ASSERT_FALSE(m_database.IsOpen());

    NoteMap map;
    // Every call fails in its own way (0 for counts, an empty text or map, false for loads), and
    // none reopens the file.
    EXPECT_EQ(notes.CreateTable(), 0);
    EXPECT_EQ(notes.ReadDay(CalDate(2007, 12, 25), map), "");
    notes.ReadRange(CalDate(2007, 1, 1), CalDate(2007, 12, 31), map);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(notes.WriteDay(CalDate(2007, 12, 25), "new"), 0);
    EXPECT_EQ(notes.DeleteRange({}, {}), 0);
    EXPECT_EQ(cache.SetNote(CalDate(2007, 12, 26), "late"), 0);

    std::vector<ReminderRecord> list;
    EXPECT_FALSE(reminders.LoadAll(list));
    EXPECT_TRUE(list.empty());
    ReminderRecord record;
    EXPECT_EQ(reminders.CreateTable(), 0);
    EXPECT_EQ(reminders.Save(record), 0);
    EXPECT_EQ(reminders.SetEnabled(1, 0), 0);
    EXPECT_EQ(reminders.SetFlags(1, 0), 0);
    EXPECT_EQ(reminders.DeleteOne(1), 0);
    EXPECT_EQ(reminders.DeleteMany({1}), 0);

    std::deque<TodoItem> items;
    EXPECT_FALSE(todo.LoadAll(items));
    EXPECT_TRUE(items.empty());
    TodoItem item;
    EXPECT_EQ(todo.Save(item), 0);
    EXPECT_EQ(todo.SetOrder(1, 0), 0);
    EXPECT_EQ(todo.SetNotes(1, "n"), 0);
    EXPECT_EQ(todo.DeleteMany({1}), 0);

    // A transaction on a closed database is not Ok and commits nothing.
    Database::Transaction transaction(m_database);
    EXPECT_FALSE(transaction.Ok());
    EXPECT_EQ(transaction.Commit(), 0);

    std::string after;
    ASSERT_TRUE(ReadFile(m_path, after));
    // Not a byte changed, and no write-ahead log file appeared.
    EXPECT_EQ(before, after);
    EXPECT_FALSE(PathExists(m_path + "-wal"));
}

TEST_F(DatabaseTest, AReadFaultMakesTheLoadingReadsFailPartWay)
{
    ASSERT_TRUE(m_database.Open(m_path));
    DbReminders reminders(m_database);
    DbTodo todo(m_database);
    for (int i = 0; i < 3; ++i) {
        ReminderRecord record;
        record.text = "r" + std::to_string(i);
        ASSERT_EQ(reminders.Save(record), 1);
        TodoItem item;
        item.order = i;
        item.desc = "t" + std::to_string(i);
        ASSERT_EQ(todo.Save(item), 1);
    }
    // The rows read before the error; -1 when the read succeeded.
    struct Table {
        const char* name;
        std::function<int(bool& ok)> load;
    };
    const std::vector<Table> tables = {
        {"Reminders",
         [&](bool& ok) {
             std::vector<ReminderRecord> list;
             ok = reminders.LoadAll(list);
             return static_cast<int>(list.size());
         }},
        {"Todo",
         [&](bool& ok) {
             std::deque<TodoItem> items;
             ok = todo.LoadAll(items);
             return static_cast<int>(items.size());
         }},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        for (int after : {0, 2}) {
            // SetReadFault(table, after) makes that table's LoadAll fail after that many rows. The
            // rows read so far stay in the list, and one entry is logged at Db<table>::LoadAll().
            m_database.SetReadFault(table.name, after);
            m_log.Clear();
            bool ok = true;
            EXPECT_EQ(table.load(ok), after);
            EXPECT_FALSE(ok);
            ASSERT_EQ(m_log.Entries().size(), 1u);
            EXPECT_EQ(m_log.Entries()[0].place, std::string("Db") + table.name + "::LoadAll()");
        }
        // A fault on the other table leaves this one alone; none at all reads everything.
        m_database.SetReadFault(table.name == std::string("Todo") ? "Reminders" : "Todo");
        bool ok = false;
        EXPECT_EQ(table.load(ok), 3);
        EXPECT_TRUE(ok);
        // An empty name clears every fault.
        m_database.SetReadFault({});
        EXPECT_EQ(table.load(ok), 3);
        EXPECT_TRUE(ok);
    }
}

TEST_F(DatabaseTest, ANewDatabaseHasTheLatestSchemaVersion)
{
    // The newest version the migration steps reach, which requires at least one step.
    const int latest = LatestVersion(SchemaMigrations());
    EXPECT_GE(latest, 1);
    {
        // A file in the program folder is left at version 0, while the file made for the test
        // already has the latest version.
        test::RawDb blank(m_sandbox.Program().File("bldc.wcd"));
        EXPECT_EQ(blank.Int("PRAGMA user_version"), 0);
        test::RawDb made(m_path);
        EXPECT_EQ(made.Int("PRAGMA user_version"), latest);
    }
    // Opening it changes nothing and takes no copy.
    const auto before = DataFiles();
    ASSERT_TRUE(m_database.Open(m_path));
    m_database.Close();
    EXPECT_EQ(DataFiles(), before);
}

TEST_F(DatabaseTest, AnOlderFileIsBroughtUpToDateWithEveryRowKept)
{
    for (const bool withFlags : {false, true}) {
        SCOPED_TRACE(withFlags ? "a file with the flags column" : "a file without it");
        m_database.Close();
        // A separate file for each variant, because the first one is already updated.
        m_path = test::NewTestDatabase(m_sandbox, withFlags ? "flags.wcd" : "noflags.wcd");
        MakeVersionZero(withFlags);
        ASSERT_TRUE(m_database.Open(m_path)) << m_database.MigrationError();
        EXPECT_TRUE(m_database.MigrationError().empty());
        // The copy taken during the update is gone once the update succeeds.
        EXPECT_FALSE(PathExists(m_path + ".before-update"));
        // The state before the update stays among the backups the user can restore.
        const std::vector<BackupCopy> backups = DbBackup::List(DbBackup::FolderFor(m_path));
        ASSERT_FALSE(backups.empty());
        EXPECT_EQ(backups.front().reason, "update");
        EXPECT_EQ(backups.front().reminders, 2);

        std::vector<ReminderRecord> reminders;
        ASSERT_TRUE(DbReminders(m_database).LoadAll(reminders));
        ASSERT_EQ(reminders.size(), 2u);
        EXPECT_EQ(reminders[0].id, 3);
        EXPECT_EQ(reminders[0].text, "old one");
        // The _flags column reads 0 for both kinds of file.
        EXPECT_EQ(reminders[0].flags, 0);
        EXPECT_EQ(reminders[1].id, 7);
        EXPECT_EQ(reminders[1].flags, 0);
        EXPECT_EQ(reminders[1].recur, 4);    // 260 masked to 8 bits
        EXPECT_EQ(reminders[1].priority, 2); // 258 likewise
        EXPECT_EQ(reminders[1].enabled, 0);
        // The NULL text reads as empty.
        EXPECT_EQ(reminders[1].text, "");
        // The new column takes what is stored.
        ReminderRecord record = reminders[0];
        record.flags = 1;
        ASSERT_EQ(DbReminders(m_database).Save(record), 1);

        NoteMap notes;
        DbNotes(m_database).ReadRange(CalDate(2007, 1, 1), CalDate(2008, 12, 31), notes);
        // Notes come keyed by YYYYMMDD, with the stored ~`~ turned back into an apostrophe.
        EXPECT_EQ(notes, (NoteMap{{"20071225", "it's Christmas"}, {"20080101", "new year"}}));
        std::deque<TodoItem> items;
        ASSERT_TRUE(DbTodo(m_database).LoadAll(items));
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].desc, "first");
        EXPECT_EQ(items[1].id, 9);
        // Its '100%' completion counts as completed.
        EXPECT_TRUE(items[1].IsCompleted());
        m_database.Close();

        test::RawDb raw(m_path);
        EXPECT_EQ(raw.Int("PRAGMA user_version"), LatestVersion(SchemaMigrations()));
        EXPECT_EQ(raw.Int("SELECT _flags FROM Reminders WHERE _id = 3"), 1);
        // Version 2: the snoozes and the last running minute, empty.
        EXPECT_EQ(
            raw.Int("SELECT count(*) FROM Snoozes") + raw.Int("SELECT count(*) FROM RunClock"), 0);
        // The updated file passes SQLite's integrity check.
        EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    }
}

// The check of the whole file may run beside the first reads. Meanwhile the file is read as
// usual; a change waits for the check's answer and is refused when the file is damaged, as is
// an update of an older file; finishing the check closes a damaged file.
TEST_F(DatabaseTest, AFileCheckedLaterIsReadMeanwhileAndChangedOnlyOnceFoundSound)
{
    // True when WriteDay reports one stored note.
    const auto addNote = [this] {
        return DbNotes(m_database).WriteDay(CalDate(2026, 12, 14), "dentist at nine") == 1;
    };
    // A file whose first pages (the schema, the program's tables) are whole, the rest garbage.
    const auto cutShort = [this] {
        {
            test::RawDb raw(m_path);
            // 400 rows of 300 characters make the file large enough that damaging its second half
            // spares the first pages.
            raw.Exec("CREATE TABLE Kept (a MEMO); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                     "SELECT i + 1 FROM n WHERE i < 400) INSERT INTO Kept SELECT "
                     "printf('%.300c', 'n') FROM n;");
        }
        std::string bytes;
        ASSERT_TRUE(ReadFile(m_path, bytes));
        // Overwrites every byte from the middle to the end with a fixed pattern.
        for (std::size_t at = bytes.size() / 2; at < bytes.size(); ++at)
            bytes[at] = static_cast<char>((at * 7919u) >> 3);
        ASSERT_TRUE(WriteFileAtomic(m_path, bytes));
    };

    // Opens a sound file first: the note written before the check is kept, the check passes, and
    // the database stays open for further writes.
    m_database.SetChecksFileLater(true);
    ASSERT_TRUE(m_database.Open(m_path));
    EXPECT_TRUE(addNote());
    EXPECT_TRUE(m_database.FinishFileCheck());
    EXPECT_TRUE(m_database.IsOpen());
    EXPECT_TRUE(addNote());
    m_database.Close();

    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "an older file" : "a file of this release");
        m_path = test::NewTestDatabase(m_sandbox, older ? "older.wcd" : "damaged.wcd");
        // Made an older file before the damage, so the open must update it.
        if (older)
            MakeVersionZero(true);
        cutShort();
        std::string before;
        ASSERT_TRUE(ReadFile(m_path, before));
        m_log.Clear();
        m_database.SetChecksFileLater(true);
        if (older) {
            // The update of a damaged file is refused, so Open fails, and this is not reported as
            // a migration error.
            EXPECT_FALSE(m_database.Open(m_path));
            EXPECT_TRUE(m_database.MigrationError().empty());
        } else {
            // The engine's first read finds nothing wrong; the check does.
            ASSERT_TRUE(m_database.Open(m_path))
                << (m_log.Entries().empty() ? std::string() : m_log.Entries().back().text);
            std::deque<TodoItem> items;
            // Reading before the check finishes is allowed, and its result is not what this case
            // tests.
            static_cast<void>(DbTodo(m_database).LoadAll(items));
            // The change waits for the check, which finds the damage, so the note is refused.
            EXPECT_FALSE(addNote());
            EXPECT_FALSE(m_database.FinishFileCheck());
        }
        // In both variants the database ends up closed.
        EXPECT_FALSE(m_database.IsOpen());
        const std::vector<AppLog::Entry> logged = m_log.Entries();
        // The engine's "malformed" report is logged at Database::Open().
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const AppLog::Entry& entry) {
            return entry.place == "Database::Open()" &&
                   entry.text.find("malformed") != std::string::npos;
        })) << LogText();
        std::string after;
        ASSERT_TRUE(ReadFile(m_path, after));
        // Neither the refused write nor the refused update changed a byte, and no copy was left.
        EXPECT_TRUE(after == before);
        EXPECT_FALSE(PathExists(m_path + ".before-update"));
        // Opened again (after a compaction, a restore), a file is checked at its open.
        EXPECT_FALSE(m_database.Open(m_path));
    }
}

TEST_F(DatabaseTest, ACopyLeftByAnEarlierStartIsReusedOnlyWhenItIsTheSameFile)
{
    MakeVersionZero(false);
    // The copy an update takes beside the file.
    const std::string copy = m_path + ".before-update";
    std::string bytes;
    ASSERT_TRUE(ReadFile(m_path, bytes));

    // An update cut off before it reached the file left its copy: the next start updates.
    ASSERT_TRUE(WriteFileAtomic(copy, bytes));
    ASSERT_TRUE(m_database.Open(m_path)) << m_database.MigrationError();
    EXPECT_FALSE(PathExists(copy));
    m_database.Close();

    // A copy that differs holds the earlier state of a file that could not be put back: it is
    // kept as it is, and the file is not updated without it.
    {
        test::RawDb raw(m_path);
        // Set back to version 0 so the next open must update again.
        raw.Exec("PRAGMA user_version = 0");
    }
    const std::string earlier = bytes + "earlier";
    ASSERT_TRUE(WriteFileAtomic(copy, earlier));
    std::string before;
    ASSERT_TRUE(ReadFile(m_path, before));
    // The update is refused rather than overwrite a copy with other bytes. MigrationError names
    // the copy, and both files keep their bytes.
    EXPECT_FALSE(m_database.Open(m_path));
    EXPECT_FALSE(m_database.IsOpen());
    EXPECT_NE(m_database.MigrationError().find(copy), std::string::npos)
        << m_database.MigrationError();
    std::string kept;
    ASSERT_TRUE(ReadFile(copy, kept));
    EXPECT_EQ(kept, earlier);
    std::string after;
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(after, before);
}

TEST_F(DatabaseTest, AFileOfANewerReleaseIsOpenedAsItIs)
{
    {
        test::RawDb raw(m_path);
        // A version above any step the program has.
        raw.Exec("PRAGMA user_version = 40");
    }
    const auto before = DataFiles();
    ASSERT_TRUE(m_database.Open(m_path));
    m_database.Close();
    // The file is opened as it is, and no file in the data folder changes or appears.
    EXPECT_EQ(DataFiles(), before);
}

TEST_F(DatabaseTest, AFailedUpdateLeavesTheFileByteForByteAndSaysWhy)
{
    // Appends 8192 bytes of junk to the database file from outside the connection.
    const auto appendJunk = [this] {
        std::ofstream(m_path, std::ios::binary | std::ios::app) << std::string(8192, 'j');
    };
    // The program's first step, the one adding _flags, reused by the cases ahead of their own step
    // 2.
    const Migration flags = SchemaMigrations().front();
    struct Case {
        const char* name;
        std::vector<Migration> migrations;
        std::function<void(test::RawDb&)> prepare;
        const char* step; // in the message
        const char* why;  // likewise
        bool opensLater;  // with the program's own steps
    };
    const std::vector<Case> cases = {
        {"a later step fails after changing rows",
         {flags,
          {2, "sorting the notes",
           [](SqlConnection& db) {
               db.Execute("DELETE FROM Notes");
               db.Execute("UPDATE Reminders SET _flags = 5");
               db.Execute("ALTER TABLE Todo ADD COLUMN _due VARCHAR(8)");
               db.Execute("INSERT INTO Nowhere VALUES (1)");
           }}},
         nullptr,
         "sorting the notes",
         "no such table: Nowhere",
         true},
        {"the flags step meets a reminders table it cannot change", SchemaMigrations(),
         [](test::RawDb& raw) {
             // A view named Reminders, which ALTER TABLE cannot change, makes the flags step fail.
             raw.Exec("ALTER TABLE Reminders RENAME TO RemindersData;"
                      "CREATE VIEW Reminders AS SELECT _id, _enabled, _recur, _date, _time, "
                      "_priority, _text, _soundfile FROM RemindersData;");
         },
         "adding the reminders' calendar flag", "view", false},
        {"a step that damaged the file itself",
         {flags,
          {2, "rewriting the file",
           [&](SqlConnection& db) {
               // Deletes rows, damages the file from outside, then throws.
               db.Execute("DELETE FROM Todo");
               appendJunk();
               throw std::runtime_error("torn write");
           }}},
         nullptr,
         "rewriting the file",
         "torn write",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_database.Close();
        // Restores the program's steps before making the file, because the previous case left its
        // own.
        m_database.SetMigrations(SchemaMigrations());
        m_path = test::NewTestDatabase(m_sandbox);
        MakeVersionZero(false);
        if (c.prepare) {
            test::RawDb raw(m_path);
            c.prepare(raw);
        }
        // Taken after any preparation, so only what the failed open does is compared.
        const auto before = DataFiles();
        m_log.Clear();

        m_database.SetMigrations(c.migrations);
        EXPECT_FALSE(m_database.Open(m_path));
        EXPECT_FALSE(m_database.IsOpen());
        const std::string& error = m_database.MigrationError();
        // The message names the file, the step and the cause, and says the file was left as it
        // was.
        EXPECT_NE(error.find(m_path), std::string::npos) << error;
        EXPECT_NE(error.find(c.step), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find("left as it was"), std::string::npos) << error;
        ASSERT_FALSE(m_log.Entries().empty());
        // The same message is the last log entry.
        EXPECT_EQ(m_log.Entries().back().text, error);
        // The database and everything beside it: no copy, no log of the failed change.
        EXPECT_EQ(DataFiles(), before);

        m_database.SetMigrations(SchemaMigrations());
        // The view still blocks the program's flags step, so that file cannot be opened later
        // either.
        if (!c.opensLater)
            continue;
        ASSERT_TRUE(m_database.Open(m_path)) << m_database.MigrationError();
        EXPECT_TRUE(m_database.MigrationError().empty());
        NoteMap notes;
        DbNotes(m_database).ReadRange(CalDate(2007, 1, 1), CalDate(2008, 12, 31), notes);
        EXPECT_EQ(notes.size(), 2u);
        std::deque<TodoItem> items;
        ASSERT_TRUE(DbTodo(m_database).LoadAll(items));
        EXPECT_EQ(items.size(), 2u);
    }
}

} // namespace
} // namespace daybrook
