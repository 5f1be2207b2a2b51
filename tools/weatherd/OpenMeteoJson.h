// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daybrook::weatherd {

// Open-Meteo's JSON answers, read into plain values. Open-Meteo writes every time of an answer
// with the one UTC offset in force when it made the answer (utc_offset_seconds), even for the
// hours after a change of the clocks; they are read back into moments (unix seconds) here, and
// the place's real clock turns them into local times. Every value with a unit is read with the
// unit the answer names and kept in one unit per kind (degrees Celsius, km/h, hPa, metres, mm).
// A value Open-Meteo does not have (null, a variable missing from the answer, or one in a unit
// not known here) is an empty optional.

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
    std::int64_t time = 0; // unix seconds
    Reading temperature, apparent, humidity, isDay, code, pressure, windSpeed, windDirection,
        windGust;
};

struct ForecastHour {
    std::int64_t time = 0; // unix seconds of the hour's start
    Reading temperature, apparent, dewPoint, humidity, precipitationChance, code, isDay, pressure,
        windSpeed, windDirection, windGust, visibility, uvIndex;
};

struct ForecastDay {
    WallTime date; // the calendar date the answer gives; hour and minute 0
    Reading code, high, low;
    std::optional<std::int64_t> sunrise, sunset; // unix seconds
};

// Any of the three blocks may be missing: an answer is used for what it holds.
struct OpenMeteoForecast {
    int utcOffsetSeconds = 0;
    std::string timezone; // the zone name the answer was made for; may be empty
    bool hasCurrent = false;
    ForecastCurrent current;
    std::vector<ForecastHour> hours; // in the answer's order, an hour apart
    std::vector<ForecastDay> days;
    // One line per variable given in a unit that is not known here; its values are missing.
    std::vector<std::string> unitProblems;
};

// One place of the geocoding API.
struct GeoPlace {
    long long id = 0;
    std::string name;
    std::string admin1; // state, province or region; may be empty
    std::string country;
    double latitude = 0;
    double longitude = 0;
    std::string timezone; // "Australia/Sydney"; may be empty
};

// The outcome of reading an answer: a refusal by Open-Meteo ({"error": true, "reason": ...})
// is told apart from an answer that cannot be read at all (cut off, not JSON, wrong shape).
enum class JsonOutcome { Good, Refused, Unreadable };

// A forecast answer with its UTC offset and at least one of the current, hourly and daily
// blocks; reason gets Open-Meteo's reason or what is wrong.
JsonOutcome ReadForecast(const std::string& json, OpenMeteoForecast& forecast, std::string& reason);
// A search answer; no "results" at all means nothing was found.
JsonOutcome ReadSearch(const std::string& json, std::vector<GeoPlace>& places, std::string& reason);
// The answer of the geocoding API's look-up by id: one place.
JsonOutcome ReadPlace(const std::string& json, GeoPlace& place, std::string& reason);
// A place as stored by the service (the same fields as a geocoding result).
std::string PlaceJson(const GeoPlace& place);

// "2026-12-12T07:10" or "2026-12-12"; false for anything else.
bool ParseWallTime(const std::string& text, WallTime& time);
// Seconds from 1970-01-01 00:00 to the wall time, counted as if it were UTC.
std::int64_t WallSeconds(const WallTime& time);
WallTime WallTimeAt(std::int64_t wallSeconds);

} // namespace daybrook::weatherd
