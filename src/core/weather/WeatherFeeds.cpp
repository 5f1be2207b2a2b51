// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherFeeds.h"

#include "base/DataFolderFiles.h"

namespace daybrook {

WeatherFeeds::WeatherFeeds(SettingsStore& settings)
    : m_cacheFolder(daybrook::CacheFolder(settings)),
      m_current(std::make_unique<CurrentConditions>(m_cacheFolder)),
      m_daily(std::make_unique<DailyForecast>(m_cacheFolder)),
      m_detailed(std::make_unique<DetailedForecast>(m_cacheFolder)),
      m_hourly(std::make_unique<HourlyForecast>(m_cacheFolder)),
      m_links(std::make_unique<WeatherLinks>(m_cacheFolder))
{
}

WeatherFeeds::~WeatherFeeds()
{
    // Members would go in reverse; the feeds are deleted in the order they were made.
    m_current.reset();
    m_daily.reset();
    m_detailed.reset();
    m_hourly.reset();
    m_links.reset();
}

bool WeatherFeeds::SaveAll()
{
    bool ok = true;
    for (WeatherFeed* feed :
         {static_cast<WeatherFeed*>(m_current.get()), static_cast<WeatherFeed*>(m_daily.get()),
          static_cast<WeatherFeed*>(m_detailed.get()), static_cast<WeatherFeed*>(m_hourly.get()),
          static_cast<WeatherFeed*>(m_links.get())}) {
        ok = feed->Save() && ok;
    }
    return ok;
}

} // namespace daybrook
