#pragma once

#include <optional>
#include <string>
#include <vector>

namespace daybrook::weatherd {

// Open-Meteo's JSON answers, read into plain values. Times are the place's wall-clock times,
// as Open-Meteo sends them with timezone=auto. A value Open-Meteo does not have (null, or a
// variable missing from the answer) is an empty optional.

using Reading = std::optional<double>;

struct WallTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    auto operator<=>(const WallTime&) const = default;
};

struct ForecastCurrent {
    WallTime time;
    Reading temperature, apparent, humidity, isDay, code, pressure, windSpeed, windDirection,
        windGust;
};

struct ForecastHour {
    WallTime time;
    Reading temperature, apparent, dewPoint, humidity, precipitationChance, code, isDay, pressure,
        windSpeed, windDirection, windGust, visibility, uvIndex;
};

struct ForecastDay {
    WallTime date; // hour and minute 0
    Reading code, high, low, precipitationChance, windSpeed, windDirection, uvIndex;
    std::optional<WallTime> sunrise, sunset;
};

struct OpenMeteoForecast {
    int utcOffsetSeconds = 0;
    ForecastCurrent current;
    std::vector<ForecastHour> hours;
    std::vector<ForecastDay> days;
    bool visibilityInFeet = false; // hourly_units says "ft" rather than metres
};

// One place of the geocoding API.
struct GeoPlace {
    long long id = 0;
    std::string name;
    std::string admin1; // state, province or region; may be empty
    std::string country;
    double latitude = 0;
    double longitude = 0;
};

// The outcome of reading an answer: a refusal by Open-Meteo ({"error": true, "reason": ...})
// is told apart from an answer that cannot be read at all (cut off, not JSON, wrong shape).
enum class JsonOutcome { Good, Refused, Unreadable };

// A forecast answer holding current, hourly and daily blocks; reason gets Open-Meteo's reason
// or what is wrong.
JsonOutcome ReadForecast(const std::string& json, OpenMeteoForecast& forecast, std::string& reason);
// A search answer; no "results" at all means nothing was found.
JsonOutcome ReadSearch(const std::string& json, std::vector<GeoPlace>& places, std::string& reason);
// The answer of the geocoding API's look-up by id: one place.
JsonOutcome ReadPlace(const std::string& json, GeoPlace& place, std::string& reason);
// A place as stored by the service (the same fields as a geocoding result).
std::string PlaceJson(const GeoPlace& place);

// "2026-12-12T07:10" or "2026-12-12"; false for anything else.
bool ParseWallTime(const std::string& text, WallTime& time);

} // namespace daybrook::weatherd
