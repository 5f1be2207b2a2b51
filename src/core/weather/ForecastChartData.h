// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "weather/DailyForecast.h"
#include "weather/HourlyForecast.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// One hour of the hourly chart, read from the feeds.
struct ChartHour {
    CalDateTime time;                  // the whole hour
    std::string label;                 // "3 PM"
    std::optional<double> temperature; // in the feed's unit
    std::optional<int> precipitation;  // chance in percent
    bool night = false;                // between the day's sunset and the next sunrise
};

// One day of the ten-day chart.
struct ChartDay {
    std::string label; // "Friday Oct 5"
    std::string icon;  // the condition picture's number
    std::string condition;
    std::optional<double> high;
    std::optional<double> low;
};

// The numbers the weather charts draw, read from the feeds, with the text a screen reader says
// for them.
class ForecastChartData {
public:
    static constexpr int kHours = 48;
    static constexpr int kDays = 10;

    // Up to kHours hours from the one now falls in (or the first the answer has, when that is
    // later); night from the daily answer's sunset and sunrise (6 PM and 6 AM without them).
    static std::vector<ChartHour> Hours(const HourlyForecast::Reading& hourly,
                                        const DailyForecast::Reading& daily,
                                        const CalDateTime& now);
    static std::vector<ChartDay> Days(const DailyForecast::Reading& daily);

    // The unit text the feeds append to temperatures ("° F"), from the answer's head.
    static std::string TemperatureUnit(const WeatherFeed::Reading& reading);

    // "3 PM: 12° C, 20% precipitation; 4 PM: ..." and "Friday Oct 5: high 75° F, low 60° F,
    // Sunny; ...": the same numbers as the chart.
    static std::string HoursText(const std::vector<ChartHour>& hours, const std::string& unit);
    static std::string DaysText(const std::vector<ChartDay>& days, const std::string& unit);

    // The colour a page style sheet gives property ("color", "background-color") in the rule of
    // selector (".cBody"), as 0xBBGGRR; written "#RRGGBB" or "#RGB". Nothing when it has none.
    static std::optional<std::uint32_t> StyleColour(std::string_view css, std::string_view selector,
                                                    std::string_view property);

    // The leading number of a value such as "12° C", "-3", "20%"; nothing when there is none.
    static std::optional<double> LeadingNumber(const std::string& text);
    // "7:12 AM" as minutes after midnight; nothing when it is no such time.
    static std::optional<int> ClockMinutes(const std::string& text);
};

} // namespace daybrook
