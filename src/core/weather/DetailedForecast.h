// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/WeatherFeed.h"
#include "weather/WeatherRequest.h"

#include <string>

namespace daybrook {

// Ten days of long forecast texts, addressed by the offset from today like DailyForecast.
class DetailedForecast : public WeatherFeed {
public:
    // The texts of one answer; see WeatherFeed::Reading.
    class Reading : public WeatherFeed::Reading {
    public:
        using WeatherFeed::Reading::Reading;

        // The answer's day number for an offset from today; -1 when there is no usable date.
        int DayIndex(int offset) const;
        // The narrative of the day, "Night: " in front when the day part is over; "n/a" when
        // the day is not in the answer.
        std::string Detail(int offset) const;
    };

    // Loads "Detailed.xml" from cacheFolder (which ends with "/").
    explicit DetailedForecast(const std::string& cacheFolder);

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});

    // The current answer, to read several values that belong together.
    Reading Read() const { return Reading(Snapshot()); }

    int DayIndex(int offset) const { return Read().DayIndex(offset); }
    std::string Detail(int offset) const { return Read().Detail(offset); }
};

} // namespace daybrook
