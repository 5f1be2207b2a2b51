// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "db/Migrations.h"
#include "db/TodoItem.h"
#include "desktop/DeskletLayout.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/SingleInstance.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SqlConnection.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace daybrook {
namespace {

using test::GuiTest;
using test::TestObjects;

const QString kOpenError = QStringLiteral(
    "There was an error opening the database.\n\nExit and try again.  Reinstall if the "
    "error persists.");

class StartupTest : public GuiTest {
protected:
    static std::vector<std::string> StepsLogged(DaybrookApp& app)
    {
        std::vector<std::string> steps;
        for (const AppLog::Entry& entry : app.Objects().Context().log.Entries())
            steps.push_back(entry.place + ": " + entry.text);
        return steps;
    }

    // The current database's file, as the program will find it.
    std::string DatabaseFile()
    {
        std::string path;
        StoreSettings([&path](SettingsStore& settings) { path = DatabaseFullPath(settings); });
        return path;
    }

    // Starts a program that must fail; checks it told the user one thing, left the database
    // file as it was and shut everything down. What it told.
    QString StartThatFails(const std::function<void(AppContext&)>& objectsMade = {})
    {
        const std::string path = DatabaseFile();
        std::string before;
        ReadFile(path, before);
        m_prompter.asked.clear();
        DaybrookApp app(UniqueInstanceName(), Services());
        app.SetObjectsMadeHook(objectsMade);
        EXPECT_EQ(app.Start({}), DaybrookApp::kFailed);
        // Whatever is left of the user's data is never replaced by a blank database.
        std::string after;
        ReadFile(path, after);
        EXPECT_EQ(after, before);
        EXPECT_EQ(app.Frame(), nullptr); // the window is gone, the program ends
        EXPECT_FALSE(app.Objects().HasContext());
        EXPECT_EQ(m_prompter.asked.size(), 1u);
        if (m_prompter.asked.empty())
            return {};
        EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Error"));
        return m_prompter.asked[0].text;
    }
};

TEST_F(StartupTest, MissingDatabaseIsMadeFromTheBlankCopyBeforeTheOtherObjects)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);

    AppContext& context = app.Objects().Context();
    EXPECT_TRUE(FileExists(DatabaseFullPath(context.settings)));
    EXPECT_TRUE(context.database.IsOpen());
    EXPECT_TRUE(app.Frame()->isVisible());
    // Under a real window system (the Wayland run) the compositor maps it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(app.Frame()));
    EXPECT_EQ(app.Frame()->windowTitle(), QStringLiteral("Daybrook"));
    // The database is made after the settings and before the desklet, the special events, the
    // todo list and the main window; the reminders, read ahead meanwhile, are taken last.
    const std::vector<std::string> steps = StepsLogged(app);
    const auto at = [&](const std::string& text) {
        const auto found = std::find(steps.begin(), steps.end(), text);
        EXPECT_NE(found, steps.end()) << text;
        return found - steps.begin();
    };
    const auto newDatabase = at("Project::New(): After CreateDir");
    EXPECT_LT(at("DaybrookApp::Start(): Settings"), newDatabase);
    EXPECT_LT(newDatabase, at("DaybrookApp::Start(): Desklet"));
    EXPECT_LT(at("DaybrookApp::Start(): Desklet"), at("DaybrookApp::Start(): Special events"));
    EXPECT_LT(at("DaybrookApp::Start(): Special events"), at("DaybrookApp::Start(): Todo"));
    EXPECT_LT(at("DaybrookApp::Start(): Todo"), at("DaybrookApp::Start(): Main window"));
    EXPECT_LT(at("DaybrookApp::Start(): Main window"), at("DaybrookApp::Start(): Reminders"));
    EXPECT_TRUE(m_prompter.asked.empty());
}

DeskletWindow* OpenDesklet()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<DeskletWindow*>(widget))
            return found;
    }
    return nullptr;
}

// The installed program shows its main window first and opens the desklet with the start work
// after the first paint; the desklet's todo list and its auto-hide rule see the stored items.
TEST_F(StartupTest, TheDeskletOpensAfterTheMainWindowWithTheStoredItems)
{
    {
        DaybrookApp earlier(UniqueInstanceName(), Services());
        ASSERT_EQ(earlier.Start({}), DaybrookApp::kStarted);
        for (const char* text : {"Buy winter tyres", "Call the dentist"}) {
            TodoItem item;
            item.desc = text;
            ASSERT_EQ(earlier.Objects().Context().todo.Add(item), 1);
        }
        earlier.Shutdown();
    }

    DaybrookApp app(UniqueInstanceName(), Services());
    app.SetDefersStartWork(true);
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    EXPECT_FALSE(app.StartWorkDone());
    EXPECT_EQ(OpenDesklet(), nullptr);
    QAction* showDesklet = app.Frame()->Action("showDesklet");
    ASSERT_NE(showDesklet, nullptr);

    ASSERT_TRUE(QTest::qWaitFor([&app] { return app.StartWorkDone(); }, 5000));
    DeskletWindow* desklet = OpenDesklet();
    ASSERT_NE(desklet, nullptr);
    EXPECT_TRUE(desklet->isVisible());
    EXPECT_TRUE(showDesklet->isChecked());
    auto* list = desklet->findChild<TodoListView*>(QStringLiteral("todoList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Model().rowCount(), 2);
    EXPECT_TRUE(desklet->Sections().todo);
    EXPECT_TRUE(desklet->Sections().calendar);
}

// The start work waits for the first paint; the alarms do not: a reminder that falls due in
// the first second of the start goes off at its time.
TEST_F(StartupTest, AReminderDueInTheFirstSecondGoesOffWhileTheStartWorkWaits)
{
    test::FixedClock clock(2025, 3, 15, 8, 59, 59);
    StoreSettings([](SettingsStore& settings) { settings.Set(setting::kReminderPopup, true); });
    {
        DaybrookApp earlier(UniqueInstanceName(), Services());
        ASSERT_EQ(earlier.Start({}), DaybrookApp::kStarted);
        ReminderRecord reminder;
        reminder.date = "03152025";
        reminder.time = "0900";
        reminder.text = "Take the bread out";
        ASSERT_EQ(earlier.Objects().Context().reminders.Add(reminder), 1);
        earlier.Shutdown();
    }
    QStringList boxes;
    m_prompter.dialogScript = [&boxes](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("reminderBox"))
            boxes << dialog.findChild<QLabel*>(QStringLiteral("text"))->text();
        dialog.accept();
        return dialog.result();
    };

    DaybrookApp app(UniqueInstanceName(), Services());
    app.SetDefersStartWork(true);
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    // The first tick finds nothing due yet and arms the timer for the next minute.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(boxes.isEmpty());
    clock.Advance(1); // 09:00:00
    QTRY_COMPARE_WITH_TIMEOUT(boxes, QStringList{QStringLiteral("Take the bread out")}, 4000);
    m_prompter.dialogScript = nullptr;
}

TEST_F(StartupTest, DatabaseFailuresShowTheirMessageAndEndTheProgram)
{
    // A database that cannot be made is told before the main window exists; one that cannot
    // be opened over the main window.
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        QString message;
        QString owner = QStringLiteral("mainFrame");
    };
    const std::vector<Case> cases = {
        {"no blank database to copy",
         [this] { ASSERT_TRUE(RemoveFile(m_sandbox.Program().File("bldc.wcd"))); },
         QStringLiteral("There was an error initializing the database.\n\nReinstall and try "
                        "again.\n\nIf the problem persists, contact tech support."),
         QString()},
        {"a database file that is no database",
         [this] {
             ASSERT_TRUE(CreateFolderPath(DataFolder()));
             ASSERT_TRUE(WriteFileAtomic(DatabaseFile(), std::string(4096, 'x')));
         },
         kOpenError},
        {"a database cut short",
         [this] {
             ASSERT_TRUE(CreateFolderPath(DataFolder()));
             const std::string path = DatabaseFile();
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
        EXPECT_EQ(StartThatFails(), c.message);
        ASSERT_EQ(m_prompter.asked.size(), 1u);
        EXPECT_EQ(m_prompter.asked[0].owner, c.owner);
    }
}

// The program never runs on with a part of the reminders (an alarm would go missing without a
// word) or of the todo list, nor over a database it could not bring up to date.
TEST_F(StartupTest, AReadErrorOrAFailedUpdateStopsTheStartWithItsMessage)
{
    // A database with a reminder and a todo item, as an earlier run left it.
    {
        TestObjects earlier(Services());
        ReminderRecord reminder;
        reminder.recur = 1; // daily
        reminder.date = "00000000";
        reminder.time = "0800";
        reminder.text = "Take the pills";
        ASSERT_EQ(earlier.Context().reminders.Add(reminder), 1);
        TodoItem item;
        item.desc = "Buy winter tyres";
        ASSERT_EQ(earlier.Context().todo.Add(item), 1);
    }
    const QString kRemindersError = QStringLiteral(
        "There was an error reading the reminders from the database.\n\nDaybrook cannot start "
        "without them: an alarm would be missed.  Try again; reinstall if the error persists.");
    const QString kTodoError = QStringLiteral(
        "There was an error reading the todo list from the database.\n\nDaybrook cannot start "
        "without it.  Try again; reinstall if the error persists.");
    EXPECT_EQ(
        StartThatFails([](AppContext& context) { context.database.SetReadFault("Reminders"); }),
        kRemindersError);
    EXPECT_EQ(StartThatFails([](AppContext& context) {
                  context.database.SetReadFault("Reminders", 1); // the first row was read
              }),
              kRemindersError);
    EXPECT_EQ(StartThatFails([](AppContext& context) { context.database.SetReadFault("Todo"); }),
              kTodoError);

    // An update step that cannot be made is told in its own words.
    std::vector<Migration> migrations = SchemaMigrations();
    migrations.push_back({LatestVersion(migrations) + 1, "adding a column the test refuses",
                          [](SqlConnection&) { throw std::runtime_error("refused"); }});
    const QString told = StartThatFails(
        [&migrations](AppContext& context) { context.database.SetMigrations(migrations); });
    EXPECT_TRUE(told.contains(QStringLiteral("adding a column the test refuses")))
        << told.toStdString();

    // Nothing was lost: the next start has both.
    m_prompter.asked.clear();
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    EXPECT_EQ(app.Objects().Context().reminders.Entries().size(), 1u);
    EXPECT_EQ(app.Objects().Context().todo.Count(), 1);
    EXPECT_TRUE(m_prompter.asked.empty());
}

TEST_F(StartupTest, StoredMaximisedPlacementComesBackWithItsNormalRectangle)
{
    StoreSettings(
        [](SettingsStore& settings) { settings.Set(setting::kWindow, "100 80 900 700 3"); });
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow* frame = app.Frame();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->normalGeometry(), QRect(QPoint(100, 80), QPoint(899, 699)));
}

TEST_F(StartupTest, MinHidesTheWindowButKeepsTheMaximisedStateForTheNextShow)
{
    StoreSettings(
        [](SettingsStore& settings) { settings.Set(setting::kWindow, "100 80 900 700 3"); });
    DaybrookApp app(UniqueInstanceName(), Services());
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
        StoreSettings(
            [](SettingsStore& settings) { settings.Set(setting::kWindow, "100 80 900 700 1"); });
        DaybrookApp app(UniqueInstanceName(), Services());
        ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
        MainWindow* frame = app.Frame();
        frame->setWindowState(c.before);
        frame->setWindowState(frame->windowState() | Qt::WindowMinimized);
        test::Trigger(*frame, "exit");
        EXPECT_EQ(app.Objects().Context().settings.Get(setting::kWindow), c.stored);
        app.Shutdown();
    }
}

TEST_F(StartupTest, ASecondCopyBringsTheFirstForwardAndEnds)
{
    const QString name = UniqueInstanceName();
    DaybrookApp first(name, Services());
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

// The socket file as a crash leaves it: bound, nobody listening, never removed.
void LeaveStaleSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST_F(StartupTest, TheSocketFileIsTheUsersAloneAndAStaleOneIsReplaced)
{
    test::TempFolder folder;
    const QString name = QString::fromStdString(folder.File("instance"));
    LeaveStaleSocket(folder.File("instance"));

    SingleInstance first(name);
    EXPECT_FALSE(first.AnotherCopyRuns(50)); // the stale file does not count as a running copy
    ASSERT_TRUE(first.Listen());
    struct stat file = {};
    ASSERT_EQ(::stat(folder.File("instance").c_str(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    EXPECT_EQ(file.st_mode & 077, 0u); // nobody else may connect
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    QSignalSpy shown(&first, &SingleInstance::showRequested);
    EXPECT_TRUE(SingleInstance(name).AnotherCopyRuns(100));
    EXPECT_EQ(shown.count(), 1); // the ping that follows shows nothing

    // A copy that ends after a newer one took the name over leaves the newer one's file.
    auto* older = new SingleInstance(name);
    ASSERT_TRUE(older->Listen());
    SingleInstance newer(name);
    ASSERT_TRUE(newer.Listen());
    delete older;
    EXPECT_TRUE(SingleInstance(name).AnotherCopyRuns(50));
}

TEST_F(StartupTest, ANameTooLongForASocketNeitherFindsNorListens)
{
    SingleInstance instance(QStringLiteral("/tmp/") + QString(200, QLatin1Char('x')));
    EXPECT_FALSE(instance.AnotherCopyRuns(10));
    EXPECT_FALSE(instance.Listen());
}

TEST_F(StartupTest, CloseBoxHidesToTheTrayWhileExitEndsTheProgram)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow* frame = app.Frame();
    QSignalSpy finished(&app, &DaybrookApp::finished);

    frame->close(); // the window's close box
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(finished.count(), 0);

    test::Trigger(*frame, "trayOpen");
    QTRY_VERIFY(frame->isVisible());
    test::Trigger(*frame, "exit");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(app.Objects().Context().settings.Get(setting::kWindow).empty());
}

TEST_F(StartupTest, CloseBoxEndsTheProgramWhenNoTrayIconCouldBringItBack)
{
    StoreSettings([](SettingsStore& settings) { settings.Set(setting::kTrayEnabled, false); });
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    QSignalSpy finished(&app, &DaybrookApp::finished);
    app.Frame()->close();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(StartupTest, SwitchedOffWeatherNeitherFetchesNorAsksForALocation)
{
    StoreSettings([](SettingsStore& settings) { settings.Set(setting::kLocationId, "0"); });
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.Frame()->statusBar()->currentMessage(), QStringLiteral("Ready"));
    EXPECT_TRUE(m_prompter.asked.empty());
}

// Whether the process has a handler for SIGTERM: the "SigCgt" mask of /proc/PID/status.
bool CatchesTerminateSignal(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    }
    return false;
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
    // Sent before the program catches it, SIGTERM would just kill it.
    const auto pid = static_cast<pid_t>(program.processId());
    QTRY_VERIFY_WITH_TIMEOUT(CatchesTerminateSignal(pid) || program.state() != QProcess::Running,
                             15000);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    ::kill(pid, SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const std::string settings = folder.Read("Settings/settings.ini");
    EXPECT_NE(settings.find("Window = "), std::string::npos) << settings;
    EXPECT_NE(settings.find("StatusBar = 1"), std::string::npos) << settings;
}

} // namespace
} // namespace daybrook
