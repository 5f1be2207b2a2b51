// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/db/DbTestSupport.h"
#include "platform/SqlConnection.h"
#include "platform/SqlDialect.h"
#include "platform/SqlError.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace daybrook {
namespace {

TEST(SqlDialectTest, TranslatesTheAccessForms)
{
    struct Case {
        const char* access;
        const char* sqlite;
    };
    // Each case pairs an Access statement with the SQLite text expected. Dates written
    // month-day-year become quoted year-month-day with zero padding, so #1-1-2008# gives
    // '2008-01-01'; "DELETE *" loses the star and the spaces around it; AUTOINCREMENT with its
    // named constraint becomes INTEGER PRIMARY KEY AUTOINCREMENT; MEMO becomes TEXT.
    const Case cases[] = {
        {"SELECT * FROM Notes WHERE Notes.[_date] = #12-25-2007#",
         "SELECT * FROM Notes WHERE Notes.[_date] = '2007-12-25'"},
        {"SELECT * FROM Notes WHERE Notes.[_date] Between #1-1-2008# And #2-29-2008#",
         "SELECT * FROM Notes WHERE Notes.[_date] Between '2008-01-01' And '2008-02-29'"},
        {"DELETE * FROM Notes", "DELETE FROM Notes"},
        {"delete  *  from Notes", "delete from Notes"},
        {"CREATE TABLE Todo (_id AUTOINCREMENT CONSTRAINT MyFieldConstraint PRIMARY KEY, "
         "_order LONG, _notes MEMO)",
         "CREATE TABLE Todo (_id INTEGER PRIMARY KEY AUTOINCREMENT, _order LONG, _notes TEXT)"},
        {"ALTER TABLE Todo ADD COLUMN _more MEMO", "ALTER TABLE Todo ADD COLUMN _more TEXT"},
        // Quoted texts and identifiers, and words that only look alike, are left alone.
        {"UPDATE Notes SET _text = '#12-25-2007# DELETE * FROM memo' WHERE [#1-1-2000#] = 1",
         "UPDATE Notes SET _text = '#12-25-2007# DELETE * FROM memo' WHERE [#1-1-2000#] = 1"},
        {"SELECT memo FROM t WHERE a = 'it''s #1-1-2000#'",
         "SELECT memo FROM t WHERE a = 'it''s #1-1-2000#'"},
        // A date that is no date stays as written, so the engine rejects the statement.
        {"SELECT * FROM Notes WHERE _date = #13-1-2007#",
         "SELECT * FROM Notes WHERE _date = #13-1-2007#"},
        {"SELECT * FROM Notes WHERE _date = #12-25#", "SELECT * FROM Notes WHERE _date = #12-25#"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateAccessSql(c.access), c.sqlite) << c.access;
}

class SqlConnectionTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;

    std::string CopyOfBlank(const std::string& name)
    {
        const std::string path = m_folder.File(name);
        // EXPECT rather than ASSERT: the path is returned even if the copy failed, and the later
        // steps then fail on it.
        EXPECT_TRUE(CopyFileReplacing(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd", path));
        return path;
    }

    int OpenErrorCode(const std::string& path, int busyMs = 50)
    {
        // The connection OpenFile returns is dropped at once; only whether it throws matters.
        try {
            SqlConnection::OpenFile(path, busyMs);
        } catch (const SqlError& error) {
            // The mask keeps the primary result code out of SQLite's extended codes, so an
            // extended busy or corrupt code still compares equal to SQLITE_BUSY or SQLITE_CORRUPT.
            return error.Code() & 0xFF;
        }
        return SQLITE_OK;
    }
};

TEST_F(SqlConnectionTest, RefusesWhatIsNotAHealthyDatabaseAndNeverWritesIt)
{
    // Missing: not created.
    EXPECT_EQ(OpenErrorCode(m_folder.File("missing.wcd")), SQLITE_CANTOPEN);
    // Opening must not create the missing file.
    EXPECT_FALSE(PathExists(m_folder.File("missing.wcd")));

    const std::string text = "Dear diary, this is not a database at all.\n";
    m_folder.Write("text.wcd", std::string(8192, 'x') + text);
    m_folder.Write("empty.wcd", "");
    EXPECT_EQ(OpenErrorCode(m_folder.File("text.wcd")), SQLITE_NOTADB);
    EXPECT_EQ(OpenErrorCode(m_folder.File("empty.wcd")), SQLITE_NOTADB);
    // Both files read back unchanged after the refused opens.
    EXPECT_EQ(m_folder.Read("text.wcd"), std::string(8192, 'x') + text);
    EXPECT_EQ(m_folder.Read("empty.wcd"), "");

    // A database cut short after its first pages.
    const std::string full = CopyOfBlank("full.wcd");
    {
        std::unique_ptr<SqlConnection> db = SqlConnection::OpenFile(full, 50);
        db->Execute("CREATE TABLE Notes (_date DATE PRIMARY KEY, _text MEMO)");
        SqlTransaction transaction(*db);
        // 400 rows of 300 bytes each give well over 40000 bytes, so cutting the file in half lands
        // inside pages that hold rows, not only in the header.
        for (int i = 0; i < 400; ++i)
            db->Prepare("INSERT INTO Notes VALUES (?, ?)")
                .Bind(1, i)
                .Bind(2, std::string(300, 'n'))
                .Execute();
        transaction.Commit();
    }
    std::string bytes = m_folder.Read("full.wcd");
    ASSERT_GT(bytes.size(), 40000u);
    m_folder.Write("cut.wcd", bytes.substr(0, bytes.size() / 2));
    // The open itself reports SQLITE_CORRUPT, and the cut file reads back byte for byte as
    // written.
    EXPECT_EQ(OpenErrorCode(m_folder.File("cut.wcd")), SQLITE_CORRUPT);
    EXPECT_EQ(m_folder.Read("cut.wcd"), bytes.substr(0, bytes.size() / 2));
}

TEST_F(SqlConnectionTest, ALockHeldByAnotherConnectionFailsTheOpenAfterItsWait)
{
    const std::string path = CopyOfBlank("locked.wcd");
    test::RawDb other(path);
    // The other connection takes an exclusive lock and keeps it through an open transaction, while
    // OpenFile waits its 50 ms busy time and then gives up.
    other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE t (a);");
    EXPECT_EQ(OpenErrorCode(path), SQLITE_BUSY);
    // After switching back to NORMAL, SQLite gives up the exclusive lock only on the next access,
    // which the SELECT makes; without it the second open would still meet the lock.
    other.Exec("COMMIT; PRAGMA locking_mode=NORMAL; SELECT 1 FROM t;");
    EXPECT_EQ(OpenErrorCode(path), SQLITE_OK);
}

TEST_F(SqlConnectionTest, MemoColumnsKeepTextsThatLookLikeNumbers)
{
    std::unique_ptr<SqlConnection> db = SqlConnection::OpenFile(CopyOfBlank("memo.wcd"), 50);
    db->Execute("CREATE TABLE Notes (_date DATE CONSTRAINT MyFieldConstraint PRIMARY KEY, "
                "_text MEMO)");
    // Texts that would read as numbers under numeric affinity; MEMO becomes TEXT, so each must
    // come back exactly as bound, spaces and leading zeros included.
    for (const char* text : {"007", "1.50", "1e3", " 12 "}) {
        // Clears the table each round, since _date is the primary key and every round stores the
        // same date.
        db->Execute("DELETE * FROM Notes");
        db->Prepare("INSERT INTO Notes (_date, _text) VALUES (#1-2-2007#, ?)")
            .Bind(1, text)
            .Execute();
        // The date literal is month-day-year, so #1-2-2007# is 2 January 2007, which GetDate
        // splits into year 2007, month 1 and day 2.
        SqlStatement row = db->Prepare("SELECT * FROM Notes WHERE Notes.[_date] = #1-2-2007#");
        ASSERT_TRUE(row.Step());
        EXPECT_EQ(row.GetText("_text"), text);
        EXPECT_EQ(row.GetDate("_date").year, 2007);
        EXPECT_EQ(row.GetDate("_date").month, 1);
        EXPECT_EQ(row.GetDate("_date").day, 2);
    }
}

// Columns are read by name; after a schema change the engine prepares the statement again and
// the names may sit at other places than when they were first looked up.
TEST_F(SqlConnectionTest, ColumnsReadByNameFollowASchemaChange)
{
    std::unique_ptr<SqlConnection> db = SqlConnection::OpenFile(CopyOfBlank("columns.wcd"), 50);
    db->Execute("CREATE TABLE T (a INTEGER, b INTEGER)");
    db->Execute("INSERT INTO T (a, b) VALUES (1, 2)");
    SqlStatement row = db->Prepare("SELECT * FROM T");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.GetInt("b"), 2);
    // Column names match whatever their case, so "A" finds a.
    EXPECT_EQ(row.GetInt("A"), 1);
    // Reset lets the statement run again; the next Step follows the table as it then stands.
    row.Reset();

    db->Execute("DROP TABLE T");
    db->Execute("CREATE TABLE T (c TEXT, b INTEGER, a INTEGER)");
    db->Execute("INSERT INTO T (c, b, a) VALUES ('x', 20, 10)");
    // c now comes first and a last, yet the names still find the right values.
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.GetInt("b"), 20);
    EXPECT_EQ(row.GetInt("A"), 10);
    EXPECT_EQ(row.GetText("c"), "x");
    row.Reset();

    db->Execute("DROP TABLE T");
    db->Execute("CREATE TABLE T (a INTEGER)");
    db->Execute("INSERT INTO T (a) VALUES (7)");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.GetInt("a"), 7);
    EXPECT_FALSE(row.HasColumn("b"));
    // Once b is gone from the table, asking for it by name throws SqlError.
    EXPECT_THROW(row.GetInt("b"), SqlError);
}

TEST_F(SqlConnectionTest, AnUncommittedTransactionIsRolledBackAndInnerOnesJoinTheOuter)
{
    std::unique_ptr<SqlConnection> db = SqlConnection::OpenFile(CopyOfBlank("tx.wcd"), 50);
    db->Execute("CREATE TABLE t (a LONG)");
    {
        SqlTransaction outer(*db);
        db->Execute("INSERT INTO t VALUES (1)");
        {
            SqlTransaction inner(*db);
            db->Execute("INSERT INTO t VALUES (2)");
            inner.Commit(); // joins: nothing is committed yet
        }
        EXPECT_TRUE(db->InTransaction());
    } // outer never committed
    // Leaving the outer scope without Commit rolls back and ends the transaction.
    EXPECT_FALSE(db->InTransaction());
    SqlStatement count = db->Prepare("SELECT count(*) AS n FROM t");
    ASSERT_TRUE(count.Step());
    // Zero rows: the inner insert, though committed, went with the outer rollback.
    EXPECT_EQ(count.GetInt("n"), 0);
}

TEST_F(SqlConnectionTest, ReportsStatementErrorsAndRefusesSeveralStatementsAtOnce)
{
    std::unique_ptr<SqlConnection> db = SqlConnection::OpenFile(CopyOfBlank("err.wcd"), 50);
    EXPECT_THROW(db->Execute("SELECT * FROM NoSuchTable"), SqlError);
    // The whole text is refused, not just its second statement: the next line makes the same table
    // without error, so the first CREATE never ran.
    EXPECT_THROW(db->Execute("CREATE TABLE a (x); DROP TABLE a"), SqlError);
    db->Execute("CREATE TABLE a (x LONG)");
    SqlStatement row = db->Prepare("SELECT 5 AS x");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.GetInt("X"), 5); // column names match without regard to case
    // A name the row lacks throws.
    EXPECT_THROW(row.GetInt("y"), SqlError);
}

} // namespace
} // namespace daybrook
