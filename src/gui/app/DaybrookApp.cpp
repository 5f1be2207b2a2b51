// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/DaybrookApp.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "db/Database.h"
#include "db/DbBackup.h"
#include "gui/app/CommandLineReader.h"
#include "gui/app/FeatureList.h"
#include "gui/backup/BackupFeature.h"
#include "gui/frame/Feature.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/SingleInstance.h"
#include "gui/theme/AppIcon.h"
#include "gui/weather/WeatherServiceProcess.h"
#include "notes/NoteCache.h"
#include "platform/LocaleText.h"
#include "platform/Paths.h"
#include "platform/SqlConnection.h"
#include "reminders/ReminderStore.h"
#include "weather/LocaleUnits.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <malloc.h>

namespace daybrook {

namespace {
constexpr const char* kPlace = "DaybrookApp::Start()";

const char* const kInitError = QT_TRANSLATE_NOOP(
    "daybrook::DaybrookApp",
    "There was an error initializing the database.\n\nReinstall and try again.\n\nIf the "
    "problem persists, contact tech support.");
const char* const kOpenError = QT_TRANSLATE_NOOP(
    "daybrook::DaybrookApp", "There was an error opening the database.\n\nExit and "
                             "try again.  Reinstall if the error persists.");
// The program does not run on with a part of the reminders or the todo list: an alarm that
// was not read would be missed without a word.
const char* const kRemindersError = QT_TRANSLATE_NOOP(
    "daybrook::DaybrookApp",
    "There was an error reading the reminders from the database.\n\nDaybrook cannot start "
    "without them: an alarm would be missed.  Try again; reinstall if the error persists.");
const char* const kTodoError = QT_TRANSLATE_NOOP(
    "daybrook::DaybrookApp",
    "There was an error reading the todo list from the database.\n\nDaybrook cannot start "
    "without it.  Try again; reinstall if the error persists.");

void Step(const char* text)
{
    Log(kPlace, text);
}
} // namespace

DaybrookApp::DaybrookApp(const QString& instanceName, DesktopServices& services, QObject* parent)
    : QObject(parent), m_instanceName(instanceName), m_objects(services)
{
}

DaybrookApp::~DaybrookApp()
{
    Shutdown();
}

DaybrookApp::StartResult DaybrookApp::Start(const QStringList& arguments)
{
    if (!ClaimSingleCopy())
        return kAnotherCopyRuns;
    PrepareApplication();
    // main() has refused a command line that does not read; what did read is used.
    const CommandLine commandLine = CommandLineReader(arguments).Line();
    CreateSettings(commandLine);
    CreateObjects();
    StartWeatherService();
    if (!CreateDatabase())
        return kFailed;
    // A database that is there but cannot be opened is told over the main window, which is
    // made without the stores' rows; the program ends after the message.
    QString openError = OpenDatabase();
    if (!openError.isEmpty() && m_objects.Context().database.MigrationError().empty() &&
        OfferNewestBackup())
        openError = OpenDatabase();
    // The reminders are read, decoded and scheduled on another thread while the main window is
    // made; the store takes them before the window is shown and before the first alarm tick.
    if (openError.isEmpty())
        m_objects.ReadRemindersAhead();
    StartFeatures();
    bool todoRead = true;
    if (openError.isEmpty())
        todoRead = LoadStores();
    LoadThemes();
    CreateMainWindow();
    // The engine's check of the whole file ran beside the steps above; a damaged file is
    // refused before the window shows and before an alarm is looked at.
    if (openError.isEmpty())
        openError = FinishFileCheck(todoRead);
    if (openError.isEmpty() && !todoRead) {
        Fail(tr(kTodoError));
        return kFailed;
    }
    if (openError.isEmpty() && !LoadReminders())
        return kFailed;
    PlaceMainWindow(commandLine);
    if (!openError.isEmpty()) {
        Fail(openError);
        return kFailed;
    }
    ScheduleStartWork();
    return kStarted;
}

// One copy per user: a running copy is brought forward instead.
bool DaybrookApp::ClaimSingleCopy()
{
    m_instance = new SingleInstance(m_instanceName, this);
    if (m_instance->AnotherCopyRuns())
        return false;
    if (!m_instance->Listen())
        Log(kPlace, "The single-copy socket could not be opened: a second copy will not find "
                    "this one.");
    return true;
}

// The main window decides itself when the program ends (it may live in the tray).
void DaybrookApp::PrepareApplication()
{
    QApplication::setQuitOnLastWindowClosed(false);
    if (!m_defersStartWork)
        QApplication::setWindowIcon(AppIcon());
}

// The settings and the weather feeds, which read their cache files when made.
void DaybrookApp::CreateSettings(const CommandLine& commandLine)
{
    // Once, for data that runs from the build left beside the program in earlier versions.
    const std::string moved = MoveDataOutOfBuildFolder();
    if (!moved.empty()) {
        std::fprintf(stderr, "%s\n", moved.c_str());
        Log(kPlace, moved);
    }
    m_objects.CreateSettings(commandLine.settingsFile);
    Step("Settings");
}

// Every other process-wide object, still empty: the steps below fill them.
void DaybrookApp::CreateObjects()
{
    AppContext& context = m_objects.CreateObjects();
    // A first start measures in the user's units: nobody in Berlin should meet °F first.
    TakeLocaleUnitsIfUnset(context.settings, MeasurementLocaleName());
    if (m_objectsMade)
        m_objectsMade(context);
}

// The weather service answers before the first update asks it.
void DaybrookApp::StartWeatherService()
{
    if (!m_startsWeatherService)
        return;
    m_weatherService = new WeatherServiceProcess(m_objects.Context().settings, this);
    if (!m_defersStartWork) {
        m_weatherService->StartIfNeeded();
        return;
    }
    m_serviceSettled = false;
    m_weatherService->StartInBackground([this] {
        m_serviceSettled = true;
        if (m_firstPaintDone)
            RunStartWork(false);
    });
}

// A missing database is made from the blank copy; failing that, nothing can start.
bool DaybrookApp::CreateDatabase()
{
    Step("Database");
    if (!m_objects.CreateDatabaseFile())
        return Fail(tr(kInitError));
    return true;
}

// The connection is made once, here: the stores share it, and a database that cannot be opened
// (another program holds it locked, it is damaged) is reported after one busy wait. The message
// to show; empty when the database is open.
QString DaybrookApp::OpenDatabase()
{
    // The search index's content check reads the whole index: after the first paint.
    m_objects.Context().database.SetChecksIndexContentLater(m_defersStartWork);
    // The check of the whole file runs on another thread until FinishFileCheck.
    m_objects.Context().database.SetChecksFileLater(true);
    if (m_objects.OpenDatabase())
        return {};
    const std::string& migrationError = m_objects.Context().database.MigrationError();
    return migrationError.empty() ? tr(kOpenError) : QString::fromStdString(migrationError);
}

// The features and their own objects (the desklet).
void DaybrookApp::StartFeatures()
{
    Step("Desklet");
    m_features = MakeFeatures(m_objects.Context());
    for (const auto& feature : m_features)
        feature->Start();
}

// Special events and the todo list; false when the todo list could not be read (the caller
// tells why once the file's check has answered: a damaged file has its own message).
bool DaybrookApp::LoadStores()
{
    Step("Special events");
    m_objects.LoadSpecialEvents();
    Step("Todo");
    return m_objects.LoadTodoList();
}

// The message for a file the check found damaged, empty when it is sound. Nothing read from a
// damaged file stays in the stores; the newest backup that reads is offered as at the open,
// and once it is in place everything is read from it again.
QString DaybrookApp::FinishFileCheck(bool& todoRead)
{
    AppContext& context = m_objects.Context();
    if (context.database.FinishFileCheck())
        return {};
    Step("The database is damaged");
    context.reminders.ForgetReadAhead();
    QString error = tr(kOpenError);
    if (OfferNewestBackup()) {
        error = OpenDatabase();
        if (error.isEmpty() && !context.database.FinishFileCheck())
            error = tr(kOpenError);
    }
    // The stores read again: empty from a closed database, else from the backup.
    context.notes.Reload();
    todoRead = m_objects.LoadTodoList();
    return error;
}

// The reminders, taking the rows read ahead; the views, made by now, follow the announcement.
bool DaybrookApp::LoadReminders()
{
    Step("Reminders");
    if (!m_objects.LoadReminders())
        return Fail(tr(kRemindersError));
    return true;
}

// The theme and the month's theme pack are in place before the first paint.
void DaybrookApp::LoadThemes()
{
    m_objects.LoadThemes();
}

// The main window with the features' views.
void DaybrookApp::CreateMainWindow()
{
    Step("Main window");
    std::vector<Feature*> features;
    for (const auto& feature : m_features)
        features.push_back(feature.get());
    m_frame = new MainWindow(m_objects.Context(), features);
    connect(m_frame, &MainWindow::closedForGood, this, &DaybrookApp::finished);
    connect(m_instance, &SingleInstance::showRequested, m_frame, &MainWindow::ShowAndRaise);
    // Queued: the question to the user runs its own loop, not inside the socket's handler.
    connect(
        m_instance, &SingleInstance::restoreRequested, m_frame,
        [this](int request, const QString& file) {
            m_frame->ShowAndRaise();
            QString message = QStringLiteral("The running Daybrook cannot restore backups.");
            bool restored = false;
            for (const auto& feature : m_features) {
                if (auto* backups = dynamic_cast<BackupFeature*>(feature.get()))
                    restored = backups->RestoreAsked(file, message);
            }
            m_instance->AnswerRestore(request, restored, message);
        },
        Qt::QueuedConnection);
}

// Placement, hidden with "-min".
void DaybrookApp::PlaceMainWindow(const CommandLine& commandLine)
{
    m_frame->RestorePlacement(commandLine.startHidden);
}

// Weather at start, and whatever else waits for a complete start.
void DaybrookApp::ScheduleStartWork()
{
    if (!m_defersStartWork) {
        FirstPaintDone();
        return;
    }
    // After the main window's first paint; a window that starts hidden or minimized is never
    // painted, and a window manager may hold the exposure back: a second at most.
    QWindow* window = m_frame->isVisible() ? m_frame->windowHandle() : nullptr;
    if (window)
        window->installEventFilter(this);
    QTimer::singleShot(window ? 1000 : 0, this, &DaybrookApp::FirstPaintDone);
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
    if (m_defersStartWork) {
        QApplication::setWindowIcon(AppIcon());
        static_cast<void>(m_objects.Context().database.CheckFindIndex());
    }
    RunStartWork(true);
    if (m_defersStartWork)
        ReleaseStartMemory();
}

void DaybrookApp::ReleaseStartMemory()
{
    // The start read every reminder, the todo list and the search index once; the database's
    // cache of those pages and the heap's pages freed since (the rows read ahead on another
    // thread among them) go back to the system instead of staying resident all day.
    Database& database = m_objects.Context().database;
    if (database.IsOpen()) {
        try {
            database.Connection().Execute("PRAGMA shrink_memory");
        } catch (const std::exception&) {
            // Memory given back or not: nothing else depends on it.
        }
    }
    malloc_trim(0);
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

bool DaybrookApp::OfferNewestBackup()
{
    const std::string path = DatabaseFullPath(m_objects.Context().settings);
    for (const BackupCopy& copy : DbBackup::List(DbBackup::FolderFor(path))) {
        if (!copy.readable)
            continue;
        const std::string made = LongDateFormText(copy.made.year, copy.made.month, copy.made.day) +
                                 " " + TimeText(copy.made.hour, copy.made.minute);
        const QString question =
            tr("There was an error opening the database.\n\nThe backup of %1 can be read. "
               "Restore it? The database as it is now is kept among the backups.")
                .arg(QString::fromStdString(made));
        if (m_objects.Services().prompter.Ask(nullptr, question, tr("Restore from Backup"),
                                              Prompter::Buttons::YesNo,
                                              Prompter::Icon::Question) != Prompter::Answer::Yes)
            return false;
        const BackupResult restored = DbBackup::Restore(copy.path, path);
        if (!restored.Ok()) {
            Log(kPlace, restored.error);
            return false;
        }
        Log(kPlace, "restored " + copy.path + "; the database as it was is in " + restored.path);
        return true;
    }
    return false;
}

bool DaybrookApp::Fail(const QString& message)
{
    Log(kPlace, message.toStdString());
    m_objects.Services().prompter.Ask(m_frame, message, tr("Error"), Prompter::Buttons::Ok,
                                      Prompter::Icon::Error);
    Shutdown();
    return false;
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
    // Saved before the features go, as they always were; whatever the features store on the way
    // out is saved with the objects below.
    m_objects.Save();
    m_features.clear();
    m_objects.Shutdown();
    delete m_instance;
    m_instance = nullptr;
}

} // namespace daybrook
