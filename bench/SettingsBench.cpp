// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Loading and saving a settings file of 10,000 keys; run: build/bench/bench_Settings
#include "base/IniFile.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

namespace {

// 10,000 keys over 20 sections (i % 20), 500 each; i = 3 gives Section3, Key3, "value number
// 23757".
std::string BigSettingsText()
{
    daybrook::IniFile ini;
    for (int i = 0; i < 10000; ++i)
        ini.SetString("Section" + std::to_string(i % 20), "Key" + std::to_string(i),
                      "value number " + std::to_string(i * 7919));
    return ini.SaveText();
}

void BM_LoadSettings10k(benchmark::State& state)
{
    daybrook::test::TempFolder folder;
    folder.Write("settings.ini", BigSettingsText());
    for (auto _ : state) {
        daybrook::IniFile ini;
        // A fresh IniFile each time, so no keys are left from the previous load.
        benchmark::DoNotOptimize(ini.Load(folder.File("settings.ini"), false));
    }
}
BENCHMARK(BM_LoadSettings10k)->Unit(benchmark::kMillisecond);

void BM_SaveSettings10k(benchmark::State& state)
{
    daybrook::test::TempFolder folder;
    daybrook::IniFile ini;
    // Parsed once outside the loop, so only the writing is timed; each iteration rewrites the same
    // file.
    ini.Parse(BigSettingsText());
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.Save(folder.File("settings.ini")));
}
BENCHMARK(BM_SaveSettings10k)->Unit(benchmark::kMillisecond);

void BM_SaveText10k(benchmark::State& state)
{
    daybrook::IniFile ini;
    ini.Parse(BigSettingsText());
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.SaveText());
}
BENCHMARK(BM_SaveText10k)->Unit(benchmark::kMillisecond);

} // namespace
