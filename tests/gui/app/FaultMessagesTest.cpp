// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// What the user is told when the machine fails under Daybrook: a database that cannot be
// opened at start-up, a full disk and a read-only data folder while the program runs. Nothing
// stored is lost, and what the user typed stays where it was typed.

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "db/DbBackup.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/calendar/EventEditorDialog.h"
#include "gui/options/OptionsSheet.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

const QString kOpenError = QStringLiteral(
    "There was an error opening the database.\n\nExit and try again.  Reinstall if the error "
    "persists.");
const QString kNoteError = QStringLiteral("The note could not be saved.");
const QString kCompactError =
    QStringLiteral("The database could not be compacted.\n\nThe Log (Ctrl+F11) tells why.");
const QString kSettingsError =
    QStringLiteral("The settings could not be saved.\n\nThe Log (Ctrl+F11) tells why.");

class FaultMessagesTest : public test::GuiTest {
protected:
    FaultMessagesTest() : m_clock(2026, 12, 13, 10, 0) {}

    QStringList Asked() const
    {
        QStringList texts;
        for (const auto& question : m_prompter.asked)
            texts << question.text;
        return texts;
    }

    // A database with one note, made the current one.
    std::string StoredDatabase()
    {
        std::string path;
        StoreSettings(
            [&](SettingsStore& settings) { path = test::NewTestDatabase(m_sandbox, settings); });
        test::RawDb raw(path);
        raw.Exec("INSERT INTO Notes VALUES ('2026-12-24', 'stored note')");
        return path;
    }

    // The start fails with the open error and leaves the database file as it was.
    void ExpectOpenErrorAndDatabaseKept(const std::string& path)
    {
        std::string before;
        ReadFile(path, before);
        m_prompter.asked.clear();
        DaybrookApp app(UniqueInstanceName(), Services());
        EXPECT_EQ(app.Start({}), DaybrookApp::kFailed);
        EXPECT_EQ(Asked(), QStringList{kOpenError});
        std::string after;
        ReadFile(path, after);
        EXPECT_EQ(after, before);
    }

    // Opens the options sheet and, when compact is set, presses "Compact Database"; the sheet
    // ends with OK when ok is set.
    void RunOptions(MainWindow& frame, bool compact, bool ok)
    {
        m_prompter.dialogScript = [compact, ok](QDialog& dialog) {
            if (compact) {
                auto* button = dialog.findChild<QPushButton*>("compactDatabase");
                EXPECT_NE(button, nullptr);
                if (button)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            if (ok)
                dialog.accept();
            else
                dialog.reject();
            return dialog.result();
        };
        test::Trigger(frame, "options");
        m_prompter.dialogScript = nullptr;
    }

    // The notes dialog for day with text typed and OK pressed; true when it closed.
    static bool TypeNote(DaybrookApp& app, const CalDate& day, const QString& text,
                         QString* left = nullptr)
    {
        EditNotesDialog dialog(app.Objects().Context().notes, app.Objects().Services().prompter,
                               day, app.Frame());
        auto* edit = dialog.findChild<QPlainTextEdit*>("noteText");
        EXPECT_NE(edit, nullptr);
        if (!edit)
            return false;
        edit->setPlainText(text);
        dialog.accept();
        if (left)
            *left = edit->toPlainText();
        return dialog.result() == QDialog::Accepted;
    }

    test::FixedClock m_clock;
};

TEST_F(FaultMessagesTest, ADatabaseInAReadOnlyFolderAtStartUpIsReportedAndLeftAsItIs)
{
    const std::string path = StoredDatabase();
    test::FaultyFolder readOnly(m_sandbox.Program().Path(), test::FaultyFolder::Kind::ReadOnly);
    if (!readOnly.Ok())
        GTEST_SKIP() << "no read-only folder: " << readOnly.Why();
    ExpectOpenErrorAndDatabaseKept(path);
}

TEST_F(FaultMessagesTest, ADatabaseWithGarbagePagesAtStartUpIsReportedAndLeftAsItIs)
{
    const std::string path = StoredDatabase();
    std::string bytes;
    ASSERT_TRUE(ReadFile(path, bytes));
    bytes.resize(std::max<std::size_t>(bytes.size(), 8 * 4096));
    for (std::size_t at = 4096; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>((at * 7919u) >> 3);
    ASSERT_TRUE(WriteFileAtomic(path, bytes));
    ExpectOpenErrorAndDatabaseKept(path);
}

// A damaged database with a good copy among the backups: the start offers the copy, naming its
// date; taken, the program starts with the copy's data and keeps the damaged file among the
// backups; refused, the start ends as without a copy.
TEST_F(FaultMessagesTest, ADatabaseThatDoesNotOpenOffersTheNewestBackupThatDoes)
{
    const std::string path = StoredDatabase();
    m_clock.Advance(-86400);
    ASSERT_TRUE(DbBackup::Make(path).Ok());
    m_clock.Advance(86400);
    const std::string folder = DbBackup::FolderFor(path);
    // A newer copy that is damaged too is passed over.
    ASSERT_TRUE(WriteFileAtomic(folder + "backup-20261213-090000.wcd", std::string(8192, 'x')));
    ASSERT_TRUE(WriteFileAtomic(path, std::string(8192, 'y')));

    m_prompter.asked.clear();
    m_prompter.answers = {Prompter::Answer::No};
    {
        DaybrookApp app(UniqueInstanceName(), Services());
        EXPECT_EQ(app.Start({}), DaybrookApp::kFailed);
    }
    ASSERT_EQ(m_prompter.asked.size(), 2u);
    EXPECT_EQ(m_prompter.asked[1].text, kOpenError);
    EXPECT_TRUE(m_prompter.asked[0].text.contains(QStringLiteral("December 12, 2026")))
        << m_prompter.asked[0].text.toStdString();
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Restore from Backup"));

    m_prompter.asked.clear();
    m_prompter.answers = {Prompter::Answer::Yes};
    {
        DaybrookApp app(UniqueInstanceName(), Services());
        ASSERT_EQ(app.Start({}), DaybrookApp::kStarted) << Asked().join("|").toStdString();
        EXPECT_EQ(app.Objects().Context().notes.Note(CalDate(2026, 12, 24)), "stored note");
        app.Shutdown();
    }
    bool keptDamaged = false;
    for (const BackupCopy& copy : DbBackup::List(folder))
        keptDamaged = keptDamaged || copy.reason == "unreadable";
    EXPECT_TRUE(keptDamaged);
}

// A file damaged past its first pages opens, and only the check that runs while the window is
// made finds the damage. The backup is offered all the same; taken, everything the window
// shows comes from it, nothing from the damaged file read meanwhile.
TEST_F(FaultMessagesTest, ADatabaseDamagedPastItsFirstPagesIsReplacedByTheBackupBeforeItShows)
{
    const std::string path = StoredDatabase();
    m_clock.Advance(-86400);
    ASSERT_TRUE(DbBackup::Make(path).Ok());
    m_clock.Advance(86400);
    {
        test::RawDb raw(path);
        raw.Exec("UPDATE Notes SET _text = 'damaged note';"
                 "INSERT INTO Todo (_order, _completion, _desc) VALUES (0, '0%', 'damaged');"
                 "CREATE TABLE Kept (a MEMO); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                 "SELECT i + 1 FROM n WHERE i < 400) INSERT INTO Kept SELECT "
                 "printf('%.300c', 'n') FROM n;");
    }
    std::string bytes;
    ASSERT_TRUE(ReadFile(path, bytes));
    for (std::size_t at = bytes.size() / 2; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>((at * 7919u) >> 3);
    ASSERT_TRUE(WriteFileAtomic(path, bytes));

    m_prompter.asked.clear();
    m_prompter.answers = {Prompter::Answer::Yes};
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted) << Asked().join("|").toStdString();
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Restore from Backup"));
    EXPECT_EQ(app.Objects().Context().notes.Note(CalDate(2026, 12, 24)), "stored note");
    EXPECT_EQ(app.Objects().Context().todo.Count(), 0);
    EXPECT_TRUE(app.Objects().Context().reminders.IsLoaded());
    app.Shutdown();
}

TEST_F(FaultMessagesTest, ADatabaseAnotherProcessKeepsLockedIsReportedWithinTheBusyTime)
{
    const std::string path = StoredDatabase();
    // Another program holding the file to itself in the middle of a change.
    test::LockingProcess other(path, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                     "INSERT INTO Notes VALUES ('2000-01-01', 'theirs')");
    ASSERT_TRUE(other.Locked());

    QElapsedTimer timer;
    timer.start();
    DaybrookApp app(UniqueInstanceName(), Services());
    EXPECT_EQ(app.Start({}), DaybrookApp::kFailed);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(Asked(), QStringList{kOpenError});
    other.End();

    // The other program gone, the next start finds everything.
    m_prompter.asked.clear();
    DaybrookApp again(UniqueInstanceName(), Services());
    ASSERT_EQ(again.Start({}), DaybrookApp::kStarted);
    NoteCache& notes = again.Objects().Context().notes;
    EXPECT_EQ(notes.Note(CalDate(2026, 12, 24)), "stored note");
    EXPECT_EQ(notes.Note(CalDate(2000, 1, 1)), "");
    EXPECT_TRUE(m_prompter.asked.empty());
}

TEST_F(FaultMessagesTest, WritesWhileAnotherProcessHoldsTheDatabaseAreReportedAndKeptInTheDialogs)
{
    const std::string path = StoredDatabase();
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    test::LockingProcess other(path, "BEGIN IMMEDIATE; INSERT INTO Notes VALUES ('2000-01-01', "
                                     "'theirs')");
    ASSERT_TRUE(other.Locked());

    QElapsedTimer timer;
    timer.start();
    QString left;
    EXPECT_FALSE(TypeNote(app, CalDate(2026, 12, 25), QStringLiteral("typed"), &left));
    EXPECT_EQ(left, QStringLiteral("typed"));
    AppContext& context = app.Objects().Context();
    ReminderEditorDialog reminder(context.reminders, context.settings, Services(), -1, app.Frame());
    reminder.findChild<QLineEdit*>("description")->setText(QStringLiteral("Call the bank"));
    reminder.findChild<QRadioButton*>("daily")->setChecked(true);
    reminder.accept();
    EXPECT_NE(reminder.result(), QDialog::Accepted);
    EXPECT_LT(timer.elapsed(), 5000) << "each write waits its busy time only";
    EXPECT_EQ(Asked(),
              (QStringList{kNoteError, QStringLiteral("The reminder could not be saved.")}));

    // The other program done, the same OKs store what was typed.
    other.End();
    m_prompter.asked.clear();
    EXPECT_TRUE(TypeNote(app, CalDate(2026, 12, 25), QStringLiteral("typed")));
    reminder.accept();
    EXPECT_EQ(reminder.result(), QDialog::Accepted);
    EXPECT_TRUE(m_prompter.asked.empty());
    test::RawDb raw(path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2026-12-25'"), "typed");
    EXPECT_EQ(raw.Text("SELECT _text FROM Reminders"), "Call the bank");
    EXPECT_EQ(raw.Int("SELECT count(*) FROM Notes WHERE _date = '2000-01-01'"), 0);
}

TEST_F(FaultMessagesTest, AMissingBlankDatabaseMattersOnlyWhenADatabaseMustBeMade)
{
    StoredDatabase();
    ASSERT_TRUE(RemoveFile(m_sandbox.Program().File("bldc.wcd")));
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    EXPECT_EQ(app.Objects().Context().notes.Note(CalDate(2026, 12, 24)), "stored note");
    EXPECT_TRUE(m_prompter.asked.empty());
}

TEST_F(FaultMessagesTest, AFullDiskTellsTheUserAndKeepsTheTypedNoteAndTheDatabase)
{
    test::FaultyFolder disk(m_sandbox.DataFolderPath(), test::FaultyFolder::Kind::SmallDisk,
                            2 * 1024 * 1024);
    if (!disk.Ok())
        GTEST_SKIP() << "no small disk: " << disk.Why();
    const std::string path = StoredDatabase();
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    AppContext& context = app.Objects().Context();
    {
        Database::Transaction transaction(context.database);
        CalDate day(2025, 1, 1);
        for (int i = 0; i < 300; ++i, day.NextDay())
            ASSERT_EQ(context.notes.SetNote(day, std::string(500, 'o')), 1);
        ASSERT_EQ(transaction.Commit(), 1);
    }
    ASSERT_GT(disk.Fill("filler"), 0u);

    const QString typed(300 * 1024, QLatin1Char('t'));
    QString left;
    EXPECT_FALSE(TypeNote(app, CalDate(2026, 12, 25), typed, &left));
    EXPECT_EQ(Asked(), QStringList{kNoteError});
    EXPECT_EQ(left, typed); // the dialog stayed open with the text

    m_prompter.asked.clear();
    RunOptions(*app.Frame(), true, false);
    EXPECT_EQ(Asked(), QStringList{kCompactError});

    m_prompter.asked.clear();
    ASSERT_TRUE(context.settings.SetString("Test", "Big", typed.toStdString()));
    RunOptions(*app.Frame(), false, true);
    EXPECT_EQ(Asked(), QStringList{kSettingsError});
    EXPECT_EQ(context.settings.GetString("Test", "Big"), typed.toStdString());

    // With room again, the same note goes in, and nothing stored before was touched.
    ASSERT_TRUE(RemoveFile(m_sandbox.DataFolderPath() + "filler"));
    m_prompter.asked.clear();
    EXPECT_TRUE(TypeNote(app, CalDate(2026, 12, 25), typed));
    EXPECT_TRUE(m_prompter.asked.empty());
    test::RawDb raw(path);
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2026-12-24'"), "stored note");
    EXPECT_EQ(raw.Int("SELECT count(*) FROM Notes WHERE _date LIKE '2025-%'"), 300);
    EXPECT_EQ(raw.Text("SELECT length(_text) FROM Notes WHERE _date = '2026-12-25'"),
              std::to_string(typed.size()));
}

TEST_F(FaultMessagesTest, AReadOnlyFolderWhileRunningTellsTheUserOfSettingsAndEvents)
{
    StoredDatabase();
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    AppContext& context = app.Objects().Context();
    ASSERT_TRUE(context.settings.SetString("Test", "Typed", "value"));
    ASSERT_TRUE(context.settings.Flush());
    const std::string eventsPath = m_sandbox.Program().File("events.dat");
    ASSERT_TRUE(WriteFileAtomic(eventsPath, "12252026 0 | Stored event\r\n"));
    context.database.Close(); // a read-only bind cannot be made over a file open for writing
    test::FaultyFolder readOnly(m_sandbox.Program().Path(), test::FaultyFolder::Kind::ReadOnly);
    if (!readOnly.Ok())
        GTEST_SKIP() << "no read-only folder: " << readOnly.Why();

    ASSERT_TRUE(context.settings.SetString("Test", "Typed", "changed"));
    RunOptions(*app.Frame(), false, true);
    EXPECT_EQ(Asked(), QStringList{kSettingsError});
    EXPECT_EQ(context.settings.GetString("Test", "Typed"), "changed");

    m_prompter.asked.clear();
    EventEditorDialog editor(eventsPath, eventsPath, m_prompter, app.Frame());
    // A change the user made: the stored event deleted.
    m_prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Ok};
    auto* list = editor.findChild<QListWidget*>("events");
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(0);
    auto* remove = editor.findChild<QPushButton*>("delete");
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    editor.accept();
    EXPECT_NE(editor.result(), QDialog::Accepted);
    ASSERT_EQ(m_prompter.asked.size(), 2u);
    EXPECT_EQ(m_prompter.asked[1].text, QStringLiteral("The events could not be saved to ") +
                                            QString::fromStdString(eventsPath) + QLatin1Char('.'));

    readOnly.Restore();
    std::string events;
    ASSERT_TRUE(ReadFile(eventsPath, events));
    EXPECT_EQ(events, "12252026 0 | Stored event\r\n");
    IniFile settings;
    settings.Load(m_sandbox.DataFolderPath() + "settings.ini", false);
    EXPECT_EQ(settings.GetString("Test", "Typed"), "value");
    // Writable again: the next save keeps the change.
    EXPECT_TRUE(context.settings.Flush());
    settings.Clear();
    settings.Load(m_sandbox.DataFolderPath() + "settings.ini", false);
    EXPECT_EQ(settings.GetString("Test", "Typed"), "changed");
}

} // namespace
} // namespace daybrook
