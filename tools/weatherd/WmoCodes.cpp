// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "WmoCodes.h"

namespace daybrook::weatherd {

namespace {

struct WmoCode {
    int code;
    Sky sky;
};

// Every code Open-Meteo documents for weather_code.
constexpr WmoCode kWmoCodes[] = {
    {0, Sky::Sunny},          // clear sky
    {1, Sky::MostlySunny},    // mainly clear
    {2, Sky::PartlyCloudy},   // partly cloudy
    {3, Sky::Cloudy},         // overcast
    {45, Sky::Fog},           // fog
    {48, Sky::Fog},           // depositing rime fog
    {51, Sky::Drizzle},       // drizzle: light
    {53, Sky::Drizzle},       // moderate
    {55, Sky::Drizzle},       // dense
    {56, Sky::FreezingRain},  // freezing drizzle: light
    {57, Sky::FreezingRain},  // dense
    {61, Sky::LightRain},     // rain: slight
    {63, Sky::Rain},          // moderate
    {65, Sky::HeavyRain},     // heavy
    {66, Sky::FreezingRain},  // freezing rain: light
    {67, Sky::FreezingRain},  // heavy
    {71, Sky::LightSnow},     // snow fall: slight
    {73, Sky::Snow},          // moderate
    {75, Sky::HeavySnow},     // heavy
    {77, Sky::LightSnow},     // snow grains
    {80, Sky::Showers},       // rain showers: slight
    {81, Sky::Showers},       // moderate
    {82, Sky::HeavyRain},     // violent
    {85, Sky::LightSnow},     // snow showers: slight
    {86, Sky::Snow},          // heavy
    {95, Sky::Thunderstorms}, // thunderstorm: slight or moderate
    {96, Sky::Thunderstorms}, // thunderstorm with slight hail
    {99, Sky::Thunderstorms}, // thunderstorm with heavy hail
};

} // namespace

bool SkyOfWmoCode(int code, Sky& sky)
{
    for (const WmoCode& entry : kWmoCodes) {
        if (entry.code == code) {
            sky = entry.sky;
            return true;
        }
    }
    return false;
}

const char* PrecipitationWordOf(Sky sky)
{
    switch (sky) {
    case Sky::Thunderstorms:
    case Sky::ScatteredThunderstorms:
        return "thunderstorms";
    case Sky::LightSnow:
    case Sky::Snow:
    case Sky::HeavySnow:
        return "snow";
    case Sky::RainAndSnow:
    case Sky::FreezingRain:
        return "precipitation";
    default:
        return "rain";
    }
}

} // namespace daybrook::weatherd
