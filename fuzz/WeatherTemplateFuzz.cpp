// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A weather page template as the weather view reads it from the program folder, filled as the
// current, forecast and hourly page from the answers of the test fixtures.
#include "FuzzSupport.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/CalDateTime.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "themes/Theme.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherTemplate.h"

#include <cstdlib>
#include <memory>

using namespace daybrook;

namespace {
// Builds the feeds once per process from the test fixtures, copied into the cache folder as if
// they had been fetched; the static pointer keeps them for every input, and a fixture that cannot
// be read or stamped stops the run before any input.
WeatherFeeds& Feeds()
{
    static const std::unique_ptr<WeatherFeeds> feeds = [] {
        // The sandbox sets the folders and the clock, so the cache folder and the write times
        // below are taken after it.
        fuzz::Sandbox();
        SettingsStore settings;
        const std::string cache = CacheFolder(settings);
        if (!CreateFolderPath(cache))
            std::abort();
        const std::string fixtures = DAYBROOK_SOURCE_DIR "/tests/data/weather/";
        for (const auto& [feed, fixture] : {std::pair{"Current", "current.xml"},
                                            {"Forecast", "forecast.xml"},
                                            {"Detailed", "detailed.xml"},
                                            {"Hourly", "hourly.xml"},
                                            {"Links", "links.xml"}}) {
            std::string xml;
            if (!ReadFile(fixtures + fixture, xml))
                std::abort();
            const std::string path = cache + feed + ".xml";
            fuzz::WriteScratchFile(path, xml);
            // Each cached answer is stamped ten minutes (600 seconds) before the program clock's
            // now.
            if (!SetFileWriteTime(path, Clock::UnixNow() - 600))
                std::abort();
        }
        auto made = std::make_unique<WeatherFeeds>(settings);
        // Without current and hourly data the fills below would have nothing to put into the page,
        // so such a setup aborts.
        if (!made->Current().HasData() || !made->Hourly().HasData())
            std::abort();
        return made;
    }();
    return *feeds;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WeatherFeeds& feeds = Feeds();
    static const std::string path = fuzz::Sandbox() + "/page.wmt";
    fuzz::WriteScratchFile(path, fuzz::AsText(data, size));

    WeatherTemplate page;
    // Any bytes must load as a template; a refusal aborts.
    if (!page.Load(path))
        std::abort();
    const std::string folder = fuzz::Sandbox();
    std::size_t total = 0;
    // PageText is read after each fill, so what each of the three fills leaves behind is kept.
    page.FillCurrent(feeds.Current(), kDefaultStyleCommon, kDefaultStyleCurrent, folder);
    total += page.PageText().size();
    page.FillForecast(feeds.Daily(), feeds.Detailed(), kDefaultStyleCommon, kDefaultStyleForecast,
                      folder);
    total += page.PageText().size();
    // The clock is fixed by the sandbox, so the hourly page always starts from the same moment.
    page.FillHourly(feeds.Hourly(), CalDateTime(Clock::Now()), kDefaultStyleCommon,
                    kDefaultStyleHourly, folder);
    total += page.PageText().size();
    fuzz::Keep(total);
    return 0;
}
