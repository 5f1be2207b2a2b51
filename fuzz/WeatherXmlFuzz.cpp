// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// One weather answer, as received or as left in the cache, through the parser and every reader
// of every feed: the tray tip, the main window's texts, the desklet's forecast and links, the
// three weather pages and the location list.
#include "FuzzSupport.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/CalDateTime.h"
#include "desktop/TrayTipFormat.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "weather/ConditionsTexts.h"
#include "weather/LocationSearch.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherTemplate.h"
#include "weather/WeatherText.h"

#include <cstdlib>

using namespace daybrook;

namespace {

// The state every input shares: the settings the feeds are made with, the cache folder they read,
// and the three shipped templates, loaded once.
struct Setup {
    SettingsStore settings;
    std::string cacheFolder;
    WeatherTemplate pages[3];
};

Setup& Prepare()
{
    // Made on the heap and never freed, so the store lives until the process ends.
    static Setup& setup = *[] {
        fuzz::Sandbox();
        // Made once and kept for the process: the feeds of every input read their caches from
        // its cache folder.
        auto* made = new Setup();
        made->cacheFolder = CacheFolder(made->settings);
        if (!CreateFolderPath(made->cacheFolder))
            std::abort();
        // The shipped page templates, as the weather view reads them.
        const std::string data = DAYBROOK_SOURCE_DIR "/data/";
        // A shipped template that fails to load aborts before any input is tried.
        if (!made->pages[0].Load(data + "current.wmt") ||
            !made->pages[1].Load(data + "forecast.wmt") ||
            !made->pages[2].Load(data + "hourly.wmt"))
            std::abort();
        return made;
    }();
    return setup;
}

// Calls every text accessor of one reading; the Expand pattern packs many placeholders and escapes
// into a single call.
void ReadCurrent(const CurrentConditions& feed, std::string& sink)
{
    const CurrentConditions::Reading cc = feed.Read();
    sink += cc.Temperature(true) + cc.Temperature(false) + cc.FeelsLike() + cc.DewPoint() +
            cc.Condition() + cc.Icon() + cc.Humidity() + cc.Uv() + cc.Visibility() + cc.Wind() +
            cc.WindGust() + cc.Pressure() + cc.LastUpdate() + cc.LocationName() + cc.Sunrise() +
            cc.Sunset() + cc.AlertTitle() + cc.AlertLink() +
            cc.Expand("%T%F%C%H%B%b%V%U%u%D%Wd%Ws%Sr%Ss%L%t%d%s%p%r%%\\t\\n");
    sink += TrayTipFormat::Format(TrayTipFormat::DefaultFormat(), feed);
    const ConditionsTexts texts = ReadConditionsTexts(feed);
    for (const char* keyword : {"Humidity", "UV", "Visibility", "Wind", "other"})
        sink += NavLineText(keyword, texts);
    sink += WeatherPlainText(texts.alertTitle) + WeatherHtmlText(texts.condition) +
            WeatherWebAddress(texts.alertLink);
    fuzz::Keep(cc.AgeMinutes());
}

void ReadDays(const DailyForecast& dailyFeed, const DetailedForecast& detailedFeed,
              const WeatherLinks& linksFeed, std::string& sink)
{
    const DailyForecast::Reading daily = dailyFeed.Read();
    const DetailedForecast::Reading detailed = detailedFeed.Read();
    const WeatherLinks::Reading links = linksFeed.Read();
    // Fourteen offsets, from -2 to 11, negative ones among them, so every reader is also asked for
    // days a short feed may not hold.
    for (int offset = -2; offset < 12; ++offset) {
        sink += daily.DayLabel(offset, true) + daily.DayLabel(offset, false) + daily.Icon(offset) +
                daily.Condition(offset, true) + daily.Condition(offset, false) +
                daily.HighLow(offset, false) + daily.HighLow(offset, true) +
                daily.Precipitation(offset) + daily.Humidity(offset) + daily.Wind(offset, true) +
                daily.Wind(offset, false) + daily.SunTimes(offset) + detailed.Detail(offset);
        sink += std::to_string(daily.DayIndex(offset) + detailed.DayIndex(offset));
        sink += daily.Has(offset) ? "1" : "0";
        sink += links.LinkText(offset) + links.LinkAddress(offset);
    }
}

void ReadHours(const HourlyForecast& feed, std::string& sink)
{
    const HourlyForecast::Reading hourly = feed.Read();
    CalDateTime time(Clock::Now());
    // From the fixed 23:50 on 5 October 2007, 26 hourly steps run through 6 October to 00:50 on 7
    // October, crossing two midnights.
    for (int hour = 0; hour < 26; ++hour, time.AddHour()) {
        sink += std::to_string(hourly.HourNumber(time)) + hourly.HourLabel(time) +
                hourly.Condition(time) + hourly.Icon(time) + hourly.Temperature(time) +
                hourly.FeelsLike(time) + hourly.DewPoint(time) + hourly.Precipitation(time) +
                hourly.Humidity(time) + hourly.Wind(time, true) + hourly.Wind(time, false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Setup& setup = Prepare();
    const std::string_view answer = fuzz::AsText(data, size);
    const std::time_t now = Clock::UnixNow();
    // The same answer stands in every cache file, so each feed and the location search read the
    // input.
    for (const char* name : {"Current", "Forecast", "Detailed", "Hourly", "Links", "Location"}) {
        const std::string path = setup.cacheFolder + name + ".xml";
        fuzz::WriteScratchFile(path, answer);
        // Ten minutes old by the program's clock, like the cached files the template target
        // writes.
        if (!SetFileWriteTime(path, now - 600))
            std::abort();
    }

    // Made anew for each input, after the cache files above are written.
    WeatherFeeds feeds(setup.settings);
    LocationSearch search(setup.cacheFolder);
    std::string sink;
    ReadCurrent(feeds.Current(), sink);
    ReadDays(feeds.Daily(), feeds.Detailed(), feeds.Links(), sink);
    ReadHours(feeds.Hourly(), sink);

    // Copies, so the loaded templates in Setup stay unfilled for the next input.
    WeatherTemplate current = setup.pages[0];
    WeatherTemplate forecast = setup.pages[1];
    WeatherTemplate hourly = setup.pages[2];
    // Empty styles and a made-up folder: only the data from the feeds fills these pages.
    current.FillCurrent(feeds.Current(), "", "", "/p");
    forecast.FillForecast(feeds.Daily(), feeds.Detailed(), "", "", "/p");
    hourly.FillHourly(feeds.Hourly(), CalDateTime(Clock::Now()), "", "", "/p");
    sink += current.PageText() + forecast.PageText() + hourly.PageText();

    LocationList list;
    search.FillList(list, "USNY0996");
    // At most 1000 locations, and the selection must lie below the count; a negative selection
    // passes this check, so an empty list passes only with one.
    if (list.entries.size() > 1000 || list.selected >= static_cast<int>(list.entries.size()))
        std::abort();
    fuzz::Keep(sink);
    return 0;
}
