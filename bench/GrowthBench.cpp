// How the work of the data grows with it: a month's notes read, the reminders rebuilt and the
// todo list reloaded, each at 1x, 10x and 100x the measuring data folder (10 years of daily
// notes, 5,000 reminders, 1,000 todo items). Run: build/bench/bench_Growth
#include "PerfDataFolder.h"
#include "core/db/DbTestSupport.h"
#include "db/DbBase.h"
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
        if (DbBase::Open(path) != 1)
            throw std::runtime_error("cannot open " + path);
        const PerfDataFolder::Counts counts = PerfDataFolder::CountsAt(scale);
        PerfDataFolder::FillNotes(counts.noteYears, kLastYear);
        PerfDataFolder::FillReminders(counts.reminders);
        PerfDataFolder::FillTodo(counts.todoItems);
    }
    ~ScaledData() { DbBase::Close(); }

private:
    test::SandboxFolders m_folders;
    test::FixedClock m_clock;
};

// The month view's read: the shown month and its neighbours, from a cold cache.
void BM_NoteReadMonth(benchmark::State& state)
{
    ScaledData data(static_cast<int>(state.range(0)));
    NoteCache cache;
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
        ReminderStore store;
        store.Load();
        store.BuildPending(pending, true, true);
        benchmark::DoNotOptimize(pending.data());
    }
    state.counters["pending"] = static_cast<double>(pending.size());
}
BENCHMARK(BM_ReminderRebuild)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_TodoReload(benchmark::State& state)
{
    ScaledData data(static_cast<int>(state.range(0)));
    TodoStore store;
    for (auto _ : state) {
        store.Reload();
        benchmark::DoNotOptimize(store.Count());
    }
    state.counters["items"] = store.Count();
}
BENCHMARK(BM_TodoReload)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace daybrook

BENCHMARK_MAIN();
