// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace daybrook {

// The port the local weather service listens on when Daybrook starts it.
inline constexpr int kLocalWeatherPort = 8642;

// True when host, a [Weather] "Host" value, is the default local service
// (http://127.0.0.1:8642, with or without trailing "/"). Only then may Daybrook start one.
bool IsDefaultWeatherHost(const std::string& host);

// What Daybrook finds out before it starts daybrook-weatherd itself. The probes are asked
// lazily and only when the answer matters: nothing is probed for a host elsewhere.
struct LocalWeatherFacts {
    std::string host;                       // [Weather] "Host" as stored ("" means the default)
    std::string servicePath;                // daybrook-weatherd beside the program, "" if none
    std::string sourceChoice;               // DAYBROOK_WEATHER_SOURCE: "demo", "open-meteo", ""
    std::function<bool()> serviceAnswers;   // something already listens on the default host
    std::function<bool()> openMeteoAnswers; // Open-Meteo answers within a few seconds
};

// The decision: start the service or not, with which arguments, and the line for the log.
struct LocalWeatherPlan {
    bool start = false;
    std::string source; // "demo" or "open-meteo" when start
    std::vector<std::string> arguments;
    std::string logText;
};

// Starts a service only for the default host, when nothing answers there and the service is
// installed beside the program. The source is the user's DAYBROOK_WEATHER_SOURCE when it names
// one, else the real weather when Open-Meteo answers, else the demo weather.
LocalWeatherPlan PlanLocalWeatherService(const LocalWeatherFacts& facts);

} // namespace daybrook
