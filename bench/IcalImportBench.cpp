// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The iCalendar import at scale: a file of 10,000 events as a busy calendar's export holds
// them, imported into an empty data folder, then a second time into the same one (which adds
// nothing). The peak memory of the process is reported with each. Run:
// build/bench/bench_IcalImport
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "ical/IcalImport.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <sys/resource.h>

namespace daybrook {
namespace {

constexpr int kEvents = 10000;

// One-time meetings in a named zone with an alarm, all-day events over one to three days,
// weekly and monthly repeats, and finite courses, from the first of December 2026 on.
std::string GeneratedFile()
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Daybrook bench//EN\r\n";
    CalDate day(2026, 12, 2);
    for (int i = 0; i < kEvents; ++i) {
        if (i % 4 == 0)
            day.NextDay();
        const std::string date = Format("%04d%02d%02d", day.Year(), day.Month(), day.Day());
        text += Format("BEGIN:VEVENT\r\nUID:bench-%d@example.org\r\nDTSTAMP:20261130T101010Z\r\n"
                       "SUMMARY:Event number %d\r\n",
                       i, i);
        switch (i % 10) {
        case 0:
        case 1:
            text += "DTSTART;VALUE=DATE:" + date + "\r\nDTEND;VALUE=DATE:" + date + "\r\n";
            break;
        case 2:
            text += "DTSTART;TZID=Europe/Berlin:" + date + "T090000\r\nRRULE:FREQ=WEEKLY\r\n";
            break;
        case 3:
            text += "DTSTART:" + date + "T100000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n";
            break;
        default:
            text += "DTSTART;TZID=Europe/Berlin:" + date +
                    "T143000\r\nDTEND;TZID=Europe/Berlin:" + date +
                    "T153000\r\nLOCATION:Room 4\r\nDESCRIPTION:Agenda\\nMinutes\r\n"
                    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
            break;
        }
        text += "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Check(benchmark::State& state, const IcalReport& report, bool first)
{
    if (!report.ok || report.itemsInFile != kEvents)
        state.SkipWithError(
            ("import failed (" + std::to_string(static_cast<int>(report.failure)) + ")").c_str());
    const int stored = report.reminders + report.events;
    if (first ? stored < kEvents : stored != 0)
        state.SkipWithError("wrong number of items stored");
}

void BM_ImportTenThousandEvents(benchmark::State& state)
{
    const std::string text = GeneratedFile();
    test::FixedClock clock(2026, 12, 1, 8, 0);
    for (auto _ : state) {
        state.PauseTiming();
        test::SandboxFolders sandbox;
        SettingsStore settings;
        Database database;
        if (!database.Open(test::NewTestDatabase(sandbox)))
            throw std::runtime_error("cannot open the database");
        state.ResumeTiming();
        Check(state, IcalImport::ImportText(database, settings, text), true);
        state.PauseTiming();
        database.Close();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1024 * 1024);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ImportTenThousandEvents)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ImportTheSameFileAgain(benchmark::State& state)
{
    const std::string text = GeneratedFile();
    test::FixedClock clock(2026, 12, 1, 8, 0);
    test::SandboxFolders sandbox;
    SettingsStore settings;
    Database database;
    if (!database.Open(test::NewTestDatabase(sandbox)))
        throw std::runtime_error("cannot open the database");
    Check(state, IcalImport::ImportText(database, settings, text), true);
    for (auto _ : state)
        Check(state, IcalImport::ImportText(database, settings, text), false);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ImportTheSameFileAgain)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
} // namespace daybrook
