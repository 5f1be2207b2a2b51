// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "Gazetteer.h"
#include "LocalClock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace daybrook::weatherd {

// The kinds of weather the service reports. Each has a day and a night picture; the number
// sent as "icon" is the picture's file name.
enum class Sky {
    Sunny,
    MostlySunny,
    PartlyCloudy,
    MostlyCloudy,
    Cloudy,
    Fog,
    Haze,
    Windy,
    Drizzle,
    Showers,
    LightRain,
    Rain,
    HeavyRain,
    Thunderstorms,
    ScatteredThunderstorms,
    LightSnow,
    Snow,
    HeavySnow,
    RainAndSnow,
    FreezingRain,
};

struct SkyText {
    int dayIcon;
    int nightIcon;
    const char* dayText;   // condition text by day
    const char* nightText; // and by night ("Sunny" becomes "Clear")
    const char* brief;     // short forms for narrow places, by day and by night
    const char* nightBrief;
};

const SkyText& TextOf(Sky sky);
// Every icon number the service can send, day and night.
std::vector<int> AllIconNumbers();

// The weather at one place and moment, in metric units; the answers convert.
struct Weather {
    double temperature = 0; // degrees Celsius
    double feelsLike = 0;
    double dewPoint = 0;
    int humidity = 0;      // percent
    double windSpeed = 0;  // km/h; below 2 counts as calm
    double windGust = 0;   // km/h; 0 when the wind is steady
    int windDirection = 0; // degrees the wind comes from
    double pressure = 0;   // hPa
    int pressureTrend = 0; // -1 falling, 0 steady, 1 rising
    double visibility = 0; // km
    bool unlimitedVisibility = false;
    int uvIndex = 0;
    double cloud = 0;            // 0 clear to 1 overcast
    double precipitation = 0;    // intensity 0 (none) to 1 (heavy)
    int precipitationChance = 0; // percent, a multiple of 10
    bool night = false;
    Sky sky = Sky::Sunny;
    bool thunder = false;

    int Icon() const;
    std::string Condition() const;
};

// One half of a forecast day: day (7:00 to 19:00) or night (19:00 to 7:00 the next morning).
struct DayPart {
    Sky sky = Sky::Sunny;
    bool night = false;
    int precipitationChance = 0;
    int humidity = 0;
    double windSpeed = 0;
    int windDirection = 0;
    double low = 0; // lowest and highest temperature within the part
    double high = 0;
};

struct DayForecast {
    LocalTime date;
    double high = 0; // the day part's high
    double low = 0;  // the low of the night after the day
    SunDay sun;
    DayPart day;
    DayPart night;
};

// Everything is a pure function of the place and the moment: the same place, day and hour
// always give the same weather, whoever asks and in whatever order.
Weather WeatherAt(const City& city, std::int64_t unixSeconds);
// The weather of the whole local hour that holds the moment (its value at the hour's start).
Weather WeatherOfHour(const City& city, std::int64_t unixSeconds);
DayForecast ForecastFor(const City& city, int year, int month, int day);

// A severe-weather alert title for the weather, or the empty text when nothing is severe.
std::string AlertFor(const Weather& weather);

} // namespace daybrook::weatherd
