// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "AnswerXml.h"
#include "Gazetteer.h"
#include "OpenMeteoJson.h"
#include "ServiceOptions.h"
#include "UpstreamCache.h"

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace daybrook::weatherd {

// Prefix of the location ids of places found through the geocoding API: "OM" and the
// geocoding id, which is all the service needs to find the place again.
inline constexpr const char* kGeocodingIdPrefix = "OM";
inline constexpr const char* kOpenMeteoCredit = "Weather data by Open-Meteo.com";

// The real weather: answers the service's weather and search requests from Open-Meteo's
// forecast and geocoding APIs. One forecast request per place and unit system brings current
// conditions, hours and days together; it is kept on disk for ten minutes for current
// conditions and an hour for the forecasts. When Open-Meteo cannot be reached or answers
// badly the answer is the service's error answer, never made-up weather.
class OpenMeteoSource {
public:
    // log gets one line per upstream request; may be nullptr.
    OpenMeteoSource(const ServiceOptions& options, std::ostream* log);

    ServiceAnswer Weather(std::string_view id, const WeatherAsk& ask, const std::string& base,
                          std::int64_t now);
    ServiceAnswer Search(const std::string& where, std::int64_t now);
    // The home page; requests is the list of the service's request forms.
    std::string HomePage(const std::string& requests) const;

    // How long an answer serves each feed, in seconds.
    static constexpr std::int64_t kCurrentAge = 10 * 60;
    static constexpr std::int64_t kForecastAge = 60 * 60;

private:
    struct Place {
        std::string id;
        std::string name;
        double latitude = 0;
        double longitude = 0;
        std::string zone;           // the time zone the geocoding gave; may be empty
        const City* city = nullptr; // a demo place, whose clock rules the service knows
    };

    // A place by location id; false with the error answer to give.
    bool FindPlace(std::string_view id, std::int64_t now, Place& place, ServiceAnswer& error);
    // One upstream request through the cache; check tells whether a body is usable.
    UpstreamCache::Entry Fetch(const std::string& key, const std::string& url, std::int64_t maxAge,
                               std::int64_t now,
                               JsonOutcome (*check)(const std::string&, std::string&));
    std::string ForecastUrl(const Place& place, bool metric) const;
    void Log(const std::string& line);

    const std::string m_forecastUrl;  // the forecast endpoint
    const std::string m_geocodingUrl; // the geocoding API's base, ".../v1"
    const int m_timeoutMs;
    UpstreamCache m_cache;
    std::ostream* m_log;
    std::mutex m_logMutex;
};

} // namespace daybrook::weatherd
