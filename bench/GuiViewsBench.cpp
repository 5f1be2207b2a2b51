// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The main window over the measuring data folder (10 years of daily notes, 5,000 reminders,
// 1,000 todo items, a full weather cache, the seasons theme pack) at 1280 x 900: switching to
// each of the four views with its paint, opening the Options sheet up to its first paint,
// refilling the reminders list and the todo view, a month step, a note saved, "Compact Database"
// and a simulated week. DAYBROOK_PERF_SCALE=N multiplies the data (years, reminders, items).
// Run: build/bench/bench_GuiViews
#include "PerfDataFolder.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "db/Database.h"
#include "db/DbCompact.h"
#include "gui/app/FeatureList.h"
#include "gui/app/ProcessObjects.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/frame/StoreSignals.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/ShellOpener.h"
#include "gui/platform/SoundPlayer.h"
#include "gui/platform/TrayAvailability.h"
#include "gui/reminders/ReminderAlarmClock.h"
#include "gui/reminders/ViewReminders.h"
#include "gui/todo/TodoModel.h"
#include "gui/todo/ViewTodo.h"
#include "notes/NoteCache.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "todo/TodoStore.h"
#include "weather/WeatherFeeds.h"
#ifdef DAYBROOK_WEATHERD_PATH
#include "core/weatherd/WeatherdProcess.h"
#endif

#include <QCoreApplication>
#include <QDialog>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace daybrook {
namespace {

// Dialogs are shown and painted once, then closed: what the user waits for is the first paint.
// Counts the sounds instead of playing them.
class CountingSound : public SoundPlayer {
public:
    int played = 0;
    void Play(const QString&) override { ++played; }
};

class PaintOncePrompter : public Prompter {
public:
    Answer Ask(QWidget*, const QString&, const QString&, Buttons, Icon) override
    {
        return Answer::Cancel;
    }
    QString OpenFile(QWidget*, const QString&, const QString&, const QStringList&, int&) override
    {
        return {};
    }
    int RunDialog(QDialog& dialog) override
    {
        ++dialogs;
        dialog.show();
        dialog.repaint();
        QCoreApplication::processEvents();
        dialog.hide();
        return QDialog::Rejected;
    }
    int dialogs = 0;
};

double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// The process's open file descriptors.
int OpenFiles()
{
    namespace fs = std::filesystem;
    int count = 0;
    std::error_code error;
    for (fs::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error))
        ++count;
    return count;
}

// The data's multiple of the ten-year folder, from DAYBROOK_PERF_SCALE (1 when unset).
int DataScale()
{
    const char* text = std::getenv("DAYBROOK_PERF_SCALE");
    const int scale = text ? std::atoi(text) : 1;
    return scale > 0 ? scale : 1;
}

// The program as DaybrookApp starts it, over a fresh copy of the measuring data folder.
class StartedFrame {
public:
    StartedFrame() : m_objects(m_services)
    {
        PerfDataFolder::Make(DAYBROOK_PROGRAM_DIR, m_data.Path(),
                             DAYBROOK_SOURCE_DIR "/tests/data/weather",
                             PerfDataFolder::CountsAt(DataScale()));
        m_objects.CreateSettings({});
        m_objects.CreateObjects();
        if (!m_objects.CreateDatabaseFile())
            throw std::runtime_error("cannot make the database");
        if (!m_objects.OpenDatabase())
            throw std::runtime_error("cannot open the database");
        m_features = MakeFeatures(m_objects.Context());
        for (const auto& feature : m_features)
            feature->Start();
        m_objects.LoadSpecialEvents();
        if (!m_objects.LoadReminders() || !m_objects.LoadTodoList())
            throw std::runtime_error("cannot read the reminders or the todo list");
        m_objects.LoadThemes();
        std::vector<Feature*> features;
        for (const auto& feature : m_features)
            features.push_back(feature.get());
        m_frame = std::make_unique<MainWindow>(m_objects.Context(), features);
        m_frame->resize(1280, 900);
        m_frame->show();
        QCoreApplication::processEvents();
    }
    ~StartedFrame()
    {
        // As the program ends: the window, the last save, the features, the objects.
        m_frame.reset();
        m_objects.Save();
        m_features.clear();
        m_objects.Shutdown();
    }
    MainWindow& Frame() { return *m_frame; }
    AppContext& Context() { return m_objects.Context(); }
    int Dialogs() const { return m_prompter.dialogs; }
    int Sounds() const { return m_sound.played; }

private:
    test::TempFolder m_data;
    PaintOncePrompter m_prompter;
    ShellOpener m_shell;
    CountingSound m_sound;
    DesktopNotification m_notifications;
    TrayAvailability m_tray{true};
    DesktopServices m_services{m_prompter, m_shell, m_sound, m_notifications, m_tray};
    ProcessObjects m_objects;
    std::vector<std::unique_ptr<Feature>> m_features;
    std::unique_ptr<MainWindow> m_frame;
};

StartedFrame& Started()
{
    static StartedFrame frame;
    return frame;
}

// From another view to this one, up to the end of the window's paint.
void BM_SwitchToView(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    const auto view = static_cast<ViewId>(state.range(0));
    const auto other = view == ViewId::Calendar ? ViewId::Todo : ViewId::Calendar;
    for (auto _ : state) {
        state.PauseTiming();
        frame.ShowView(other);
        frame.repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        frame.ShowView(view);
        frame.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchToView)
    ->ArgName("view")
    ->DenseRange(0, kViewCount - 1)
    ->Unit(benchmark::kMillisecond);

void BM_OpenOptionsSheet(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    for (auto _ : state)
        frame.Action("options")->trigger();
}
BENCHMARK(BM_OpenOptionsSheet)->Unit(benchmark::kMillisecond);

// The reminders list rebuilt from the store's 5,000 reminders and painted.
void BM_RemindersListFill(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    frame.ShowView(ViewId::Reminders);
    auto* reminders = static_cast<ViewReminders*>(frame.View(ViewId::Reminders));
    for (auto _ : state) {
        reminders->Refresh();
        reminders->repaint();
    }
    const int rows = reminders->List()->model()->rowCount();
    state.counters["rows"] = rows;
    if (rows == 0)
        state.SkipWithError("the list was not filled");
}
BENCHMARK(BM_RemindersListFill)->Unit(benchmark::kMillisecond);

// A step to the next month in the month view with the window's paint; after ten years of steps
// it goes back to where it began, so that every step reads months that hold notes.
void BM_MonthStep(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    frame.ShowView(ViewId::Calendar);
    auto* calendar = static_cast<ViewCalendar*>(frame.View(ViewId::Calendar));
    const CalDate first(CalDate::Today().Year() - 10, 1, 1);
    calendar->ShowMonth(first);
    frame.repaint();
    int steps = 0;
    for (auto _ : state) {
        if (++steps == 120) {
            state.PauseTiming();
            calendar->ShowMonth(first);
            steps = 0;
            state.ResumeTiming();
        }
        calendar->StepMonth(1);
        frame.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MonthStep)->Unit(benchmark::kMillisecond);

// The todo list read again from the store (as after a change made elsewhere) and the todo
// view painted.
void BM_TodoViewFill(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    AppContext& context = Started().Context();
    frame.ShowView(ViewId::Todo);
    auto* todo = static_cast<ViewTodo*>(frame.View(ViewId::Todo));
    for (auto _ : state) {
        if (!context.todo.Reload())
            state.SkipWithError("the todo list could not be read");
        QCoreApplication::processEvents();
        todo->repaint();
    }
    state.counters["rows"] = context.todoModel.rowCount();
}
BENCHMARK(BM_TodoViewFill)->Unit(benchmark::kMillisecond);

// A day's note saved from the month view, with the repaint of its cell.
void BM_NoteSave(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    AppContext& context = Started().Context();
    frame.ShowView(ViewId::Calendar);
    const CalDate day = CalDate::Today();
    int n = 0;
    for (auto _ : state) {
        if (context.notes.SetNote(day, Format("Saved note %d: call the plumber", n++)) != 1)
            state.SkipWithError("the note was not saved");
        QCoreApplication::processEvents();
        frame.repaint();
    }
}
BENCHMARK(BM_NoteSave)->Unit(benchmark::kMillisecond);

// Resident memory once every view was shown, and the database file's size.
void BM_ResidentAfterViews(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    AppContext& context = Started().Context();
    for (auto _ : state) {
        for (int view = 0; view < kViewCount; ++view) {
            frame.ShowView(static_cast<ViewId>(view));
            frame.repaint();
            QCoreApplication::processEvents();
        }
        frame.ShowView(ViewId::Calendar);
        frame.repaint();
    }
    state.counters["rss_MB"] = ResidentMb();
    state.counters["db_MB"] =
        static_cast<double>(std::filesystem::file_size(context.database.Path())) / 1e6;
}
BENCHMARK(BM_ResidentAfterViews)->Iterations(1)->Unit(benchmark::kMillisecond);

// "Compact Database": the compact copy made and put in place of the file, the connection opened
// again. What runs after it finds the file compacted.
void BM_CompactDatabase(benchmark::State& state)
{
    Database& database = Started().Context().database;
    const std::string path = database.Path();
    const auto before = std::filesystem::file_size(path);
    for (auto _ : state) {
        if (DbCompact::CompactCommand(database) != 1)
            state.SkipWithError("the database was not compacted");
    }
    state.counters["before_MB"] = static_cast<double>(before) / 1e6;
    state.counters["after_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_CompactDatabase)->Iterations(3)->Unit(benchmark::kMillisecond);

// The weather updates of the week, as the update timer starts them, from a local weather
// service on loopback: each one a real download on the worker thread, the cache written and
// the views told. Without the service the feeds are re-read from the cache instead.
class WeekWeather : public QObject {
public:
    WeekWeather(MainWindow& frame, AppContext& context) : m_context(context)
    {
#ifdef DAYBROOK_WEATHERD_PATH
        m_service = std::make_unique<weatherd::ServiceProcess>(std::vector<std::string>{});
        if (m_service->Port() > 0) {
            context.settings.Set(setting::kLocationId, "US0013");
            context.settings.Set(setting::kWeatherHost,
                                 "http://127.0.0.1:" + std::to_string(m_service->Port()));
            m_timer = frame.findChild<QTimer*>("weatherUpdateTimer");
        }
#endif
        connect(frame.statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
            // The worker clears the status text last: an update has ended.
            const bool running = text == QLatin1String("Updating Weather...");
            m_finished += m_running && !running;
            m_running = running;
        });
        connect(&context.storeSignals, &StoreSignals::weatherChanged, this,
                [this](WeatherChange::Kind kind) {
                    m_forecasts += kind == WeatherChange::Kind::Forecasts;
                });
    }

    bool Downloads() const
    {
        return m_timer != nullptr;
    }
    int Forecasts() const
    {
        return m_forecasts;
    }

    // One update, waited for (at most ten seconds).
    void Update()
    {
        if (!m_timer) {
            m_context.weather.Changes().Announce({WeatherChange::Kind::Conditions});
            m_context.weather.Changes().Announce({WeatherChange::Kind::Forecasts});
            return;
        }
        const int finished = m_finished;
        emit m_timer->timeout({});
        for (int waited = 0; m_finished == finished && waited < 10000; waited += 2) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            QThread::msleep(2);
        }
    }

private:
    AppContext& m_context;
#ifdef DAYBROOK_WEATHERD_PATH
    std::unique_ptr<weatherd::ServiceProcess> m_service;
#endif
    QTimer* m_timer = nullptr;
    bool m_running = false;
    int m_finished = 0;
    int m_forecasts = 0;
};

// A simulated week in one process on the test clock: the reminders' minute tick with the alarms
// that go off shown as they are offscreen (their boxes painted, balloons, sounds), a weather
// update every 30 minutes, a hundred note edits, and another view every two hours. Resident
// memory and open file descriptors are recorded at the end of each day: a leak in any of these
// paths shows as growth from day 2 (the heap at its working size) to day 7.
void BM_SimulatedWeek(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    AppContext& context = Started().Context();
    auto* reminders = static_cast<ViewReminders*>(frame.View(ViewId::Reminders));
    WeekWeather weather(frame, context);
    const int soundsBefore = Started().Sounds();
    const int dialogsBefore = Started().Dialogs();
    auto* alarms = reminders->findChild<ReminderAlarmClock*>();
    auto* announce = alarms->findChild<QTimer*>("announceTimer");
    // Each alarm shows its box (painted once) as well as its balloon: both paths run all week.
    context.settings.Set(setting::kReminderPopup, true);
    std::array<double, 7> resident{};
    std::array<double, 7> files{};
    for (auto _ : state) {
        test::FixedClock clock(2026, 3, 2, 0, 0);
        frame.ShowView(ViewId::Calendar);
        int edits = 0;
        int view = 0;
        for (int minute = 1; minute <= 7 * 24 * 60; ++minute) {
            clock.Advance(60);
            alarms->OnAlarmTimer();
            // The announcements a real minute holds (one every 1.5 s) run now, before the next
            // minute: the test clock runs far faster than their timer.
            for (int shown = 0; shown < 40 && announce->isActive(); ++shown)
                emit announce->timeout({});
            if (minute % 30 == 0)
                weather.Update();
            // A note edit about every 100 minutes: 100 over the week.
            if (minute % 100 == 50 && edits < 100) {
                const CalDate day(2026, 3, 1 + edits % 28);
                (void)context.notes.SetNote(day, Format("Edited note %d", edits));
                ++edits;
            }
            if (minute % 120 == 0) {
                view = (view + 1) % kViewCount;
                frame.ShowView(static_cast<ViewId>(view));
            }
            QCoreApplication::processEvents();
            if (minute % 10 == 0)
                frame.repaint();
            if (minute % (24 * 60) == 0) {
                const int day = minute / (24 * 60) - 1;
                resident[day] = ResidentMb();
                files[day] = OpenFiles();
            }
        }
    }
    for (int day = 0; day < 7; ++day) {
        state.counters[Format("rss_day%d_MB", day + 1)] = resident[day];
        state.counters[Format("fd_day%d", day + 1)] = files[day];
    }
    state.counters["rss_growth_2to7_pct"] = (resident[6] / resident[1] - 1) * 100;
    state.counters["fd_growth_2to7_pct"] = (files[6] / files[1] - 1) * 100;
    state.counters["weather_updates"] = weather.Forecasts();
    state.counters["alarm_boxes"] = Started().Dialogs() - dialogsBefore;
    state.counters["alarm_sounds"] = Started().Sounds() - soundsBefore;
    if (!weather.Downloads())
        state.SkipWithError("no weather service: the week ran on the cached feeds");
}
BENCHMARK(BM_SimulatedWeek)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace daybrook
