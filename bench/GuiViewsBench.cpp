// The main window over the measuring data folder (10 years of daily notes, 5,000 reminders,
// 1,000 todo items, a full weather cache, the seasons theme pack) at 1280 x 900: switching to
// each of the four views with its paint, opening the Options sheet up to its first paint, and
// refilling the reminders list. Run: build/bench/bench_GuiViews
#include "PerfDataFolder.h"
#include "base/CommandIds.h"
#include "gui/app/FeatureList.h"
#include "gui/app/ProcessObjects.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/ViewReminders.h"
#include "notes/NoteCache.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "weather/WeatherFeeds.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace daybrook {
namespace {

// Dialogs are shown and painted once, then closed: what the user waits for is the first paint.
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
        dialog.show();
        dialog.repaint();
        QCoreApplication::processEvents();
        dialog.hide();
        return QDialog::Rejected;
    }
};

// The program as DaybrookApp starts it, over a fresh copy of the measuring data folder.
class StartedFrame {
public:
    StartedFrame()
    {
        PerfDataFolder::Make(DAYBROOK_PROGRAM_DIR, m_data.Path(),
                             DAYBROOK_SOURCE_DIR "/tests/data/weather", PerfDataFolder::Counts{});
        SetPrompter(&m_prompter);
        TrayIcon::SetTrayAvailability(true);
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
        TrayIcon::SetTrayAvailability(std::nullopt);
        SetPrompter(nullptr);
    }
    MainWindow& Frame() { return *m_frame; }
    AppContext& Context() { return m_objects.Context(); }

private:
    test::TempFolder m_data;
    PaintOncePrompter m_prompter;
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
        frame.RunCommand(cmd::kOptions);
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

double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// A simulated week in one process on the test clock: the reminders' minute tick, a weather
// update every 30 minutes (the views rebuilt from the feeds) and a hundred note edits. The
// counters are the resident memory after the first simulated day and at the end: a leak in
// any of these paths shows as growth over the six days between.
void BM_SimulatedWeek(benchmark::State& state)
{
    MainWindow& frame = Started().Frame();
    AppContext& context = Started().Context();
    auto* reminders = static_cast<ViewReminders*>(frame.View(ViewId::Reminders));
    double afterDay = 0;
    double atEnd = 0;
    for (auto _ : state) {
        test::FixedClock clock(2026, 3, 2, 0, 0);
        frame.ShowView(ViewId::Calendar);
        int edits = 0;
        for (int minute = 0; minute < 7 * 24 * 60; ++minute) {
            clock.Advance(60);
            reminders->OnAlarmTimer();
            // The news a weather update gives: new conditions, then the forecasts.
            if (minute % 30 == 0) {
                context.weather.Changes().Announce({WeatherChange::Kind::Conditions});
                context.weather.Changes().Announce({WeatherChange::Kind::Forecasts});
            }
            // A note edit about every 100 minutes: 100 over the week.
            if (minute % 100 == 50 && edits < 100) {
                const CalDate day(2026, 3, 1 + edits % 28);
                (void)context.notes.SetNote(day, Format("Edited note %d", edits));
                ++edits;
                frame.repaint();
            }
            QCoreApplication::processEvents();
            if (minute == 24 * 60)
                afterDay = ResidentMb();
        }
        atEnd = ResidentMb();
    }
    state.counters["rss_day1_MB"] = afterDay;
    state.counters["rss_day7_MB"] = atEnd;
    state.counters["growth_MB"] = atEnd - afterDay;
}
BENCHMARK(BM_SimulatedWeek)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace daybrook
