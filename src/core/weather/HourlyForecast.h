#pragma once

#include "calendar/CalDateTime.h"
#include "weather/WeatherFeed.h"
#include "weather/WeatherRequest.h"

#include <string>

namespace daybrook {

// The next 24 hours. Callers ask by local date and time; the feed maps that onto the answer's
// hours, the first of which is the first whole hour after the download.
class HourlyForecast : public WeatherFeed {
public:
    HourlyForecast();

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});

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
    struct Hour;
    Hour Resolve(const CalDateTime& time) const;
    std::string Degrees(const CalDateTime& time, std::string_view leaf) const;
};

} // namespace daybrook
