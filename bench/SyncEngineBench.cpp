// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A synchronisation against Debian's Radicale on loopback: the first one of a collection of
// reminders and daily notes (the rate per item), and one with nothing changed.
// Run: build/bench/bench_SyncEngine (needs /usr/bin/radicale). DAYBROOK_BENCH_FULL=1 adds a
// collection of 5,000 reminders and 3,650 notes (its first synchronisation takes most of an
// hour against Radicale: see PERFORMANCE.md).
#include "core/db/DbTestSupport.h"
#include "core/sync/RadicaleServer.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "platform/HttpClient.h"
#include "support/TestSupport.h"
#include "sync/CollectionDiscovery.h"
#include "sync/SyncEngine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace daybrook;

// One machine with reminders and a year's notes, and a Radicale of its own.
class Setup {
public:
    Setup(int reminders, int notes)
    {
        SetHttpLimits({5000, 120000, 32 * 1024 * 1024});
        if (!m_server.Ok())
            return;
        const DavSession session("alice", "any");
        DiscoveredCollection found;
        if (!CollectionDiscovery::Find(session, m_server.Address("/"), found).Ok())
            return;
        m_collection = found.address;
        if (!m_database.Open(test::NewTestDatabase(m_folders, "bench.wcd")))
            return;
        Database::Transaction transaction(m_database);
        DbReminders table(m_database);
        for (int i = 0; i < reminders; ++i) {
            ReminderRecord record;
            record.recur = static_cast<std::uint8_t>(i % 5);
            record.date = record.recur == 2 ? "62" : "06152031";
            record.time = "0930";
            record.text = "Reminder number " + std::to_string(i);
            if (!table.Save(record))
                return;
        }
        CalDate day(2031, 1, 1);
        for (int i = 0; i < notes; ++i, day.NextDay()) {
            if (!DbNotes(m_database).WriteDay(day, "Note of day " + std::to_string(i)))
                return;
        }
        m_ok = transaction.Commit() != 0;
    }
    ~Setup() { SetHttpLimits({}); }

    bool Ok() const { return m_ok; }

    SyncReport Run()
    {
        const DavSession session("alice", "any");
        const CalDavClient client(session, m_collection);
        SyncEngine engine(
            m_database, client,
            {m_folders.Program().File("events.dat"), m_folders.Program().File("shipped.dat")});
        return engine.Run();
    }

private:
    test::SandboxFolders m_folders;
    test::RadicaleServer m_server;
    std::string m_collection;
    Database m_database;
    bool m_ok = false;
};

// The first synchronisation: every item is sent (one PUT each, as the protocol has it).
void BM_FirstSync(benchmark::State& state)
{
    const int reminders = static_cast<int>(state.range(0));
    const int notes = static_cast<int>(state.range(1));
    int sent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Setup setup(reminders, notes);
        if (!setup.Ok()) {
            state.SkipWithError("radicale or the database could not be set up");
            return;
        }
        state.ResumeTiming();
        const SyncReport report = setup.Run();
        if (!report.ok)
            state.SkipWithError(report.failure.message.c_str());
        sent += report.sent;
    }
    state.counters["items/s"] = benchmark::Counter(sent, benchmark::Counter::kIsRate);
}
// The full size only when asked for.
void FullSize(benchmark::internal::Benchmark* benchmark)
{
    if (std::getenv("DAYBROOK_BENCH_FULL"))
        benchmark->Args({5000, 3650});
}

BENCHMARK(BM_FirstSync)
    ->Args({200, 100})
    ->Apply(FullSize)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Nothing changed on either side: the local items are hashed and the server is asked for the
// changes since the token.
void BM_NothingChanged(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!setup.Ok() || !setup.Run().ok) {
        state.SkipWithError("radicale or the first synchronisation failed");
        return;
    }
    for (auto _ : state) {
        const SyncReport report = setup.Run();
        if (!report.ok || report.sent + report.received != 0)
            state.SkipWithError("the synchronisation with nothing changed moved something");
    }
}
BENCHMARK(BM_NothingChanged)
    ->Args({200, 100})
    ->Apply(FullSize)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
