/*
 * Two checks of start-up. The first builds the main frame in this process, shows it, waits until
 * the window system has exposed it and reads its title. The second runs the built program as a
 * child process on the offscreen platform, with HOME and XDG_DATA_HOME pointed at a temporary
 * folder, and expects it to be running after a pause. It then ends the program with SIGTERM and
 * expects a normal exit with status 0.
 */
#include "gui/app/CMainFrame.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(StartupTest, MainWindowIsTitledDaybrook)
{
    CMainFrame frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Daybrook"));
}

TEST(StartupTest, ProgramStartsOffscreenAndEndsCleanlyOnTerminate)
{
    test::TempFolder home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", QString::fromStdString(home.Path()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home.Path()));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DAYBROOK_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // The pause gives the program time to fail. If it has already ended, the next assertion prints
    // its standard error.
    QTest::qWait(1500);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace daybrook
