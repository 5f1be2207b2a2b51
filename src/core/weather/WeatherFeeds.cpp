#include "weather/WeatherFeeds.h"

#include "base/SettingsStore.h"

namespace daybrook {

WeatherFeeds::WeatherFeeds()
    : m_current(std::make_unique<CurrentConditions>()), m_daily(std::make_unique<DailyForecast>()),
      m_detailed(std::make_unique<DetailedForecast>()),
      m_hourly(std::make_unique<HourlyForecast>()), m_links(std::make_unique<WeatherLinks>())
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

WeatherFeeds& WeatherFeeds::Install()
{
    auto feeds = std::make_unique<WeatherFeeds>();
    WeatherFeeds& installed = *feeds;
    SettingsStore::Instance().SetFeeds(std::move(feeds));
    return installed;
}

WeatherFeeds* WeatherFeeds::Held()
{
    if (!SettingsStore::Exists())
        return nullptr;
    return dynamic_cast<WeatherFeeds*>(SettingsStore::Instance().Feeds());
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
