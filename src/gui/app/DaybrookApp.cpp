#include "gui/app/DaybrookApp.h"

#include "app/CommandLine.h"
#include "base/AppLog.h"
#include "base/CommandIds.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "gui/app/FeatureList.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/SingleInstance.h"
#include "gui/theme/AppIcon.h"
#include "gui/weather/WeatherServiceProcess.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace daybrook {

namespace {
constexpr const char* kPlace = "DaybrookApp::Start()";
constexpr const char* kOpenError = "There was an error opening the database.\n\nExit and try "
                                   "again.  Reinstall if the error persists.";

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
    if (!m_instance->Listen())
        AppLog::Instance().Add(kPlace, "The single-copy socket could not be opened: a second "
                                       "copy will not find this one.");

    // 2. The main window decides itself when the program ends (it may live in the tray).
    QApplication::setQuitOnLastWindowClosed(false);
    if (!m_defersStartWork)
        QApplication::setWindowIcon(AppIcon());

    // 3. Command line.
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    const CommandLine commandLine = ParseCommandLine(words);

    // 4. Settings and the weather feeds.
    m_objects.CreateSettings(commandLine.settingsFile);
    Step("Settings");
    // The weather service answers before the first update asks it.
    if (m_startsWeatherService) {
        m_weatherService = new WeatherServiceProcess(this);
        if (m_defersStartWork) {
            m_serviceSettled = false;
            m_weatherService->StartInBackground([this] {
                m_serviceSettled = true;
                if (m_firstPaintDone)
                    RunStartWork(false);
            });
        } else {
            m_weatherService->StartIfNeeded();
        }
    }

    // 5. The database file.
    Step("Database");
    if (!m_objects.CreateDatabaseFile()) {
        return Fail("There was an error initializing the database.\n\nReinstall and try "
                    "again.\n\nIf the problem persists, contact tech support.");
    }
    // The connection is made once, here: the readers below share it, and a database that
    // cannot be opened (another program holds it locked, it is damaged) is reported after one
    // busy wait instead of one wait per reader.
    if (!m_objects.OpenDatabase())
        return Fail(kOpenError);

    // 6-9. The features' own objects (the desklet), special events, reminders and the todo list.
    Step("Desklet");
    m_features = MakeFeatures();
    for (const auto& feature : m_features)
        feature->Start(m_objects);
    Step("Special events");
    m_objects.LoadSpecialEvents();
    Step("Reminders");
    m_objects.LoadReminders();
    Step("Todo");
    m_objects.LoadTodoList();

    // 10-11. The theme and the month's theme pack are in place before the first paint; then
    // the main window and the features' views.
    m_objects.CreateThemes();
    Step("Main window");
    std::vector<Feature*> features;
    for (const auto& feature : m_features)
        features.push_back(feature.get());
    m_frame = new MainWindow(features);
    connect(m_frame, &MainWindow::closedForGood, this, &DaybrookApp::finished);
    connect(m_instance, &SingleInstance::showRequested, m_frame, &MainWindow::ShowAndRaise);

    // 12-13. Placement, hidden with "-min".
    m_frame->RestorePlacement(commandLine.startHidden);

    // 14. The connection.
    Step("Connection");
    if (!m_objects.OpenDatabase())
        return Fail(kOpenError);

    // 15. Weather at start, and whatever else waits for a complete start.
    if (!m_defersStartWork) {
        FirstPaintDone();
        return kStarted;
    }
    // After the main window's first paint; a window that starts hidden or minimized is never
    // painted, and a window manager may hold the exposure back: a second at most.
    QWindow* window = m_frame->isVisible() ? m_frame->windowHandle() : nullptr;
    if (window)
        window->installEventFilter(this);
    QTimer::singleShot(window ? 1000 : 0, this, &DaybrookApp::FirstPaintDone);
    return kStarted;
}

bool DaybrookApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && m_frame && watched == m_frame->windowHandle() &&
        m_frame->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // The expose paints the window before the queued call runs.
        QMetaObject::invokeMethod(this, &DaybrookApp::FirstPaintDone, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void DaybrookApp::FirstPaintDone()
{
    if (m_firstPaintDone)
        return;
    m_firstPaintDone = true;
    if (m_frame && m_frame->windowHandle())
        m_frame->windowHandle()->removeEventFilter(this);
    // Every window takes the icon from here on; those open already are told.
    if (m_defersStartWork)
        QApplication::setWindowIcon(AppIcon());
    RunStartWork(true);
}

void DaybrookApp::RunStartWork(bool paintPart)
{
    if (!m_frame)
        return;
    // Marked before the calls: a start work that opens a dialog lets the event loop run, and
    // the service's answer may come meanwhile.
    const bool servicePart = m_serviceSettled && !m_serviceWorkDone;
    m_serviceWorkDone = m_serviceWorkDone || servicePart;
    for (const auto& feature : m_features) {
        if (feature->StartsAfterWeatherService() ? servicePart : paintPart)
            feature->Started();
    }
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
    // The weather worker went with the frame: nothing asks the service any more.
    delete m_weatherService;
    m_weatherService = nullptr;
    if (SettingsStore::Exists() && !SettingsStore::Instance().Flush())
        AppLog::Instance().Add("DaybrookApp::Shutdown()", "The settings could not be saved.");
    m_objects.Shutdown();
    m_features.clear();
    delete m_instance;
    m_instance = nullptr;
}

} // namespace daybrook
