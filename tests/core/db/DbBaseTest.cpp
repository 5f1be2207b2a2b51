/*
 * Tests the one process-wide database connection that DbBase keeps for all table objects. They
 * cover two things: trying a second connect string only after a database error, and logging each
 * failed attempt under a place name. They also check that the connection survives table objects
 * until an explicit Close, that a refused write records the engine's reason, and that the database
 * stays shut after EndProcess. Last, they check that a closed connection makes every table call
 * return 0 without touching the file. The fixture makes a fresh database for each test and clears
 * the shared log. TearDown drops any installed connector and closes the connection because DbBase
 * state outlives each test.
 */
#include "base/AppLog.h"
#include "base/ProcessLifetime.h"
#include "core/db/DbTestSupport.h"
#include "db/DbConnection.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "notes/NoteCache.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"
#include "todo/TodoStore.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace daybrook {
namespace {

// Collects the place of every entry in the process-wide log, in log order, so a test can compare
// where failures were reported without depending on their message texts.
std::vector<std::string> LogPlaces()
{
    std::vector<std::string> places;
    for (const AppLog::Entry& entry : AppLog::Instance().Entries())
        places.push_back(entry.place);
    return places;
}

class DbBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        // Cleared after the database is made, so that only entries from the test body are counted.
        AppLog::Instance().Clear();
    }
    void TearDown() override
    {
        // Installed connectors capture locals of the finished test by reference, so they must not
        // stay installed for the next one.
        DbBase::SetConnector({});
        // The connection is static, and an open one would make the next test's Open return 1
        // without connecting to its own file.
        DbBase::Close();
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
};

TEST_F(DbBaseTest, TriesTheSecondConnectStringOnlyAfterADatabaseError)
{
    // DbError is raised as an SqlError and OtherError as a plain std::runtime_error, so the two
    // kinds of exception take different paths through Open.
    enum Fault { None, DbError, OtherError };
    struct Case {
        const char* name;
        Fault first;
        Fault second;
        int result;
        std::vector<std::string> places;
        int attempts;
    };
    // Example, "other error on the second": the SqlError is logged at "DbBase::Open()" and the
    // second string is tried. Its runtime_error is logged at "DbBase::Open() 2", and Open returns
    // 0 after two attempts.
    const std::vector<Case> cases = {
        {"first works", None, None, 1, {}, 1},
        {"second works", DbError, None, 1, {"DbBase::Open()"}, 2},
        {"both fail", DbError, DbError, 0, {"DbBase::Open()", "DbBase::Open()"}, 2},
        {"other error ends at once", OtherError, None, 0, {"DbBase::Open() 2"}, 1},
        {"other error on the second",
         DbError,
         OtherError,
         0,
         {"DbBase::Open()", "DbBase::Open() 2"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts closed, since Open on an open connection returns 1 without calling the
        // connector.
        DbBase::Close();
        AppLog::Instance().Clear();
        std::vector<std::string> tried;
        DbBase::SetConnector([&](const std::string& connect) {
            // The first call takes c.first and every later call takes c.second; tried grows only
            // after the choice, so its size counts the attempts.
            const Fault fault = tried.empty() ? c.first : c.second;
            tried.push_back(connect);
            if (fault == DbError)
                throw SqlError(SQLITE_BUSY, "database is locked");
            if (fault == OtherError)
                throw std::runtime_error(std::string(400, 'e'));
            return SqlConnection::Connect(connect);
        });
        EXPECT_EQ(DbBase::Open(m_path), c.result);
        EXPECT_EQ(DbBase::IsOpen(), c.result == 1);
        EXPECT_EQ(LogPlaces(), c.places);
        ASSERT_EQ(static_cast<int>(tried.size()), c.attempts);
        // The first attempt always uses connect string 0 for the path, and a second attempt uses
        // string 1.
        EXPECT_EQ(tried[0], DbConnection::ConnectString(0, m_path));
        if (c.attempts == 2) {
            EXPECT_EQ(tried[1], DbConnection::ConnectString(1, m_path));
        }
    }
    // The other error's message is cut to 255 characters, the database error's is kept.
    const std::vector<AppLog::Entry> entries = AppLog::Instance().Entries();
    // The log is cleared each round, so only the last case's entries are left: first its SqlError,
    // then its runtime_error.
    EXPECT_EQ(entries.front().text, "database is locked");
    EXPECT_EQ(entries.back().text, std::string(255, 'e'));
}

TEST_F(DbBaseTest, RealFailuresAreLoggedPerAttempt)
{
    // A missing file fails on both connect strings, gets one log entry per attempt, and is not
    // created.
    EXPECT_EQ(DbBase::Open(m_sandbox.DataFolderPath() + "nothing.wcd"), 0);
    EXPECT_EQ(LogPlaces(), (std::vector<std::string>{"DbBase::Open()", "DbBase::Open()"}));
    EXPECT_FALSE(PathExists(m_sandbox.DataFolderPath() + "nothing.wcd"));

    AppLog::Instance().Clear();
    // 5000 bytes of 'j' are no database, so both attempts fail and the file's bytes must come
    // through unchanged.
    m_sandbox.Program().Write("Settings/junk.wcd", std::string(5000, 'j'));
    EXPECT_EQ(DbBase::Open(m_sandbox.DataFolderPath() + "junk.wcd"), 0);
    EXPECT_EQ(LogPlaces().size(), 2u);
    EXPECT_EQ(m_sandbox.Program().Read("Settings/junk.wcd"), std::string(5000, 'j'));
}

TEST_F(DbBaseTest, OpenWhenOpenKeepsTheConnectionAndATableObjectLeavesItOpenForAll)
{
    ASSERT_EQ(DbBase::Open(m_path), 1);
    int connects = 0;
    DbBase::SetConnector([&](const std::string& connect) {
        ++connects;
        return SqlConnection::Connect(connect);
    });
    // A second Open while one connection is open returns 1, even for another path, and never calls
    // the connector.
    EXPECT_EQ(DbBase::Open(m_sandbox.DataFolderPath() + "other.wcd"), 1);
    EXPECT_EQ(connects, 0);

    DbNotes notes;
    {
        // Creating and destroying a table object must not close the shared connection that notes
        // still writes through.
        DbTodo shortLived;
        EXPECT_TRUE(DbBase::IsOpen());
    }
    EXPECT_TRUE(DbBase::IsOpen());
    EXPECT_EQ(notes.WriteDay(CalDate(2007, 12, 25), "x"), 1);

    // Only an explicit close ends it, for every table object at once.
    DbBase::Close();
    // After Close, a table object made earlier fails its writes with 0.
    EXPECT_EQ(notes.WriteDay(CalDate(2007, 12, 26), "y"), 0);
}

TEST_F(DbBaseTest, ANoteWrittenAfterATableObjectWentAwayIsStored)
{
    ASSERT_EQ(DbBase::Open(m_path), 1);
    NoteCache& cache = NoteCache::Instance();
    // The cache loads the month first, so SetNote below writes through the connection opened
    // above.
    cache.LoadMonths(2007, 12);
    {
        DbReminders temporary; // as a dialog would make one
        std::vector<ReminderRecord> list;
        temporary.LoadAll(list);
    }
    // This write goes through the connection after the temporary DbReminders was destroyed, so
    // that destruction must have left it open.
    EXPECT_EQ(cache.SetNote(CalDate(2007, 12, 25), "Christmas"), 1);
    // The cache and connection are closed first, so the check reads what reached the file through
    // a separate connection.
    NoteCache::Destroy();
    DbBase::Close();

    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2007-12-25'"), "Christmas");
}

TEST_F(DbBaseTest, AWriteThatFailsLeavesItsReasonInTheLog)
{
    ASSERT_EQ(DbBase::Open(m_path), 1);
    test::RawDb other(m_path);
    other.Exec("BEGIN IMMEDIATE"); // another process holds the write lock past the wait
    // Both table objects are made while the lock is held, so each case's write meets the lock.
    DbReminders reminders;
    DbTodo todo;
    struct Case {
        const char* place;
        std::function<int()> write;
    };
    const std::vector<Case> cases = {
        {"DbNotes::WriteDay()",
         [] { return NoteCache::Instance().SetNote(CalDate(2007, 12, 25), "Christmas"); }},
        {"DbNotes::DeleteRange()",
         [] { return NoteCache::Instance().DeleteRange(CalDate(), CalDate()); }},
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
        AppLog::Instance().Clear();
        // Each write returns 0 and leaves exactly one log entry whose text holds the engine's
        // "locked".
        EXPECT_EQ(c.write(), 0);
        const std::vector<AppLog::Entry> entries = AppLog::Instance().Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].place, c.place);
        EXPECT_NE(entries[0].text.find("locked"), std::string::npos) << entries[0].text;
    }
    // Once the lock is released, the same note saves with nothing logged, so the failed writes
    // left no pending state behind.
    other.Exec("ROLLBACK");
    AppLog::Instance().Clear();
    EXPECT_EQ(NoteCache::Instance().SetNote(CalDate(2007, 12, 25), "Christmas"), 1);
    EXPECT_TRUE(AppLog::Instance().Entries().empty());
    NoteCache::Destroy();
}

TEST_F(DbBaseTest, AfterShutdownALateNoteNeitherOpensTheDatabaseNorWritesIt)
{
    ASSERT_EQ(DbBase::Open(m_path), 1);
    ASSERT_EQ(NoteCache::Instance().SetNote(CalDate(2007, 12, 25), "kept"), 1);
    NoteCache::Destroy();
    DbBase::Close();
    std::string before;
    // Snapshot of the file's bytes before shutdown, compared byte for byte after the late calls.
    ASSERT_TRUE(ReadFile(m_path, before));
    // After EndProcess, both NoteCache::Instance and DbBase::Open refuse, and each logs its place.
    EndProcess();
    AppLog::Instance().Clear();

    EXPECT_EQ(NoteCache::Instance().SetNote(CalDate(2007, 12, 26), "late"), 0);
    EXPECT_FALSE(DbBase::IsOpen());
    // Open stays refused even with the path that worked before.
    EXPECT_EQ(DbBase::Open(m_path), 0);
    NoteCache::Destroy();
    const std::vector<std::string> places = LogPlaces();
    EXPECT_NE(std::find(places.begin(), places.end(), "NoteCache::Instance()"), places.end());
    EXPECT_NE(std::find(places.begin(), places.end(), "DbBase::Open()"), places.end());
    std::string after;
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(after, before);

    // Open works again only after this call; the late note was never stored, so it reads back
    // empty.
    RestartProcessForTests();
    ASSERT_EQ(DbBase::Open(m_path), 1);
    EXPECT_EQ(NoteCache::Instance().Note(CalDate(2007, 12, 25)), "kept");
    EXPECT_EQ(NoteCache::Instance().Note(CalDate(2007, 12, 26)), "");
    NoteCache::Destroy();
}

TEST_F(DbBaseTest, ClosedConnectionMakesEveryOperationFailWithoutTouchingTheFile)
{
    {
        ASSERT_EQ(DbBase::Open(m_path), 1);
        DbNotes notes;
        // Rows are stored while open, so the later reads have real data they must fail to return.
        ASSERT_EQ(notes.WriteDay(CalDate(2007, 12, 25), "kept"), 1);
        DbReminders reminders;
        ReminderRecord record;
        record.text = "kept";
        ASSERT_EQ(reminders.Save(record), 1);
    }
    DbBase::Close();
    std::string before;
    ASSERT_TRUE(ReadFile(m_path, before));
    // Table objects made now would reopen the current database; point it somewhere empty.
    DbBase::SetConnector([](const std::string&) { return std::unique_ptr<SqlConnection>(); });
    // The null connector leaves every one of these objects without a connection.
    DbNotes notes;
    DbReminders reminders;
    DbTodo todo;
    ASSERT_FALSE(DbBase::IsOpen());

    NoteMap cache;
    // Every call below returns 0 or leaves its output empty, and none of them may change the file.
    EXPECT_EQ(notes.CreateTable(), 0);
    EXPECT_EQ(notes.ReadDay(CalDate(2007, 12, 25), cache), "");
    notes.ReadRange(CalDate(2007, 1, 1), CalDate(2007, 12, 31), cache);
    EXPECT_TRUE(cache.empty());
    EXPECT_EQ(notes.WriteDay(CalDate(2007, 12, 25), "new"), 0);
    EXPECT_EQ(notes.DeleteRange({}, {}), 0);

    std::vector<ReminderRecord> list;
    reminders.LoadAll(list);
    EXPECT_TRUE(list.empty());
    ReminderRecord record;
    EXPECT_EQ(reminders.CreateTable(), 0);
    EXPECT_EQ(reminders.UpgradeSchema(), 0);
    EXPECT_EQ(reminders.Save(record), 0);
    EXPECT_EQ(reminders.SetEnabled(1, 0), 0);
    EXPECT_EQ(reminders.SetFlags(1, 0), 0);
    EXPECT_EQ(reminders.DeleteOne(1), 0);
    EXPECT_EQ(reminders.DeleteMany({1}), 0);

    std::deque<TodoItem> items;
    todo.LoadAll(items);
    EXPECT_TRUE(items.empty());
    TodoItem item;
    EXPECT_EQ(todo.Save(item), 0);
    EXPECT_EQ(todo.SetOrder(1, 0), 0);
    EXPECT_EQ(todo.SetNotes(1, "n"), 0);
    EXPECT_EQ(todo.DeleteMany({1}), 0);

    std::string after;
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(before, after);
    // No write-ahead log file appears beside the database, so nothing opened it for writing.
    EXPECT_FALSE(PathExists(m_path + "-wal"));
}

} // namespace
} // namespace daybrook
