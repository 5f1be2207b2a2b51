#pragma once

#include "base/HeldFeeds.h"
#include "weather/CurrentConditions.h"
#include "weather/DailyForecast.h"
#include "weather/DetailedForecast.h"
#include "weather/HourlyForecast.h"
#include "weather/WeatherLinks.h"

#include <memory>

namespace daybrook {

// The five feeds of the session, kept by the settings store. Each loads its cache file when
// made; they are made and deleted in the same order, each saving its cache on the way out.
class WeatherFeeds : public HeldFeeds {
public:
    WeatherFeeds();
    ~WeatherFeeds() override;

    // Makes the feeds and hands them to the settings store (replacing any held before).
    static WeatherFeeds& Install();
    // The feeds the settings store holds; nullptr before Install.
    static WeatherFeeds* Held();

    CurrentConditions& Current() { return *m_current; }
    DailyForecast& Daily() { return *m_daily; }
    DetailedForecast& Detailed() { return *m_detailed; }
    HourlyForecast& Hourly() { return *m_hourly; }
    WeatherLinks& Links() { return *m_links; }

    // Saves every dirty feed; false when any could not be written.
    [[nodiscard]] bool SaveAll();

private:
    std::unique_ptr<CurrentConditions> m_current;
    std::unique_ptr<DailyForecast> m_daily;
    std::unique_ptr<DetailedForecast> m_detailed;
    std::unique_ptr<HourlyForecast> m_hourly;
    std::unique_ptr<WeatherLinks> m_links;
};

} // namespace daybrook
