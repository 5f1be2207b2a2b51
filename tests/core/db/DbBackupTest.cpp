// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbBackup.h"

#include "base/AppLog.h"
#include "core/db/DbTestSupport.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "platform/Text.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace daybrook {
namespace {

// Keeps only the last path component, so name checks don't depend on where the sandbox folder
// lies.
std::string Name(const std::string& path)
{
    return std::filesystem::path(path).filename();
}

// Each test gets a new database inside its own sandbox folders; the helpers open their own
// connections for one call only, so a connection stays open across a DbBackup call only where a
// test holds one on purpose.
class DbBackupTest : public ::testing::Test {
protected:
    void SetUp() override { m_path = test::NewTestDatabase(m_sandbox); }

    // Stores a note on day and, when given, a reminder and a todo item.
    void Store(const CalDate& day, const std::string& note, bool more = false)
    {
        // The connection lives only for this call, so later Restore calls don't find the database
        // held open by the helper.
        Database database;
        ASSERT_TRUE(database.Open(m_path));
        ASSERT_EQ(DbNotes(database).WriteDay(day, note), 1);
        // Without more, only the note is written; a later call on the same day replaces that day's
        // note text, which the first test relies on to tell "before" from "after".
        if (!more)
            return;
        ReminderRecord record;
        record.text = "call " + note;
        record.date = "12252007";
        ASSERT_EQ(DbReminders(database).Save(record), 1);
        TodoItem item;
        item.desc = "todo " + note;
        ASSERT_EQ(DbTodo(database).Save(item), 1);
    }

    // Reads through a raw connection rather than DbNotes, keyed on the ISO date, so 14 December
    // 2026 becomes '2026-12-14'; a day with no row is expected to read as an empty string.
    std::string Note(const CalDate& day)
    {
        test::RawDb raw(m_path);
        return raw.Text(Format("SELECT _text FROM Notes WHERE _date = '%04d-%02d-%02d'", day.Year(),
                               day.Month(), day.Day()));
    }

    // The folder string ends with a separator, because file names are appended to it directly.
    std::string Folder() const { return DbBackup::FolderFor(m_path); }

    test::SandboxFolders m_sandbox;
    std::string m_path;
};

TEST_F(DbBackupTest, CopyIsNamedListedAndRestoredAfterSavingTheCurrentDatabase)
{
    // The frozen clock fixes the copy's name: date 20261214, time 093005, then the reason given to
    // Make.
    test::FixedClock clock(2026, 12, 14, 9, 30, 5);
    Store(CalDate(2026, 12, 14), "before", true);
    const BackupResult made = DbBackup::Make(m_path, "manual");
    ASSERT_TRUE(made.Ok()) << made.error;
    EXPECT_EQ(made.path, m_sandbox.DataFolderPath() + "Backups/backup-20261214-093005-manual.wcd");
    // A copy of its own, with no log beside it.
    EXPECT_FALSE(PathExists(made.path + "-wal"));

    // Changes the database after the copy, so the restore below has something visible to undo.
    Store(CalDate(2026, 12, 14), "after");
    // One minute later the restore's own safety copy is named 093105, distinct from the manual
    // copy's name.
    clock.Advance(60);
    // Listed before the restore, so only the manual copy is in the folder.
    const std::vector<BackupCopy> listed = DbBackup::List(Folder());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].readable);
    EXPECT_EQ(listed[0].reason, "manual");
    // The time listed is when the copy was made, not the clock now, a minute later.
    EXPECT_EQ(listed[0].made, test::MakeTime(2026, 12, 14, 9, 30, 5));
    EXPECT_EQ(listed[0].notes, 1);
    EXPECT_EQ(listed[0].reminders, 1);
    EXPECT_EQ(listed[0].todoItems, 1);

    // The restore first saves the current state, holding "after", as a copy with the reason
    // "restore", then puts "before" back.
    const BackupResult restored = DbBackup::Restore(made.path, m_path);
    ASSERT_TRUE(restored.Ok()) << restored.error;
    EXPECT_EQ(Note(CalDate(2026, 12, 14)), "before");
    // The state replaced is kept as a copy of its own.
    EXPECT_EQ(Name(restored.path), "backup-20261214-093105-restore.wcd");
    EXPECT_EQ(DbBackup::Inspect(restored.path).notes, 1);
    test::RawDb saved(restored.path);
    EXPECT_EQ(saved.Text("SELECT _text FROM Notes"), "after");
    // The restored file is the program's database again.
    Database database;
    EXPECT_TRUE(database.Open(m_path));
    EXPECT_FALSE(PathExists(m_path + ".restoring"));
}

TEST_F(DbBackupTest, CopyHoldsOnlyWhatWasCommitted)
{
    Store(CalDate(2026, 1, 1), "committed");
    test::RawDb writer(m_path);
    // BEGIN IMMEDIATE takes the write lock and leaves an uncommitted update pending while Make
    // runs.
    writer.Exec("BEGIN IMMEDIATE; UPDATE Notes SET _text = 'half done'");
    const BackupResult made = DbBackup::Make(m_path);
    // Rolled back only after the copy, so the check below depends on what Make read, not on the
    // rollback.
    writer.Exec("ROLLBACK");
    ASSERT_TRUE(made.Ok()) << made.error;
    test::RawDb copy(made.path);
    EXPECT_EQ(copy.Text("SELECT _text FROM Notes"), "committed");
}

TEST_F(DbBackupTest, DamagedCopyCannotBeReadNorRestored)
{
    Store(CalDate(2026, 1, 1), "mine");
    const BackupResult made = DbBackup::Make(m_path);
    ASSERT_TRUE(made.Ok()) << made.error;
    std::string bytes;
    ASSERT_TRUE(ReadFile(made.path, bytes));
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Four damaged copies: empty, plain text, the first half of a real copy, and a real copy whose
    // first 4096 bytes are kept and the rest overwritten, so only its start looks right.
    for (const Case& c : {Case{"backup-20200101-000000.wcd", ""},
                          Case{"backup-20200102-000000.wcd", "not a database at all"},
                          Case{"backup-20200103-000000.wcd", bytes.substr(0, bytes.size() / 2)},
                          Case{"backup-20200104-000000.wcd",
                               bytes.substr(0, 4096) + std::string(bytes.size() - 4096, 'x')}}) {
        SCOPED_TRACE(c.name);
        const std::string path = Folder() + c.name;
        ASSERT_TRUE(WriteFileAtomic(path, c.bytes));
        EXPECT_FALSE(DbBackup::Inspect(path).readable);
        const BackupResult restored = DbBackup::Restore(path, m_path);
        EXPECT_FALSE(restored.Ok());
        // A refused restore must leave the database's note as it was, case after case.
        EXPECT_EQ(Note(CalDate(2026, 1, 1)), "mine");
    }
    // A database without the program's tables is no copy of it either.
    const std::string foreign = Folder() + "backup-20200105-000000.wcd";
    // VACUUM INTO writes a genuine database copy; dropping a table then gives a file that opens
    // but lacks the program's tables.
    test::RawDb(m_path).Exec("VACUUM INTO '" + foreign + "'");
    test::RawDb(foreign).Exec("DROP TABLE Todo");
    EXPECT_FALSE(DbBackup::Inspect(foreign).readable);

    const std::vector<BackupCopy> listed = DbBackup::List(Folder());
    // The real copy plus the five written here; the real one, dated 2026, is expected first, ahead
    // of the 2020 names, and is the only readable one.
    ASSERT_EQ(listed.size(), 6u);
    EXPECT_TRUE(listed.front().readable);
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [](const BackupCopy& copy) { return copy.readable; }),
              1);
}

TEST_F(DbBackupTest, RestoreIsRefusedWhileTheDatabaseIsOpen)
{
    Store(CalDate(2026, 1, 1), "old");
    const BackupResult made = DbBackup::Make(m_path);
    ASSERT_TRUE(made.Ok());
    // The database now differs from the copy, so a restore that wrongly went ahead would show in
    // the note.
    Store(CalDate(2026, 1, 1), "open");
    Database running;
    ASSERT_TRUE(running.Open(m_path));
    const BackupResult restored = DbBackup::Restore(made.path, m_path);
    EXPECT_FALSE(restored.Ok());
    EXPECT_NE(restored.error.find("in use"), std::string::npos) << restored.error;
    // Closed before reading, and the note still reads "open", so nothing was replaced.
    running.Close();
    EXPECT_EQ(Note(CalDate(2026, 1, 1)), "open");
}

TEST_F(DbBackupTest, DatabaseThatDoesNotOpenIsSavedByteForByteBeforeARestore)
{
    Store(CalDate(2026, 1, 1), "good");
    const BackupResult made = DbBackup::Make(m_path);
    ASSERT_TRUE(made.Ok());
    // The database file becomes plain text that cannot open, yet the restore still goes ahead.
    ASSERT_TRUE(WriteFileAtomic(m_path, "damaged beyond repair"));
    const BackupResult restored = DbBackup::Restore(made.path, m_path);
    ASSERT_TRUE(restored.Ok()) << restored.error;
    // The damaged file is kept under a name marked unreadable, and its bytes are compared exactly
    // below.
    EXPECT_NE(restored.path.find("-unreadable.wcd"), std::string::npos) << restored.path;
    std::string bytes;
    ASSERT_TRUE(ReadFile(restored.path, bytes));
    EXPECT_EQ(bytes, "damaged beyond repair");
    EXPECT_EQ(Note(CalDate(2026, 1, 1)), "good");
}

// Copies named for the days given (days before 14 December 2026, a Monday), pruned: which
// days are left.
std::set<int> PrunedDays(const std::string& folder, const std::vector<int>& daysBack)
{
    // Drops the trailing separator so the folder itself is created.
    EXPECT_TRUE(CreateFolder(folder.substr(0, folder.size() - 1)));
    // Day numbers count back from this Monday, so back 7 is Monday 7 December.
    const std::int64_t monday = DaysFromCivil(2026, 12, 14);
    for (const int back : daysBack) {
        int year = 0;
        int month = 0;
        int day = 0;
        CivilFromDays(monday - back, year, month, day);
        // Two on each day, the later one kept.
        for (const char* time : {"080000", "200000"})
            EXPECT_TRUE(WriteFileAtomic(
                folder + Format("backup-%04d%02d%02d-%s.wcd", year, month, day, time), "x"));
    }
    // The result is ignored; only the files left in the folder are checked.
    static_cast<void>(DbBackup::Prune(folder));
    std::set<int> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        int year = 0;
        int month = 0;
        int day = 0;
        char time[7] = {};
        // Every name left must parse into four fields, or the name pattern was broken.
        EXPECT_EQ(std::sscanf(Name(entry.path()).c_str(), "backup-%4d%2d%2d-%6s", &year, &month,
                              &day, time),
                  4);
        const int back = static_cast<int>(monday - DaysFromCivil(year, month, day));
        // Of an older day only the later copy stays.
        EXPECT_TRUE(back == daysBack.front() || std::string(time) == "200000") << entry.path();
        left.insert(back);
    }
    // Empties the folder so the next call starts with no files.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_TRUE(RemoveFile(entry.path()));
    return left;
}

TEST_F(DbBackupTest, PruningKeepsSevenDaysAndFourWeeks)
{
    const std::string folder = Folder();
    std::vector<int> everyDay;
    for (int back = 0; back < 60; ++back)
        everyDay.push_back(back);
    // Seven days (Tuesday 8th to Monday 14th), then the newest of each of four weeks: the rest
    // of the week of the 8th (Monday 7th) and the Saturdays of the three before.
    EXPECT_EQ(PrunedDays(folder, everyDay), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 16, 23}));
    // Days with copies count, not days of the calendar.
    EXPECT_EQ(PrunedDays(folder, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}),
              (std::set<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // A single day keeps its copies, both allowed as the newest day.
    EXPECT_EQ(PrunedDays(folder, {3}), (std::set<int>{3}));
}

TEST_F(DbBackupTest, ADayOfUseAfterAnotherLeavesOneCopyADayAndYesterdayRestores)
{
    // Each round is 4 one-hour steps plus 20 hours, so every day starts at 08:00.
    test::FixedClock clock(2026, 12, 1, 8, 0);
    BackupKeeper keeper(m_path);
    CalDate today(2026, 12, 1);
    for (int day = 0; day < 10; ++day, today.NextDay()) {
        // Each hour of the working day the program looks whether today's copy is due.
        for (int hour = 0; hour < 4; ++hour) {
            const BackupKeeper::Outcome outcome = keeper.DailyIfDue();
            // Only the first check of each day makes a copy and returns its path; the later three
            // return an empty path.
            EXPECT_EQ(outcome.result.path.empty(), hour != 0) << day << " " << hour;
            Store(today, Format("day %d hour %d", day, hour));
            clock.Advance(3600);
        }
        clock.Advance(20 * 3600);
    }
    std::vector<BackupCopy> copies = DbBackup::List(keeper.Folder());
    // Ten daily copies, 1 to 10 December: the seven newest days, 4 to 10, plus the newest of the
    // week before, 3 December.
    ASSERT_EQ(copies.size(), 7u + 1u); // seven days and the week before
    for (const BackupCopy& copy : copies)
        EXPECT_EQ(copy.made.hour, 8);

    // Yesterday's copy was taken at the start of yesterday: all of the day before, none of
    // yesterday's own.
    const BackupResult restored = DbBackup::Restore(copies[1].path, m_path);
    ASSERT_TRUE(restored.Ok()) << restored.error;
    EXPECT_EQ(Note(CalDate(2026, 12, 8)), "day 7 hour 3");
    EXPECT_EQ(Note(CalDate(2026, 12, 9)), "");
    EXPECT_TRUE(FileExists(restored.path));
    test::RawDb saved(restored.path);
    // The restore's safety copy still holds the last note written, day 9's on 10 December.
    EXPECT_EQ(saved.Text("SELECT _text FROM Notes WHERE _date = '2026-12-10'"), "day 9 hour 3");
}

TEST_F(DbBackupTest, CopyThatCannotBeWrittenIsToldOnceAndNeverBlocksASave)
{
    // The log object gathers the entries written while it lives, counted below.
    AppLog log;
    BackupKeeper keeper(m_path);
    // The Backups folder must exist before it can be made read-only.
    ASSERT_TRUE(CreateFolder(Folder().substr(0, Folder().size() - 1)));
    test::FaultyFolder readOnly(Folder(), test::FaultyFolder::Kind::ReadOnly);
    if (!readOnly.Ok())
        GTEST_SKIP() << readOnly.Why();
    const BackupKeeper::Outcome first = keeper.Backup("import");
    EXPECT_FALSE(first.result.Ok());
    // Only the first failure asks to tell the user; repeated failures, daily ones included, stay
    // quiet and add one log entry in all.
    EXPECT_TRUE(first.tellUser);
    EXPECT_FALSE(keeper.Backup("import").tellUser);
    EXPECT_FALSE(keeper.DailyIfDue().tellUser);
    EXPECT_EQ(log.Entries().size(), 1u);
    // Saving notes goes on while copies cannot be written.
    Store(CalDate(2026, 1, 1), "still saved");
    EXPECT_EQ(Note(CalDate(2026, 1, 1)), "still saved");

    readOnly.Restore();
    EXPECT_TRUE(keeper.Backup("import").result.Ok());
    test::FaultyFolder again(Folder(), test::FaultyFolder::Kind::ReadOnly);
    if (again.Ok()) {
        // After a success, a new failure is told to the user again.
        EXPECT_TRUE(keeper.Backup("import").tellUser);
    }
}

// The restore runs in a child that kills itself at its stopAt-th step; false when it finished
// before getting there.
bool RestoreKilledAt(const std::string& copy, const std::string& database, int stopAt)
{
    // Forked so the SIGKILL ends only the child, while the parent keeps the test state.
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        // The hook counts restore steps and kills the process at the stopAt-th one, with no chance
        // to clean up.
        DbBackup::SetStepHook([&](std::string_view) {
            if (++steps == stopAt)
                ::kill(::getpid(), SIGKILL);
        });
        ::_exit(DbBackup::Restore(copy, database).Ok() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must either be killed or finish with a successful restore; a failed restore counts
    // as wrong.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return WIFSIGNALED(status);
}

TEST_F(DbBackupTest, RestoreKilledAtAnyStepLeavesTheOldOrTheRestoredDatabase)
{
    // Enough rows for the copy to take several steps; the two states differ in every row.
    const auto fill = [&](const std::string& text) {
        Database database;
        ASSERT_TRUE(database.Open(m_path));
        Database::Transaction transaction(database);
        DbNotes notes(database);
        CalDate day(2000, 1, 1);
        for (int i = 0; i < 400; ++i, day.NextDay())
            ASSERT_EQ(notes.WriteDay(day, text + std::string(300, 'x')), 1);
        ASSERT_EQ(transaction.Commit(), 1);
    };
    fill("restored");
    const BackupResult made = DbBackup::Make(m_path);
    ASSERT_TRUE(made.Ok());
    const std::string copy = Folder() + "kept.wcd";
    ASSERT_EQ(std::rename(made.path.c_str(), copy.c_str()), 0);
    // The old state is kept outside the Backups folder and copied back before each round.
    const std::string old = m_sandbox.Program().File("old.wcd");
    fill("old");
    ASSERT_TRUE(CopyFileReplacing(m_path, old));

    std::set<std::string> seen;
    int stopAt = 1;
    for (; stopAt < 200; ++stopAt) {
        SCOPED_TRACE(stopAt);
        ASSERT_TRUE(CopyFileReplacing(old, m_path));
        const bool killed = RestoreKilledAt(copy, m_path, stopAt);
        test::RawDb raw(m_path);
        ASSERT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
        // The first three letters tell the states apart: "old" or "res".
        const std::string state = raw.Text("SELECT min(substr(_text, 1, 3)) FROM Notes");
        // One distinct text and 400 rows mean no mix of old and restored rows.
        EXPECT_EQ(raw.Int("SELECT count(DISTINCT _text) FROM Notes"), 1);
        EXPECT_EQ(raw.Int("SELECT count(*) FROM Notes"), 400);
        seen.insert(state);
        if (!killed)
            break;
        // Whatever the kill left, the next restore finishes.
        if (stopAt % 5 == 0) {
            ASSERT_TRUE(CopyFileReplacing(old, m_path));
            ASSERT_TRUE(DbBackup::Restore(copy, m_path).Ok());
        }
    }
    // The restore must have taken more than five steps, else the kill points tested too little.
    EXPECT_GT(stopAt, 5);
    EXPECT_LT(stopAt, 200);
    // Both outcomes must have been reached: kills early leave the old state, later ones the
    // restored.
    EXPECT_EQ(seen, (std::set<std::string>{"old", "res"}));
}

} // namespace
} // namespace daybrook
