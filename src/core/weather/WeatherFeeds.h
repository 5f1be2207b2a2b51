// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "weather/CurrentConditions.h"
#include "weather/DailyForecast.h"
#include "weather/DetailedForecast.h"
#include "weather/HourlyForecast.h"
#include "weather/WeatherLinks.h"

#include <memory>
#include <string>

namespace daybrook {

class SettingsStore;

// What the weather feeds have new. Announced on the weather worker's thread during an update.
struct WeatherChange {
    enum class Kind {
        Conditions, // the current conditions were replaced (downloaded, or emptied)
        Forecasts,  // an update finished: daily, detailed, hourly and links replaced
        Alert,      // the severe-weather alert title changed
    };
    Kind kind = Kind::Forecasts;
};

// The five feeds of the session. Each loads its cache file from the settings' cache folder when
// made; they are made and deleted in the same order, each saving its cache on the way out.
class WeatherFeeds {
public:
    explicit WeatherFeeds(SettingsStore& settings);
    ~WeatherFeeds();
    WeatherFeeds(const WeatherFeeds&) = delete;
    WeatherFeeds& operator=(const WeatherFeeds&) = delete;

    CurrentConditions& Current() { return *m_current; }
    DailyForecast& Daily() { return *m_daily; }
    DetailedForecast& Detailed() { return *m_detailed; }
    HourlyForecast& Hourly() { return *m_hourly; }
    WeatherLinks& Links() { return *m_links; }
    // The folder the caches are in, ending with "/".
    const std::string& CacheFolder() const { return m_cacheFolder; }

    // Saves every dirty feed; false when any could not be written.
    [[nodiscard]] bool SaveAll();

    // Whoever changes the feeds announces it here; see WeatherChange.
    Announcer<WeatherChange>& Changes() { return m_changes; }

private:
    std::string m_cacheFolder;
    std::unique_ptr<CurrentConditions> m_current;
    std::unique_ptr<DailyForecast> m_daily;
    std::unique_ptr<DetailedForecast> m_detailed;
    std::unique_ptr<HourlyForecast> m_hourly;
    std::unique_ptr<WeatherLinks> m_links;
    Announcer<WeatherChange> m_changes;
};

} // namespace daybrook
