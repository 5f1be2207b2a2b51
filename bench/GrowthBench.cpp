// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// How the work of the data grows with it: a month's notes read, the reminders rebuilt and the
// todo list reloaded at 1x, 10x and 100x the measuring data folder (10 years of daily notes,
// 5,000 reminders, 1,000 todo items), and a day of alarms taken at 1x, 5x and 10x.
// Run: build/bench/bench_Growth
#include "PerfDataFolder.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace daybrook {
namespace {

constexpr int kLastYear = 2026;

// A sandbox whose database holds the data of the measuring folder times scale, opened.
class ScaledData {
public:
    explicit ScaledData(int scale) : m_clock(kLastYear, 6, 15, 10, 0)
    {
        const std::string path = test::NewTestDatabase(m_folders);
        if (!m_database.Open(path))
            throw std::runtime_error("cannot open " + path);
        const PerfDataFolder::Counts counts = PerfDataFolder::CountsAt(scale);
        PerfDataFolder::FillNotes(m_database, counts.noteYears, kLastYear);
        PerfDataFolder::FillReminders(m_database, counts.reminders);
        PerfDataFolder::FillTodo(m_database, counts.todoItems);
    }

    Database& Db() { return m_database; }
    SettingsStore& Settings() { return m_settings; }
    test::FixedClock& Clock() { return m_clock; }

private:
    test::SandboxFolders m_folders;
    SettingsStore m_settings;
    test::FixedClock m_clock;
    Database m_database;
};

// The month view's read: the shown month and its neighbours, from a cold cache.
void BM_NoteReadMonth(benchmark::State& state)
{
    ScaledData data(static_cast<int>(state.range(0)));
    NoteCache cache(data.Db());
    int month = 1;
    for (auto _ : state) {
        cache.LoadMonths(kLastYear - 5, month);
        benchmark::DoNotOptimize(cache.Note(CalDate(kLastYear - 5, month, 10)));
        month = month % 12 + 1;
    }
}
BENCHMARK(BM_NoteReadMonth)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Loading the reminders from the file and building the list of pending alarms.
void BM_ReminderRebuild(benchmark::State& state)
{
    ScaledData data(static_cast<int>(state.range(0)));
    std::vector<ReminderEntry> pending;
    for (auto _ : state) {
        ReminderStore store(data.Db(), data.Settings());
        if (!store.Load())
            state.SkipWithError("the reminders could not be read");
        store.BuildPending(pending, true, true);
        benchmark::DoNotOptimize(pending.data());
    }
    state.counters["pending"] = static_cast<double>(pending.size());
}
BENCHMARK(BM_ReminderRebuild)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A day of alarms: the minute tick taking every reminder that falls due, 1,440 times. What a
// tick costs should depend on the alarms of its minute, not on the reminders waiting after them.
void BM_AlarmsOfADay(benchmark::State& state)
{
    ScaledData data(static_cast<int>(state.range(0)));
    ReminderStore store(data.Db(), data.Settings());
    if (!store.Load())
        state.SkipWithError("the reminders could not be read");
    int taken = 0;
    for (auto _ : state) {
        for (int minute = 0; minute < 24 * 60; ++minute) {
            data.Clock().Advance(60);
            ReminderEntry entry;
            while (store.TakeDue(entry, nullptr))
                ++taken;
        }
    }
    state.counters["alarms_per_day"] =
        benchmark::Counter(taken, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AlarmsOfADay)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_TodoReload(benchmark::State& state)
{
    ScaledData data(static_cast<int>(state.range(0)));
    TodoStore store(data.Db());
    for (auto _ : state) {
        if (!store.Reload())
            state.SkipWithError("the todo list could not be read");
        benchmark::DoNotOptimize(store.Count());
    }
    state.counters["items"] = store.Count();
}
BENCHMARK(BM_TodoReload)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace daybrook
