// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Parsing an hourly answer and filling the 24-row hourly page; run: build/bench/bench_Weather
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"
#include "weather/HourlyForecast.h"
#include "weather/WeatherTemplate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace daybrook;

const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path();

std::string SourceFile(const std::string& relative)
{
    std::string bytes;
    if (!ReadFile((kSource / relative).string(), bytes))
        throw std::runtime_error("cannot read " + relative);
    return bytes;
}

// A sandbox whose cache holds the hourly answer, with the clock just before its first hour.
struct HourlySetup {
    test::SandboxFolders sandbox;
    SettingsStore settings;
    test::FixedClock clock{2007, 10, 5, 23, 40};
    std::string cacheFolder = CacheFolder(settings);
    std::string answer = SourceFile("tests/data/weather/hourly.xml");
    WeatherTemplate page;

    HourlySetup()
    {
        page.SetTemplateText(SourceFile("data/hourly.wmt"));
        const std::string& folder = cacheFolder;
        if (!CreateFolderPath(folder) || !WriteFileAtomic(folder + "Hourly.xml", answer))
            throw std::runtime_error("cannot seed " + folder + "Hourly.xml");
        HourlyForecast hourly(folder);
        page.FillHourly(hourly, {2007, 10, 5, 23, 40}, "", "", "/opt/db");
        if (page.PageText().find("11 PM") == std::string::npos)
            throw std::runtime_error("the hourly page has no rows");
    }
};

void BM_ParseHourlyAnswer(benchmark::State& state)
{
    const std::string answer = SourceFile("tests/data/weather/hourly.xml");
    for (auto _ : state) {
        XmlDocument doc;
        doc.Load(answer);
        benchmark::DoNotOptimize(doc.Root());
    }
}
BENCHMARK(BM_ParseHourlyAnswer)->Unit(benchmark::kMicrosecond);

void BM_FillHourlyPage24(benchmark::State& state)
{
    HourlySetup setup;
    HourlyForecast hourly(setup.cacheFolder);
    for (auto _ : state) {
        setup.page.FillHourly(hourly, {2007, 10, 5, 23, 40}, ".cBody{}", ".cHour{}", "/opt/db");
        benchmark::DoNotOptimize(setup.page.PageText().data());
    }
}
BENCHMARK(BM_FillHourlyPage24)->Unit(benchmark::kMicrosecond);

// The whole road: the feed reads and parses its answer, then the page is filled (budget 2 ms).
void BM_ParseAndFillHourly(benchmark::State& state)
{
    HourlySetup setup;
    for (auto _ : state) {
        HourlyForecast hourly(setup.cacheFolder);
        setup.page.FillHourly(hourly, {2007, 10, 5, 23, 40}, ".cBody{}", ".cHour{}", "/opt/db");
        benchmark::DoNotOptimize(setup.page.PageText().data());
    }
}
BENCHMARK(BM_ParseAndFillHourly)->Unit(benchmark::kMicrosecond);

} // namespace
