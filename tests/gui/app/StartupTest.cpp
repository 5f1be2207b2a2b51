#include "base/AppLog.h"
#include "base/CommandIds.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/TodoItem.h"
#include "desktop/DeskletLayout.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/SingleInstance.h"
#include "gui/todo/TodoListCtrl.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "todo/TodoStore.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::GuiTest;

class StartupTest : public GuiTest {
protected:
    std::vector<std::string> StepsLogged() const
    {
        std::vector<std::string> steps;
        for (const AppLog::Entry& entry : AppLog::Instance().Entries())
            steps.push_back(entry.place + ": " + entry.text);
        return steps;
    }
};

TEST_F(StartupTest, MissingDatabaseIsMadeFromTheBlankCopyBeforeTheOtherObjects)
{
    AppLog::Instance().Clear();
    DaybrookApp app(UniqueInstanceName());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);

    EXPECT_TRUE(FileExists(DatabaseFullPath()));
    EXPECT_TRUE(app.Frame()->isVisible());
    EXPECT_EQ(app.Frame()->windowTitle(), QStringLiteral("Daybrook"));
    // The database is made after the settings and before the desklet, the special events, the
    // reminders, the todo list and the main window; the connection is checked last.
    const std::vector<std::string> steps = StepsLogged();
    const auto at = [&](const std::string& text) {
        const auto found = std::find(steps.begin(), steps.end(), text);
        EXPECT_NE(found, steps.end()) << text;
        return found - steps.begin();
    };
    const auto newDatabase = at("Project::New(): After CreateDir");
    EXPECT_LT(at("DaybrookApp::Start(): Settings"), newDatabase);
    EXPECT_LT(newDatabase, at("DaybrookApp::Start(): Desklet"));
    EXPECT_LT(at("DaybrookApp::Start(): Desklet"), at("DaybrookApp::Start(): Special events"));
    EXPECT_LT(at("DaybrookApp::Start(): Special events"), at("DaybrookApp::Start(): Reminders"));
    EXPECT_LT(at("DaybrookApp::Start(): Reminders"), at("DaybrookApp::Start(): Todo"));
    EXPECT_LT(at("DaybrookApp::Start(): Todo"), at("DaybrookApp::Start(): Main window"));
    EXPECT_LT(at("DaybrookApp::Start(): Main window"), at("DaybrookApp::Start(): Connection"));
    EXPECT_TRUE(m_prompter.asked.empty());
}

// The installed program shows its main window first: the desklet's todo list waits for the
// first paint, while the auto-hide rule already counts the items.
TEST_F(StartupTest, TheDeskletsTodoListIsFilledAfterTheFirstPaint)
{
    {
        DaybrookApp earlier(UniqueInstanceName());
        ASSERT_EQ(earlier.Start({}), DaybrookApp::kStarted);
        for (const char* text : {"Buy winter tyres", "Call the dentist"}) {
            TodoItem item;
            item.desc = text;
            ASSERT_EQ(TodoStore::Instance().Add(item), 1);
        }
        earlier.Shutdown();
    }

    DaybrookApp app(UniqueInstanceName());
    app.SetDefersStartWork(true);
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    EXPECT_FALSE(app.StartWorkDone());
    DeskletWindow* desklet = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<DeskletWindow*>(widget))
            desklet = found;
    }
    ASSERT_NE(desklet, nullptr);
    auto* list = desklet->findChild<TodoListCtrl*>(QStringLiteral("todoList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(desklet->Sections().todo);

    ASSERT_TRUE(QTest::qWaitFor([&app] { return app.StartWorkDone(); }, 5000));
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(desklet->Sections().todo);
    EXPECT_TRUE(desklet->Sections().calendar);
}

TEST_F(StartupTest, DatabaseFailuresShowTheirMessageAndEndTheProgram)
{
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        QString message;
    };
    const QString kOpenError = QStringLiteral(
        "There was an error opening the database.\n\nExit and try again.  Reinstall if the "
        "error persists.");
    const std::vector<Case> cases = {
        {"no blank database to copy",
         [this] { ASSERT_TRUE(RemoveFile(m_sandbox.Program().File("bldc.wcd"))); },
         QStringLiteral("There was an error initializing the database.\n\nReinstall and try "
                        "again.\n\nIf the problem persists, contact tech support.")},
        {"a database file that is no database",
         [] {
             ASSERT_TRUE(CreateFolderPath(DataFolder()));
             ASSERT_TRUE(WriteFileAtomic(DatabaseFullPath(), std::string(4096, 'x')));
         },
         kOpenError},
        {"a database cut short",
         [this] {
             ASSERT_TRUE(CreateFolderPath(DataFolder()));
             const std::string path = DatabaseFullPath();
             ASSERT_TRUE(CopyFileReplacing(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd", path));
             {
                 test::RawDb db(path);
                 db.Exec("CREATE TABLE Kept (a MEMO); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                         "SELECT i + 1 FROM n WHERE i < 400) INSERT INTO Kept SELECT "
                         "printf('%.300c', 'n') FROM n;");
             }
             std::string bytes;
             ASSERT_TRUE(ReadFile(path, bytes));
             ASSERT_GT(bytes.size(), 40000u);
             ASSERT_TRUE(WriteFileAtomic(path, bytes.substr(0, bytes.size() / 2)));
         },
         kOpenError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        const std::string path = DatabaseFullPath();
        std::string before;
        ReadFile(path, before);
        m_prompter.asked.clear();
        DaybrookApp app(UniqueInstanceName());
        EXPECT_EQ(app.Start({}), DaybrookApp::kFailed);
        // Whatever is left of the user's data is never replaced by a blank database.
        std::string after;
        ReadFile(path, after);
        EXPECT_EQ(after, before);
        ASSERT_EQ(m_prompter.asked.size(), 1u);
        EXPECT_EQ(m_prompter.asked[0].text, c.message);
        EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(app.Frame(), nullptr); // the window is gone, the program ends
        EXPECT_FALSE(SettingsStore::Exists());
    }
}

TEST_F(StartupTest, StoredMaximisedPlacementComesBackWithItsNormalRectangle)
{
    SettingsStore::Instance().SetString("General", "Window", "100 80 900 700 3");
    DaybrookApp app(UniqueInstanceName());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow* frame = app.Frame();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->normalGeometry(), QRect(QPoint(100, 80), QPoint(899, 699)));
}

TEST_F(StartupTest, MinHidesTheWindowButKeepsTheMaximisedStateForTheNextShow)
{
    SettingsStore::Instance().SetString("General", "Window", "100 80 900 700 3");
    DaybrookApp app(UniqueInstanceName());
    ASSERT_EQ(app.Start({QStringLiteral("-min")}), DaybrookApp::kStarted);
    MainWindow* frame = app.Frame();
    EXPECT_FALSE(frame->isVisible());
    frame->ShowAndRaise();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
}

TEST_F(StartupTest, ClosingAMinimisedWindowStoresTheStateItComesBackIn)
{
    struct Case {
        Qt::WindowStates before;
        const char* stored;
    };
    for (const Case& c : {Case{Qt::WindowNoState, "100 80 900 700 1"},
                          Case{Qt::WindowMaximized, "100 80 900 700 3"}}) {
        SettingsStore::Instance().SetString("General", "Window", "100 80 900 700 1");
        DaybrookApp app(UniqueInstanceName());
        ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
        MainWindow* frame = app.Frame();
        frame->setWindowState(c.before);
        frame->setWindowState(frame->windowState() | Qt::WindowMinimized);
        frame->RunCommand(cmd::kExit);
        EXPECT_EQ(SettingsStore::Instance().GetString("General", "Window"), c.stored);
        app.Shutdown();
    }
}

TEST_F(StartupTest, ASecondCopyBringsTheFirstForwardAndEnds)
{
    const QString name = UniqueInstanceName();
    DaybrookApp first(name);
    ASSERT_EQ(first.Start({QStringLiteral("-min")}), DaybrookApp::kStarted);
    ASSERT_FALSE(first.Frame()->isVisible());

    SingleInstance second(name);
    EXPECT_TRUE(second.AnotherCopyRuns(300));
    EXPECT_TRUE(first.Frame()->isVisible()); // also when it was hidden in the tray
}

TEST_F(StartupTest, ACopyThatIsEndingMeanwhileLetsTheNextOneStart)
{
    const QString name = UniqueInstanceName();
    auto* ending = new SingleInstance(name);
    ASSERT_TRUE(ending->Listen());
    QTimer::singleShot(100, ending, &QObject::deleteLater);

    SingleInstance next(name);
    EXPECT_FALSE(next.AnotherCopyRuns(500));
    EXPECT_TRUE(next.Listen());
}

TEST_F(StartupTest, CloseBoxHidesToTheTrayWhileExitEndsTheProgram)
{
    DaybrookApp app(UniqueInstanceName());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow* frame = app.Frame();
    QSignalSpy finished(&app, &DaybrookApp::finished);

    frame->close(); // the window's close box
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(finished.count(), 0);

    frame->RunCommand(cmd::kTrayOpen);
    EXPECT_TRUE(frame->isVisible());
    frame->RunCommand(cmd::kExit);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(SettingsStore::Instance().GetString("General", "Window").empty());
}

TEST_F(StartupTest, CloseBoxEndsTheProgramWhenNoTrayIconCouldBringItBack)
{
    SettingsStore::Instance().SetInt("TrayIcon", "Enabled", 0);
    DaybrookApp app(UniqueInstanceName());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    QSignalSpy finished(&app, &DaybrookApp::finished);
    app.Frame()->close();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(StartupTest, SwitchedOffWeatherNeitherFetchesNorAsksForALocation)
{
    SettingsStore::Instance().SetString("Weather", "LocId", "0");
    DaybrookApp app(UniqueInstanceName());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.Frame()->statusBar()->currentMessage(), QStringLiteral("Ready"));
    EXPECT_TRUE(m_prompter.asked.empty());
}

// The real program, run from a copy of its folder so that nothing touches the build's own
// settings: SIGTERM (what the desktop sends at logout) saves the placement and ends cleanly.
TEST_F(StartupTest, TerminateSignalClosesTheProgramLikeExit)
{
    test::TempFolder folder;
    std::filesystem::copy_file(DAYBROOK_EXECUTABLE, folder.File("daybrook"));
    std::filesystem::copy_file(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd",
                               folder.File("bldc.wcd"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", QString::fromStdString(folder.Path()));
    environment.insert("TMPDIR", QString::fromStdString(folder.Path())); // own single-copy socket
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString(folder.File("daybrook")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    QTest::qWait(2000);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const std::string settings = folder.Read("Settings/settings.ini");
    EXPECT_NE(settings.find("Window = "), std::string::npos) << settings;
    EXPECT_NE(settings.find("StatusBar = 1"), std::string::npos) << settings;
}

} // namespace
} // namespace daybrook
