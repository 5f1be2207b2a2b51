// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Searching the ten-year data folder and making its index; run: build/bench/bench_Find
#include "PerfDataFolder.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "db/FindIndex.h"
#include "find/Finder.h"
#include "platform/SqlConnection.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace daybrook {
namespace {

// The data folder daybrook-perfdata makes (3,652 notes, 5,000 reminders, 1,000 todo items),
// one note naming the plumber, opened once for all benchmarks.
class TenYears {
public:
    static TenYears& Get()
    {
        static TenYears folder;
        return folder;
    }

    Database& Db() { return m_database; }
    Finder& Find() { return m_finder; }

private:
    TenYears()
    {
        PerfDataFolder::Make(DAYBROOK_PROGRAM_DIR, m_sandbox.DataFolderPath(),
                             DAYBROOK_SOURCE_DIR "/tests/data/weather",
                             PerfDataFolder::CountsAt(1));
        SettingsStore settings;
        if (!m_database.Open(DatabaseFullPath(settings)))
            throw std::runtime_error("cannot open the ten-year database");
        if (DbNotes(m_database).WriteDay(CalDate(2021, 8, 17), "The plumber came at 9") != 1)
            throw std::runtime_error("cannot write the note");
    }

    test::SandboxFolders m_sandbox;
    Database m_database;
    Finder m_finder{m_database};
};

// One search, as the list asks for it at each keystroke: the query, the items' rows and their
// order. The argument picks the query.
const char* const kQueries[] = {
    "plumber",        "plumb", "bread",        "b", "\"call back\" 2021",
    "meeting -bread", "北京",  "reminder 4999"};

void BM_Find(benchmark::State& state)
{
    Finder& finder = TenYears::Get().Find();
    const char* query = kQueries[state.range(0)];
    std::size_t found = 0;
    for (auto _ : state) {
        found = finder.Find(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::string(query) + " (" + std::to_string(found) + " found)");
}
BENCHMARK(BM_Find)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The index made from scratch over the three tables, committed to disk.
void BM_BuildIndex(benchmark::State& state)
{
    SqlConnection& db = TenYears::Get().Db().Connection();
    for (auto _ : state) {
        SqlTransaction transaction(db);
        FindIndex::Rebuild(db);
        transaction.Commit();
    }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

// What every open adds: the check that the index and its triggers are there and whole.
void BM_IndexCheckAtOpen(benchmark::State& state)
{
    SqlConnection& db = TenYears::Get().Db().Connection();
    for (auto _ : state) {
        if (!FindIndex::IsSound(db))
            state.SkipWithError("the index is not sound");
    }
}
BENCHMARK(BM_IndexCheckAtOpen)->Unit(benchmark::kMillisecond);

// The index's share of the file: its pages against the pages of everything else.
void BM_IndexSize(benchmark::State& state)
{
    SqlConnection& db = TenYears::Get().Db().Connection();
    const auto pages = [&db](const char* where) {
        SqlStatement row =
            db.Prepare(std::string("SELECT sum(pgsize) AS bytes FROM dbstat WHERE ") + where);
        return row.Step() ? row.GetInt("bytes") : 0;
    };
    long long index = 0;
    long long rest = 0;
    for (auto _ : state) {
        db.Execute("VACUUM");
        index = pages("name LIKE 'FindIndex%'");
        rest = pages("name NOT LIKE 'FindIndex%'");
    }
    state.counters["index_kB"] = static_cast<double>(index) / 1024;
    state.counters["rest_kB"] = static_cast<double>(rest) / 1024;
    state.counters["index_pct"] = 100.0 * static_cast<double>(index) / static_cast<double>(rest);
}
BENCHMARK(BM_IndexSize)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace daybrook
