// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/Database.h"
#include "db/DbBackup.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/SingleInstance.h"
#include "gui/undo/UndoHistory.h"
#include "notes/NoteCache.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace daybrook {
namespace {

class RestoreRequestTest : public test::GuiTest {
protected:
    RestoreRequestTest() : m_clock(2026, 12, 13, 10, 0) {}

    struct Answer {
        SingleInstance::RestoreAnswer kind = SingleInstance::RestoreAnswer::NoCopy;
        QString message;
    };

    // Asks as a later "daybrook --restore FILE" does, from a thread of its own, while this
    // thread's event loop lets the running copy answer.
    static Answer Ask(const QString& instance, const QString& file)
    {
        Answer answer;
        std::atomic<bool> done = false;
        std::thread asking([&] {
            answer.kind = SingleInstance(instance).AskRestore(file, answer.message, 10000);
            done = true;
        });
        const bool answered = QTest::qWaitFor([&] { return done.load(); }, 12000);
        asking.join();
        EXPECT_TRUE(answered);
        return answer;
    }

    test::FixedClock m_clock;
};

TEST_F(RestoreRequestTest, TheRunningCopyRestoresWhatTheCommandLineAsksOnceItsUserAgrees)
{
    const QString instance = UniqueInstanceName();
    DaybrookApp app(instance, Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    m_prompter.dialogScript = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    MainWindow& frame = *app.Frame();
    AppContext& context = frame.Context();
    const CalDate christmas(2026, 12, 24);
    ASSERT_EQ(context.notes.SetNote(christmas, "from the copy"), 1);
    const BackupResult copy = DbBackup::Make(context.database.Path());
    ASSERT_TRUE(copy.Ok());
    m_clock.Advance(3600);
    ASSERT_EQ(context.notes.SetNote(christmas, "changed since"), 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame.Action("undo")->isEnabled());
    m_prompter.asked.clear();

    // A copy nobody runs under that name: the command restores by itself.
    EXPECT_EQ(Ask(UniqueInstanceName(), QString::fromStdString(copy.path)).kind,
              SingleInstance::RestoreAnswer::NoCopy);

    const Answer missing = Ask(instance, QStringLiteral("backup-19990101-000000.wcd"));
    EXPECT_EQ(missing.kind, SingleInstance::RestoreAnswer::Declined);
    EXPECT_EQ(missing.message, QStringLiteral("There is no backup 'backup-19990101-000000.wcd'."));
    EXPECT_TRUE(m_prompter.asked.empty());

    m_prompter.answers = {Prompter::Answer::No};
    const Answer declined = Ask(instance, QString::fromStdString(copy.path));
    EXPECT_EQ(declined.kind, SingleInstance::RestoreAnswer::Declined);
    EXPECT_TRUE(declined.message.contains(QStringLiteral("declined")))
        << declined.message.toStdString();
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Restore from Backup"));
    EXPECT_EQ(context.notes.Note(christmas), "changed since");

    // Agreed, by the copy's bare name in the Backups folder.
    m_prompter.answers = {Prompter::Answer::Yes};
    const QString name = QString::fromStdString(copy.path).section(QLatin1Char('/'), -1);
    const Answer restored = Ask(instance, name);
    EXPECT_EQ(restored.kind, SingleInstance::RestoreAnswer::Restored);
    EXPECT_TRUE(
        restored.message.contains(QStringLiteral("The database as it was before is kept in")))
        << restored.message.toStdString();
    // Every view reads the restored data; the saved state is the newest copy.
    EXPECT_EQ(context.notes.Note(christmas), "from the copy");
    const std::string folder = DbBackup::FolderFor(context.database.Path());
    EXPECT_EQ(DbBackup::List(folder).front().reason, "restore");
    // The history of the database that was replaced is gone.
    EXPECT_FALSE(frame.Action("undo")->isEnabled());
}

// The command line itself: a second process finds the running copy through the temporary
// folder both share, and its exit status says what the running copy did.
TEST_F(RestoreRequestTest, DaybrookRestoreAsksTheRunningCopyAndExitsWithItsAnswer)
{
    const QString folder = QString::fromStdString(m_sandbox.Program().Path());
    const QString temp = folder + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(temp));
    // The program copied into the test's program folder: should it restore by itself, it
    // touches the test's data folder only.
    const QString program = folder + QStringLiteral("/daybrook");
    ASSERT_TRUE(QFile::copy(QStringLiteral(DAYBROOK_PROGRAM_DIR "/daybrook"), program));
    DaybrookApp app(QDir(temp).absoluteFilePath(SingleInstance::DefaultName()), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    m_prompter.dialogScript = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    AppContext& context = app.Frame()->Context();
    const CalDate christmas(2026, 12, 24);
    ASSERT_EQ(context.notes.SetNote(christmas, "from the copy"), 1);
    const BackupResult copy = DbBackup::Make(context.database.Path());
    ASSERT_TRUE(copy.Ok());
    m_clock.Advance(3600);
    ASSERT_EQ(context.notes.SetNote(christmas, "changed since"), 1);

    const auto restore = [&](int& status) {
        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp);
        command.setProcessEnvironment(environment);
        command.start(program, {QStringLiteral("--restore"), QString::fromStdString(copy.path)});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return command.state() == QProcess::NotRunning; }, 20000));
        status = command.exitCode();
        return QString::fromLocal8Bit(command.readAllStandardOutput() +
                                      command.readAllStandardError());
    };
    int status = -1;
    m_prompter.answers = {Prompter::Answer::No};
    QString said = restore(status);
    EXPECT_EQ(status, 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("declined"))) << said.toStdString();
    EXPECT_EQ(context.notes.Note(christmas), "changed since");

    m_prompter.answers = {Prompter::Answer::Yes};
    said = restore(status);
    EXPECT_EQ(status, 0) << said.toStdString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The running Daybrook restored the database")))
        << said.toStdString();
    EXPECT_EQ(context.notes.Note(christmas), "from the copy");
}

} // namespace
} // namespace daybrook
