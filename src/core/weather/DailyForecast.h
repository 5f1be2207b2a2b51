// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/WeatherFeed.h"
#include "weather/WeatherRequest.h"

#include <string>

namespace daybrook {

// Ten days of short forecasts. Callers name a day by its offset from today (0 today, 1
// tomorrow); the feed maps it onto the answer's days, whose day 0 is the day of the download.
class DailyForecast : public WeatherFeed {
    struct Day; // one day of an answer, found from its offset

public:
    // The days of one answer; see WeatherFeed::Reading.
    class Reading : public WeatherFeed::Reading {
    public:
        using WeatherFeed::Reading::Reading;

        // The answer's day number for an offset from today; -1 when the answer has no usable
        // date.
        int DayIndex(int offset) const;
        bool Has(int offset) const;
        // "Friday<br>Oct 5" (html: the texts escaped for a page) or "Friday Oct 5".
        std::string DayLabel(int offset, bool html) const;
        std::string Icon(int offset) const;
        std::string Condition(int offset, bool brief = false) const;
        // "75° F<br>60° F" (html: the texts escaped for a page) or "75/60° F"; a missing value
        // shows as "-".
        std::string HighLow(int offset, bool html) const;
        std::string Precipitation(int offset) const;
        std::string Humidity(int offset) const;
        std::string Wind(int offset, bool html) const;
        // "7:12 AM / 6:31 PM".
        std::string SunTimes(int offset) const;

    private:
        Day Resolve(int offset) const;
    };

    // Loads "Forecast.xml" from cacheFolder (which ends with "/").
    explicit DailyForecast(const std::string& cacheFolder);

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});

    // The current answer, to read several values that belong together.
    Reading Read() const { return Reading(Snapshot()); }

    // Each of these reads the answer current at the call; see Read() for several at once.
    int DayIndex(int offset) const { return Read().DayIndex(offset); }
    bool Has(int offset) const { return Read().Has(offset); }
    std::string DayLabel(int offset, bool html) const { return Read().DayLabel(offset, html); }
    std::string Icon(int offset) const { return Read().Icon(offset); }
    std::string Condition(int offset, bool brief = false) const
    {
        return Read().Condition(offset, brief);
    }
    std::string HighLow(int offset, bool html) const { return Read().HighLow(offset, html); }
    std::string Precipitation(int offset) const { return Read().Precipitation(offset); }
    std::string Humidity(int offset) const { return Read().Humidity(offset); }
    std::string Wind(int offset, bool html) const { return Read().Wind(offset, html); }
    std::string SunTimes(int offset) const { return Read().SunTimes(offset); }
};

// "N 10mph" style wind text shared by the daily and the hourly feeds: the direction, then
// "<br>" (html, the texts escaped for a page) or a blank and the speed with unit appended when
// numeric. A direction of "n/a" is returned as sent; an empty speed leaves the direction alone.
std::string WindText(const std::string& direction, const std::string& speed,
                     const std::string& speedUnit, bool html);

// value + "%" when value is non-empty and numeric, else value.
std::string PercentText(const std::string& value);

} // namespace daybrook
