// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "WeatherModel.h"

#include "platform/SystemTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace daybrook::weatherd {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rows must follow the order of Sky's enumerators, since TextOf indexes the table by the enum's
// value; each night icon is its day icon plus 20.
const std::array<SkyText, 20> kSkyTexts = {{
    {1, 21, "Sunny", "Clear", "Sunny", "Clear"},
    {2, 22, "Mostly Sunny", "Mostly Clear", "M Sunny", "M Clear"},
    {3, 23, "Partly Cloudy", "Partly Cloudy", "P Cloudy", "P Cloudy"},
    {4, 24, "Mostly Cloudy", "Mostly Cloudy", "M Cloudy", "M Cloudy"},
    {5, 25, "Cloudy", "Cloudy", "Cloudy", "Cloudy"},
    {6, 26, "Fog", "Fog", "Fog", "Fog"},
    {7, 27, "Haze", "Haze", "Haze", "Haze"},
    {8, 28, "Windy", "Windy", "Windy", "Windy"},
    {9, 29, "Drizzle", "Drizzle", "Drizzle", "Drizzle"},
    {10, 30, "Showers", "Showers", "Showers", "Showers"},
    {11, 31, "Light Rain", "Light Rain", "Lt Rain", "Lt Rain"},
    {12, 32, "Rain", "Rain", "Rain", "Rain"},
    {13, 33, "Heavy Rain", "Heavy Rain", "Hvy Rain", "Hvy Rain"},
    {14, 34, "Thunderstorms", "Thunderstorms", "T-Storms", "T-Storms"},
    {15, 35, "Scattered Thunderstorms", "Scattered Thunderstorms", "Sct T-Storms", "Sct T-Storms"},
    {16, 36, "Light Snow", "Light Snow", "Lt Snow", "Lt Snow"},
    {17, 37, "Snow", "Snow", "Snow", "Snow"},
    {18, 38, "Heavy Snow", "Heavy Snow", "Hvy Snow", "Hvy Snow"},
    {19, 39, "Rain and Snow", "Rain and Snow", "Rain/Snow", "Rain/Snow"},
    {20, 40, "Freezing Rain", "Freezing Rain", "Frz Rain", "Frz Rain"},
}};

// Independent streams of the weather, each its own noise.
enum Channel : std::uint64_t {
    // Smooth reads its fast stream at channel + 1000, so no channel may equal another channel plus
    // 1000; numbering from 1 in steps of one keeps them far below that.
    kCloud = 1,
    kPrecipitation,
    kTemperature,
    kWind,
    kDirection,
    kPressure,
    kGust,
    kConvection,
    kFreezing,
    kHaze,
};

// Scrambles a 64-bit value so that nearby inputs, such as consecutive knot numbers, give unrelated
// outputs; unsigned overflow wraps by definition.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Hashes the city's id byte by byte (xor, then multiply), so each place gets its own fixed
// weather; only the id feeds the seed, not the city's other fields.
std::uint64_t SeedOf(const City& city)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char* c = city.id; *c; ++c)
        hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    return hash;
}

// A value in [-1, 1] fixed for one knot of one stream at one place.
double KnotValue(std::uint64_t seed, std::uint64_t channel, std::int64_t knot)
{
    // Knot, channel and seed are mixed in nested steps, so changing any one of them gives an
    // unrelated value.
    const std::uint64_t bits =
        Mix(seed ^ Mix(channel * 0x100000001B3ULL ^ Mix(static_cast<std::uint64_t>(knot))));
    // The top 53 bits divided by 2^52 lie in [0, 2), so the result lies in [-1, 1); bits >> 11
    // equal to 2^51 gives -0.5.
    return static_cast<double>(bits >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

// Smooth noise in time: random knots every period hours, eased between.
double Noise(std::uint64_t seed, std::uint64_t channel, double hours, double period)
{
    // With period 14 and hours 35, x is 2.5: knots 2 and 3, f 0.5, ease 0.5, the plain average of
    // the two knot values. The ease curve has zero slope at each knot, so the noise has no kinks,
    // and floor keeps negative hours on the correct knots.
    const double x = hours / period;
    const double knot = std::floor(x);
    const double f = x - knot;
    const double ease = f * f * (3.0 - 2.0 * f);
    const auto k = static_cast<std::int64_t>(knot);
    return KnotValue(seed, channel, k) * (1.0 - ease) + KnotValue(seed, channel, k + 1) * ease;
}

// Slow weather systems with faster changes on top.
double Smooth(std::uint64_t seed, std::uint64_t channel, double hours, double slow, double fast)
{
    // Weights 0.7 and 0.3 keep the sum within [-1, 1]; the fast part reads its own channel, so it
    // is not the slow stream at another pace.
    return 0.7 * Noise(seed, channel, hours, slow) + 0.3 * Noise(seed, channel + 1000, hours, fast);
}

double Clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

struct Clouds {
    double cloud = 0;
    double intensity = 0;
    int chance = 0;
};

Clouds CloudsAt(const City& city, std::uint64_t seed, double hours)
{
    Clouds c;
    // Wetter places get more cloud: wetness 0.3 adds nothing, wetness 0.8 adds 0.45.
    c.cloud =
        Clamp01(0.45 + 0.75 * Smooth(seed, kCloud, hours, 60, 14) + (city.wetness - 0.3) * 0.9);
    const double potential = 0.5 + 0.5 * Smooth(seed, kPrecipitation, hours, 40, 9);
    // Wetter places rain more easily: wetness 0.3 puts the threshold at 0.715, wetness 0.8 at
    // 0.44.
    const double threshold = 0.88 - 0.55 * city.wetness;
    double chance = 0;
    // Rain needs both cloud above 0.55 and potential above the threshold. With threshold 0.715 and
    // potential 0.8, intensity is 0.085 / 0.285 * 1.6, about 0.48, and the chance about 79.
    // Otherwise the chance climbs toward 50 as potential nears the threshold and cloud nears 0.55:
    // potential 0.6 with cloud 0.4 gives about 19.6.
    if (c.cloud > 0.55 && potential > threshold) {
        c.intensity = std::clamp((potential - threshold) / (1.0 - threshold) * 1.6, 0.02, 1.0);
        chance = 60.0 + 40.0 * c.intensity;
    } else {
        chance = 50.0 * Clamp01((potential - threshold + 0.25) / 0.25) * Clamp01(c.cloud / 0.55);
    }
    // Rounds to a multiple of ten: 79 becomes 80 and 19.6 becomes 20.
    c.chance = static_cast<int>(std::lround(chance / 10.0)) * 10;
    return c;
}

double PressureAt(const City& city, std::uint64_t seed, double hours)
{
    // Rain lowers the pressure, by up to 9 hPa at full intensity; CloudsAt is called again so that
    // pressure still depends only on place and moment.
    return 1014.0 + 13.0 * Smooth(seed, kPressure, hours, 90, 36) -
           9.0 * CloudsAt(city, seed, hours).intensity;
}

double RelativeHumidity(double temperature, double dewPoint)
{
    // A Magnus-type saturation curve; its value at the dew point over its value at the temperature
    // is the relative humidity, 100 when the two are equal.
    const auto vapour = [](double t) { return std::exp(17.625 * t / (243.04 + t)); };
    return 100.0 * vapour(dewPoint) / vapour(temperature);
}

double FeelsLike(double t, double humidity, double wind)
{
    // Wind chill in Celsius and km/h, applied only at 10 degrees or colder with wind above 4.8
    // km/h.
    if (t <= 10.0 && wind > 4.8) {
        const double v = std::pow(wind, 0.16);
        return 13.12 + 0.6215 * t - 11.37 * v + 0.3965 * t * v;
    }
    // The heat index is computed in Fahrenheit and converted back; max keeps it from falling below
    // the air temperature.
    if (t >= 27.0 && humidity >= 40.0) {
        const double f = t * 9.0 / 5.0 + 32.0;
        const double r = humidity;
        const double index = -42.379 + 2.04901523 * f + 10.14333127 * r - 0.22475541 * f * r -
                             6.83783e-3 * f * f - 5.481717e-2 * r * r + 1.22874e-3 * f * f * r +
                             8.5282e-4 * f * r * r - 1.99e-6 * f * f * r * r;
        return std::max(t, (index - 32.0) * 5.0 / 9.0);
    }
    return t;
}

// Cloud cover bands: 0.1 gives Sunny, 0.5 PartlyCloudy and 0.9 Cloudy.
Sky CloudSky(double cloud)
{
    if (cloud < 0.15)
        return Sky::Sunny;
    if (cloud < 0.35)
        return Sky::MostlySunny;
    if (cloud < 0.6)
        return Sky::PartlyCloudy;
    if (cloud < 0.85)
        return Sky::MostlyCloudy;
    return Sky::Cloudy;
}

// How bad a kind of precipitation is, to pick the one a forecast part names.
int Severity(Sky sky)
{
    switch (sky) {
    case Sky::Thunderstorms:
    case Sky::ScatteredThunderstorms:
        return 10;
    case Sky::FreezingRain:
        return 9;
    case Sky::HeavySnow:
        return 8;
    case Sky::Snow:
        return 7;
    case Sky::RainAndSnow:
        return 6;
    case Sky::LightSnow:
        return 5;
    case Sky::HeavyRain:
        return 4;
    case Sky::Rain:
        return 3;
    case Sky::LightRain:
    case Sky::Showers:
        return 2;
    case Sky::Drizzle:
        return 1;
    default:
        return 0;
    }
}

// Condenses the hours of one part into one summary; hours must not be empty, since front() and the
// divisions by its size need at least one hour.
DayPart Summarise(const std::vector<Weather>& hours, bool night)
{
    DayPart part;
    part.night = night;
    int wetHours = 0;
    int fogHours = 0;
    int windyHours = 0;
    int hazeHours = 0;
    double cloud = 0;
    double humidity = 0;
    double wind = 0;
    // The comparison below is strict, so among equally severe wet hours the first one's kind is
    // kept.
    Sky wettest = Sky::Sunny;
    part.low = hours.front().temperature;
    part.high = hours.front().temperature;
    for (const Weather& w : hours) {
        if (w.precipitation > 0) {
            ++wetHours;
            if (Severity(w.sky) > Severity(wettest))
                wettest = w.sky;
        }
        fogHours += w.sky == Sky::Fog;
        windyHours += w.sky == Sky::Windy;
        hazeHours += w.sky == Sky::Haze;
        cloud += w.cloud;
        humidity += w.humidity;
        wind += w.windSpeed;
        part.precipitationChance = std::max(part.precipitationChance, w.precipitationChance);
        part.low = std::min(part.low, w.temperature);
        part.high = std::max(part.high, w.temperature);
    }
    const double count = static_cast<double>(hours.size());
    // Precipitation names the part once two hours are wet, ahead of fog, wind and haze; a single
    // wet hour does not.
    if (wetHours >= 2) {
        part.sky = wettest;
        if (wetHours < 5) { // a few wet hours in the part: showers rather than a wet day
            if (wettest == Sky::Thunderstorms)
                part.sky = Sky::ScatteredThunderstorms;
            else if (wettest == Sky::LightRain || wettest == Sky::Rain || wettest == Sky::HeavyRain)
                part.sky = Sky::Showers;
        }
    } else if (fogHours >= 3) {
        part.sky = Sky::Fog;
    } else if (windyHours >= 3) {
        part.sky = Sky::Windy;
    } else if (hazeHours >= 4) {
        part.sky = Sky::Haze;
    } else {
        // Otherwise the mean cloud picks the sky: twelve hours averaging 0.5 give PartlyCloudy.
        part.sky = CloudSky(cloud / count);
    }
    part.humidity = static_cast<int>(std::lround(humidity / count));
    part.windSpeed = wind / count;
    // The direction is taken from the middle hour, not averaged: index 6, the seventh of twelve
    // hours.
    part.windDirection = hours[hours.size() / 2].windDirection;
    return part;
}

} // namespace

const SkyText& TextOf(Sky sky)
{
    // Relies on kSkyTexts listing the skies in enum order.
    return kSkyTexts[static_cast<std::size_t>(sky)];
}

std::vector<int> AllIconNumbers()
{
    std::vector<int> icons;
    for (const SkyText& text : kSkyTexts) {
        icons.push_back(text.dayIcon);
        icons.push_back(text.nightIcon);
    }
    // Sorted, the day icons 1 to 20 come before the night icons 21 to 40, forty numbers in all.
    std::sort(icons.begin(), icons.end());
    return icons;
}

int Weather::Icon() const
{
    return night ? TextOf(sky).nightIcon : TextOf(sky).dayIcon;
}

std::string Weather::Condition() const
{
    return night ? TextOf(sky).nightText : TextOf(sky).dayText;
}

Weather WeatherAt(const City& city, std::int64_t unixSeconds)
{
    const std::uint64_t seed = SeedOf(city);
    // Hours since the epoch drive the noise, so the weather runs on without a jump across local
    // clock changes, while local time drives the daily and seasonal shape.
    const double hours = static_cast<double>(unixSeconds) / 3600.0;
    const LocalTime local = ToLocal(city, unixSeconds);
    const double clock = local.hour + local.minute / 60.0;
    // dayOfYear is 0 at midnight on 1 January and carries the clock as a fraction: 2 January at
    // 12:00 gives 1.5.
    const double dayOfYear = static_cast<double>(DaysFromCivil(local.year, local.month, local.day) -
                                                 DaysFromCivil(local.year, 1, 1)) +
                             clock / 24.0;

    Weather w;
    const Clouds clouds = CloudsAt(city, seed, hours);
    w.cloud = clouds.cloud;
    w.precipitation = clouds.intensity;
    w.precipitationChance = clouds.chance;

    // Normal highs follow the season from the January to the July figure; the day runs from
    // its low near 3:00 to its high near 15:00, flattened under clouds.
    const double season = (1.0 - std::cos(kTwoPi * (dayOfYear - 20.0) / 365.25)) / 2.0;
    // season is 0 at day 20 and 1 half a year later, near day 203, so the January figure holds in
    // late January and the July figure in late July.
    const double normalHigh = city.januaryHigh + (city.julyHigh - city.januaryHigh) * season;
    const double anomaly = 5.0 * Smooth(seed, kTemperature, hours, 90, 30);
    // Clouds narrow the daily swing: cloud 0 makes it 1.15 times dailyRange, cloud 1 only 0.55
    // times.
    const double range = city.dailyRange * (1.15 - 0.6 * w.cloud);
    const double shape = std::cos(kTwoPi * (clock - 15.0) / 24.0);
    // At 15:00 shape is 1; with cloud 0.25 the range equals dailyRange and, with no anomaly or
    // rain, the temperature is exactly normalHigh, while at 3:00 it is normalHigh minus
    // dailyRange. Rain cools by up to 2.5 degrees.
    w.temperature =
        normalHigh - city.dailyRange / 2.0 + anomaly + range / 2.0 * shape - 2.5 * w.precipitation;

    w.windSpeed =
        std::max(0.0, 12.0 + 16.0 * Smooth(seed, kWind, hours, 30, 6) + 16.0 * w.precipitation);
    // Below 2 km/h the wind counts as calm, and only winds of 24 km/h or more get gusts, 1.25 to
    // 1.55 times the speed.
    if (w.windSpeed < 2.0)
        w.windSpeed = 0;
    if (w.windSpeed >= 24.0)
        w.windGust = w.windSpeed * (1.4 + 0.15 * Noise(seed, kGust, hours, 3));
    const double direction = 220.0 + 200.0 * Smooth(seed, kDirection, hours, 80, 20);
    // Smooth gives roughly 20 to 420 degrees; adding 720 keeps fmod's input positive, and the
    // final % 360 turns a value rounded up to 360, such as 359.6, into 0.
    w.windDirection = static_cast<int>(std::lround(std::fmod(direction + 720.0, 360.0))) % 360;

    w.pressure = PressureAt(city, seed, hours);
    // The trend compares with three hours earlier: more than 0.7 hPa up is rising, more than 0.7
    // hPa down is falling.
    const double change = w.pressure - PressureAt(city, seed, hours - 3.0);
    w.pressureTrend = change > 0.7 ? 1 : (change < -0.7 ? -1 : 0);

    const double afternoon = (shape + 1.0) / 2.0;
    // spread is how far the dew point lies below the temperature. In rain it is 0.5 to 2 degrees,
    // close to saturation; dry, clear afternoons in dry places reach up to 14.5.
    const double spread = w.precipitation > 0 ? 0.5 + 1.5 * (1.0 - w.precipitation)
                                              : 1.5 + (1.0 - w.cloud) * (1.0 - city.wetness) *
                                                          13.0 * (0.55 + 0.45 * afternoon);
    w.dewPoint = w.temperature - spread;
    w.humidity = static_cast<int>(
        std::lround(std::clamp(RelativeHumidity(w.temperature, w.dewPoint), 1.0, 100.0)));
    w.feelsLike = FeelsLike(w.temperature, w.humidity, w.windSpeed);

    const double elevation = SunElevation(city, unixSeconds);
    // Night begins a little below the geometric horizon, so elevations from -0.833 to 0 count as
    // day yet get a UV index of 0.
    w.night = elevation < -0.833;
    if (elevation > 0) {
        // An overhead sun under a clear sky gives 12.5; cloud cuts it by up to 65 percent and rain
        // by up to half again.
        const double uv = 12.5 * std::pow(std::sin(elevation * std::numbers::pi / 180.0), 2.2) *
                          (1.0 - 0.65 * w.cloud) * (1.0 - 0.5 * w.precipitation);
        w.uvIndex = static_cast<int>(std::lround(uv));
    }

    // Fog needs dry, near-saturated air with light wind and some cloud between 22:00 and 9:59
    // local time; haze forms only in dry places, below wetness 0.2, in hours without fog or rain
    // and with cloud under 0.6.
    const bool fog = w.precipitation == 0 && spread < 2.6 && w.windSpeed < 11.0 &&
                     (local.hour < 10 || local.hour >= 22) && w.cloud > 0.3;
    const bool haze = w.precipitation == 0 && !fog && city.wetness < 0.2 && w.cloud < 0.6 &&
                      Smooth(seed, kHaze, hours, 48, 12) > 0.35;
    // Thunder needs rain at 18 degrees or warmer; freezing rain needs rain between -4 and 0.5
    // degrees, and any other rain at 0.5 or colder is snow.
    w.thunder = w.precipitation > 0 && w.temperature >= 18.0 &&
                Smooth(seed, kConvection, hours, 20, 6) > 0.1;
    const bool freezing = w.precipitation > 0 && w.temperature > -4.0 && w.temperature <= 0.5 &&
                          Smooth(seed, kFreezing, hours, 40, 10) > 0.45;
    const bool snow = w.precipitation > 0 && w.temperature <= 0.5 && !freezing;

    // The kinds are tried in order, so freezing rain outranks snow, snow outranks rain and snow
    // (up to 2.5 degrees), and that outranks thunder; intensity 0.2 under cloud 0.7 gives Showers,
    // under cloud 0.9 LightRain. Windy applies only to dry hours without fog or haze.
    if (w.precipitation > 0) {
        const double i = w.precipitation;
        if (freezing)
            w.sky = Sky::FreezingRain;
        else if (snow)
            w.sky = i < 0.3 ? Sky::LightSnow : (i < 0.7 ? Sky::Snow : Sky::HeavySnow);
        else if (w.temperature <= 2.5)
            w.sky = Sky::RainAndSnow;
        else if (w.thunder)
            w.sky = i < 0.35 ? Sky::ScatteredThunderstorms : Sky::Thunderstorms;
        else if (i < 0.12)
            w.sky = Sky::Drizzle;
        else if (i < 0.3)
            w.sky = w.cloud < 0.8 ? Sky::Showers : Sky::LightRain;
        else
            w.sky = i < 0.75 ? Sky::Rain : Sky::HeavyRain;
    } else if (fog) {
        w.sky = Sky::Fog;
    } else if (haze) {
        w.sky = Sky::Haze;
    } else if (w.windSpeed >= 40.0) {
        w.sky = Sky::Windy;
    } else {
        w.sky = CloudSky(w.cloud);
    }

    const double clear = 16.1;
    // Visibility in km: fog gives 0.2 to about 1.1, snow cuts the clear value by up to 92 percent,
    // rain by up to 70, haze gives 4 to 8, and humidity 90 lowers 16.1 to 12.6.
    if (fog)
        w.visibility = 0.2 + spread * 0.35;
    else if (snow)
        w.visibility = clear * (1.0 - 0.92 * w.precipitation);
    else if (w.precipitation > 0)
        w.visibility = clear * (1.0 - 0.7 * w.precipitation);
    else if (haze)
        w.visibility = 4.0 + 4.0 * w.cloud;
    else if (w.humidity > 80)
        w.visibility = clear - (w.humidity - 80) * 0.35;
    else
        w.visibility = clear;
    // Unlimited only in dry, almost cloudless hours with humidity under 45 and no haze.
    w.unlimitedVisibility = !haze && w.precipitation == 0 && w.cloud < 0.12 && w.humidity < 45;
    return w;
}

Weather WeatherOfHour(const City& city, std::int64_t unixSeconds)
{
    const LocalTime local = ToLocal(city, unixSeconds);
    // Rounds the moment down to the start of its local hour, so every moment from 14:00 to 14:59
    // gets the 14:00 weather.
    return WeatherAt(city, FromLocal(city, local.year, local.month, local.day, local.hour, 0));
}

DayForecast ForecastFor(const City& city, int year, int month, int day)
{
    DayForecast forecast;
    const std::int64_t dayNumber = DaysFromCivil(year, month, day);
    forecast.date = DateOfDayNumber(dayNumber);
    // The following day number gives the date of the night's early hours, across month and year
    // ends.
    const LocalTime next = DateOfDayNumber(dayNumber + 1);
    forecast.sun = SunTimesOn(city, year, month, day);

    std::vector<Weather> hours;
    for (int hour = 0; hour < 24; ++hour)
        hours.push_back(WeatherAt(city, FromLocal(city, year, month, day, hour, 0)));
    // Hours 7 to 18 form the day part; the night part is hours 19 to 23 plus 0 to 6 of the next
    // local day, twelve hours each.
    forecast.day = Summarise(std::vector<Weather>(hours.begin() + 7, hours.begin() + 19), false);
    std::vector<Weather> night(hours.begin() + 19, hours.end());
    for (int hour = 0; hour < 7; ++hour)
        night.push_back(WeatherAt(city, FromLocal(city, next.year, next.month, next.day, hour, 0)));
    forecast.night = Summarise(night, true);
    // The day's high and low are its parts': what the ten-day forecast shows is what the
    // detailed texts say.
    forecast.high = forecast.day.high;
    forecast.low = forecast.night.low;
    return forecast;
}

std::string AlertFor(const Weather& w)
{
    // The first matching rule wins, so a windy thunderstorm reports only the thunderstorm warning;
    // wind gives a warning from 60 km/h or gusts of 85, and an advisory from 40.
    if (w.thunder && w.precipitation >= 0.6)
        return "Severe Thunderstorm Warning";
    if (w.sky == Sky::FreezingRain)
        return "Ice Storm Warning";
    if (w.sky == Sky::HeavySnow)
        return "Winter Storm Warning";
    if (w.sky == Sky::HeavyRain && w.precipitation >= 0.9)
        return "Flood Watch";
    if (w.windSpeed >= 60.0 || w.windGust >= 85.0)
        return "High Wind Warning";
    if (w.windSpeed >= 40.0)
        return "Wind Advisory";
    if (w.temperature >= 39.0)
        return "Excessive Heat Warning";
    if (w.feelsLike <= -28.0)
        return "Wind Chill Warning";
    if (w.sky == Sky::Fog && w.visibility < 0.4)
        return "Dense Fog Advisory";
    return "";
}

} // namespace daybrook::weatherd
