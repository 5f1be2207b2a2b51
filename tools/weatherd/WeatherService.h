// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "AnswerXml.h"
#include "Gazetteer.h"
#include "ServiceOptions.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace daybrook::weatherd {

class OpenMeteoSource;

// The partner id and key every weather request must carry.
inline constexpr const char* kPartnerId = "1047265839";
inline constexpr const char* kAccessKey = "5d0c87a1e94b2f63";

// What the demo source puts after every place name, and its credit, so that nobody takes its
// weather for a forecast.
inline constexpr const char* kDemoSuffix = " (demo)";
inline constexpr const char* kDemoCredit = "Demo weather (simulated, not a forecast)";

// Turns one request into its answer, from the demo model or from Open-Meteo as the options say.
// Any number of threads may ask at once.
class WeatherService {
public:
    // log receives one line per upstream request of the Open-Meteo source; may be nullptr.
    explicit WeatherService(ServiceOptions options, std::ostream* log = nullptr);
    ~WeatherService();
    WeatherService(const WeatherService&) = delete;
    WeatherService& operator=(const WeatherService&) = delete;

    const ServiceOptions& Options() const { return m_options; }
    // The service's present moment: the fixed time, else the system clock.
    std::int64_t Now() const;

    // path and decoded query of the request; base is "http://host:port", the start of the
    // addresses the answers link to.
    ServiceAnswer Answer(std::string_view path, const QueryParams& query,
                         const std::string& base) const;
    ServiceAnswer AnswerAt(std::string_view path, const QueryParams& query, const std::string& base,
                           std::int64_t now) const;

    // The demo alert in force at the place: a forced one when the command line gave one, else
    // the one the weather calls for; empty when none.
    std::string AlertTitle(const City& city, std::int64_t now) const;

private:
    ServiceAnswer Route(std::string_view path, const QueryParams& query, const std::string& base,
                        std::int64_t now) const;
    static bool ReadAsk(const QueryParams& query, WeatherAsk& ask, std::string& error);
    ServiceAnswer WeatherAnswer(const City& city, const WeatherAsk& ask, const std::string& base,
                                std::int64_t now) const;

    ServiceOptions m_options;
    std::unique_ptr<OpenMeteoSource> m_openMeteo; // set for the Open-Meteo source
};

// "Name, Region (demo)": the demo source's name of a place.
std::string DemoName(const City& city);

} // namespace daybrook::weatherd
