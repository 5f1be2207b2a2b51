#include "gui/app/DaybrookApp.h"

#include "base/AppLog.h"
#include "base/CommandIds.h"
#include "app/CommandLine.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "gui/theme/AppIcon.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/CMainFrame.h"
#include "gui/app/ProcessObjects.h"
#include "gui/app/Subsystems.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/SingleInstance.h"
#include "weather/WeatherUpdater.h"

#include <QApplication>

namespace daybrook {

namespace {
constexpr const char* kPlace = "DaybrookApp::Start()";

void Step(const char* text)
{
    AppLog::Instance().Add(kPlace, text);
}
} // namespace

DaybrookApp::DaybrookApp(const QString& instanceName, QObject* parent)
    : QObject(parent), m_instanceName(instanceName)
{
}

DaybrookApp::~DaybrookApp()
{
    Shutdown();
}

DaybrookApp::StartResult DaybrookApp::Start(const QStringList& arguments)
{
    // 1. One copy per user: a running copy is brought forward instead.
    m_instance = new SingleInstance(m_instanceName, this);
    if (m_instance->AnotherCopyRuns())
        return kAnotherCopyRuns;
    m_instance->Listen();

    // 2. The main window decides itself when the program ends (it may live in the tray).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(AppIcon());

    // 3. Command line.
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    const CommandLine commandLine = ParseCommandLine(words);
    if (!commandLine.settingsFile.empty())
        SettingsStore::Instance().ReloadFrom(commandLine.settingsFile);

    // 4. Settings and the weather feeds.
    SettingsStore::Instance();
    Step("Settings");
    CreateWeatherFeeds();

    // 5. The database file.
    std::string folder;
    const std::string name = DatabasePath(&folder);
    Step("Database");
    if (!EnsureDatabaseFile(folder + name, true)) {
        return Fail("There was an error initializing the database.\n\nReinstall and try "
                    "again.\n\nIf the problem persists, contact tech support.");
    }

    // 6-9. The desklet, special events, reminders and the todo list.
    Step("Desklet");
    CreateDeskletManager();
    Step("Special events");
    LoadSpecialEvents();
    Step("Reminders");
    LoadReminders();
    Step("Todo");
    LoadTodoList();
    // 10. The desklet fills itself from the todo list and the reminders.
    DeskletTodoChanged(-1);
    DeskletReload();

    // 11. The main window.
    Step("Main window");
    m_frame = new CMainFrame;
    connect(m_frame, &CMainFrame::closedForGood, this, &DaybrookApp::finished);
    connect(m_instance, &SingleInstance::showRequested, m_frame, &CMainFrame::ShowAndRaise);

    // 12-13. Placement, hidden with "-min".
    m_frame->RestorePlacement(commandLine.startHidden);

    // 14. The connection.
    Step("Connection");
    if (!DatabaseConnectionOpen()) {
        return Fail("There was an error opening the database.\n\nExit and try again.  "
                    "Reinstall if the error persists.");
    }

    // 15. Weather at start.
    WeatherAtStart();
    return kStarted;
}

void DaybrookApp::WeatherAtStart()
{
    // The location search when none was ever chosen, else an update when the data is stale.
    // A location of "0" (weather switched off) does neither.
    m_frame->Navigation()->Updater().StartupCheck();
}

DaybrookApp::StartResult DaybrookApp::Fail(const char* message)
{
    AppLog::Instance().Add(kPlace, message);
    Prompts().Ask(m_frame, QString::fromUtf8(message), QStringLiteral("Error"),
                  Prompter::Buttons::Ok, Prompter::Icon::Error);
    Shutdown();
    return kFailed;
}

void DaybrookApp::Shutdown()
{
    if (m_frame) {
        delete m_frame;
        m_frame = nullptr;
    }
    if (SettingsStore::Exists())
        SettingsStore::Instance().Flush();
    DeleteProcessObjects();
    delete m_instance;
    m_instance = nullptr;
}

} // namespace daybrook
