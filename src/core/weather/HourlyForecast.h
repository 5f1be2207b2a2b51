// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "weather/WeatherFeed.h"
#include "weather/WeatherRequest.h"

#include <string>

namespace daybrook {

// The next 48 hours (the hourly page shows the first 24). Callers ask by local date and time; the
// feed maps that onto the answer's hours, the first of which is the first whole hour after the
// download.
class HourlyForecast : public WeatherFeed {
    struct Hour; // one hour of an answer, found from a local time

public:
    // The hours of one answer; see WeatherFeed::Reading.
    class Reading : public WeatherFeed::Reading {
    public:
        using WeatherFeed::Reading::Reading;

        // The answer's hour number (1..) for a time; 0 when no hour maps to it.
        int HourNumber(const CalDateTime& time) const;
        // "12 AM", "3 PM".
        std::string HourLabel(const CalDateTime& time) const;
        std::string Condition(const CalDateTime& time) const;
        std::string Icon(const CalDateTime& time) const;
        std::string Temperature(const CalDateTime& time) const;
        std::string FeelsLike(const CalDateTime& time) const;
        std::string DewPoint(const CalDateTime& time) const;
        std::string Precipitation(const CalDateTime& time) const;
        std::string Humidity(const CalDateTime& time) const;
        std::string Wind(const CalDateTime& time, bool html) const;

    private:
        Hour Resolve(const CalDateTime& time) const;
        std::string Degrees(const CalDateTime& time, std::string_view leaf) const;
    };

    // Loads "Hourly.xml" from cacheFolder (which ends with "/").
    explicit HourlyForecast(const std::string& cacheFolder);

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});

    // The current answer, to read several values that belong together.
    Reading Read() const { return Reading(Snapshot()); }

    // Each of these reads the answer current at the call; see Read() for several at once.
    int HourNumber(const CalDateTime& time) const { return Read().HourNumber(time); }
    std::string HourLabel(const CalDateTime& time) const { return Read().HourLabel(time); }
    std::string Condition(const CalDateTime& time) const { return Read().Condition(time); }
    std::string Icon(const CalDateTime& time) const { return Read().Icon(time); }
    std::string Temperature(const CalDateTime& time) const { return Read().Temperature(time); }
    std::string FeelsLike(const CalDateTime& time) const { return Read().FeelsLike(time); }
    std::string DewPoint(const CalDateTime& time) const { return Read().DewPoint(time); }
    std::string Precipitation(const CalDateTime& time) const { return Read().Precipitation(time); }
    std::string Humidity(const CalDateTime& time) const { return Read().Humidity(time); }
    std::string Wind(const CalDateTime& time, bool html) const { return Read().Wind(time, html); }
};

} // namespace daybrook
