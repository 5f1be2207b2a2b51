// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace daybrook::weatherd {

// Where the weather comes from.
enum class WeatherSource {
    Demo,      // made up by the service's own model, for tests and machines without internet
    OpenMeteo, // the forecast and geocoding APIs of Open-Meteo
};

// The service's command line.
struct ServiceOptions {
    WeatherSource source = WeatherSource::Demo;
    std::string forecastUrl = "https://api.open-meteo.com";            // Open-Meteo forecast API
    std::string geocodingUrl = "https://geocoding-api.open-meteo.com"; // and its geocoding API
    std::string cacheFolder;                   // upstream answers; empty: the user's cache folder
    int upstreamTimeoutMs = 10000;             // whole time allowed for one upstream request
    int port = 8642;                           // 0 picks a free port
    std::string bind = "127.0.0.1";            // address to listen on
    bool fixedClock = false;                   // --now given: the clock stands still at fixedNow
    std::int64_t fixedNow = 0;                 // unix seconds
    std::map<std::string, std::string> alerts; // location id (upper case) to forced alert title
    int delayMs = 0;                           // wait before every answer
    bool garbage = false;                      // answer with broken bytes instead of the weather
    bool help = false;
};

// Reads the arguments after the program name. On a bad argument returns false with a message.
bool ParseServiceOptions(const std::vector<std::string>& args, ServiceOptions& options,
                         std::string& error);

// "YYYY-MM-DD HH:MM" (UTC) to unix seconds; false when the text is not such a time.
bool ParseUtcTime(const std::string& text, std::int64_t& unixSeconds);

const char* ServiceUsage();

// $XDG_CACHE_HOME/daybrook/weatherd, else ~/.cache/daybrook/weatherd; empty without a home.
std::string DefaultCacheFolder();

} // namespace daybrook::weatherd
