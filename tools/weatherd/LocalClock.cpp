// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "LocalClock.h"

#include "calendar/DateUtils.h"
#include "platform/SystemTime.h"

#include <cmath>
#include <numbers>

namespace daybrook::weatherd {

namespace {

// Degrees times kDegree give radians; dividing by it turns asin and acos results back into
// degrees.
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr std::int64_t kDay = 86400;

// Seconds since 1970 of a date and time counted as if it were UTC; callers subtract an offset to
// get the moment a wall time names.
std::int64_t UnixOf(int year, int month, int day, int hour, int minute)
{
    return DaysFromCivil(year, month, day) * kDay + hour * 3600 + minute * 60;
}

int FirstSunday(int month, int year)
{
    // With Sunday as weekday 0, a month whose 1st is a Wednesday (3) gives 1 + 4 = 5, and one
    // starting on a Sunday gives 1 + 7 % 7 = 1.
    return 1 + (7 - DayOfWeek(month, 1, year)) % 7;
}

int LastSunday(int month, int year)
{
    const int last = DaysInMonth(month, year);
    // The last day minus its weekday: a 31-day month ending on a Tuesday (2) gives 29.
    return last - DayOfWeek(month, last, year);
}

bool InSummerTime(const City& city, std::int64_t t)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // Floor division puts t = -1 on day -1 (1969-12-31), not day 0; only this UTC date's year is
    // used, to place that year's changes.
    CivilFromDays(t >= 0 ? t / kDay : (t - kDay + 1) / kDay, year, month, day);
    const std::int64_t standard = city.utcOffset * 60LL;
    const std::int64_t summer = standard + 3600;
    switch (city.dst) {
    case DstRule::None:
        return false;
    case DstRule::NorthAmerica:
        // Second Sunday of March at 02:00 standard time to first Sunday of November at 02:00
        // summer time; subtracting the offset in force turns each wall time into a moment, so an
        // offset of -300 minutes starts summer time at 07:00 UTC.
        return t >= UnixOf(year, 3, FirstSunday(3, year) + 7, 2, 0) - standard &&
               t < UnixOf(year, 11, FirstSunday(11, year), 2, 0) - summer;
    case DstRule::Europe:
        // Both changes fall at 01:00 UTC whatever the offset, so nothing is subtracted.
        return t >= UnixOf(year, 3, LastSunday(3, year), 1, 0) &&
               t < UnixOf(year, 10, LastSunday(10, year), 1, 0);
    case DstRule::Australia:
        // Summer time spans the new year here, so the test is an OR: before the April end or from
        // the October start.
        return t < UnixOf(year, 4, FirstSunday(4, year), 3, 0) - summer ||
               t >= UnixOf(year, 10, FirstSunday(10, year), 2, 0) - standard;
    case DstRule::NewZealand:
        return t < UnixOf(year, 4, FirstSunday(4, year), 3, 0) - summer ||
               t >= UnixOf(year, 9, LastSunday(9, year), 2, 0) - standard;
    case DstRule::Chile:
        return t < UnixOf(year, 4, FirstSunday(4, year), 3, 0) ||
               t >= UnixOf(year, 9, FirstSunday(9, year), 4, 0);
    }
    return false;
}

double Wrap360(double degrees)
{
    const double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the dividend's sign: -30 stays -30 and is shifted to 330, while 725 gives 5.
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

// The sun at Julian cycle n (days since 2000-01-01 12:00 UTC, shifted by the longitude): the
// Julian date of its transit and its declination.
void SolarTransit(double cycle, double& transit, double& declination)
{
    const double anomaly = Wrap360(357.5291 + 0.98560028 * cycle);
    const double m = anomaly * kDegree;
    const double centre =
        1.9148 * std::sin(m) + 0.0200 * std::sin(2 * m) + 0.0003 * std::sin(3 * m);
    const double longitude = Wrap360(anomaly + centre + 180.0 + 102.9372) * kDegree;
    transit = 2451545.0 + cycle + 0.0053 * std::sin(m) - 0.0069 * std::sin(2 * longitude);
    declination = std::asin(std::sin(longitude) * std::sin(23.4397 * kDegree));
}

// 2440587.5 is the Julian date of 1970-01-01 00:00 UTC.
double JulianDate(std::int64_t unixSeconds)
{
    return static_cast<double>(unixSeconds) / kDay + 2440587.5;
}

std::int64_t UnixOfJulian(double julian)
{
    return std::llround((julian - 2440587.5) * kDay);
}

} // namespace

int UtcOffsetAt(const City& city, std::int64_t unixSeconds)
{
    return city.utcOffset + (InSummerTime(city, unixSeconds) ? 60 : 0);
}

LocalTime ToLocal(const City& city, std::int64_t unixSeconds)
{
    const std::int64_t local = unixSeconds + UtcOffsetAt(city, unixSeconds) * 60LL;
    // Floor division keeps the time of day non-negative: local = -60 gives day -1 and 86340
    // seconds, so 23:59.
    const std::int64_t days = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    LocalTime time = DateOfDayNumber(days);
    const std::int64_t seconds = local - days * kDay;
    time.hour = static_cast<int>(seconds / 3600);
    time.minute = static_cast<int>(seconds % 3600 / 60);
    return time;
}

std::int64_t FromLocal(const City& city, int year, int month, int day, int hour, int minute)
{
    const std::int64_t local = UnixOf(year, month, day, hour, minute);
    // For example, a city at +60 under the European rule asking for 02:30 on the March change day:
    // guess is 01:30 UTC; before reads +60 and gives 01:30 UTC, after reads +120 and gives 00:30
    // UTC, where +60 is still in force, so the test below fails and before is returned.
    const std::int64_t guess = local - city.utcOffset * 60LL;
    const std::int64_t before = local - UtcOffsetAt(city, guess - 7200) * 60LL;
    const std::int64_t after = local - UtcOffsetAt(city, guess + 7200) * 60LL;
    // Both readings agree away from a clock change; at one, the earlier offset names the time.
    return UtcOffsetAt(city, after) * 60LL == local - after ? after : before;
}

std::int64_t DayNumber(const LocalTime& time)
{
    return DaysFromCivil(time.year, time.month, time.day);
}

LocalTime DateOfDayNumber(std::int64_t dayNumber)
{
    LocalTime time;
    CivilFromDays(dayNumber, time.year, time.month, time.day);
    // The double modulo keeps negative day numbers within 0 to 6: day -1 gives 3, a Wednesday.
    time.dayOfWeek = static_cast<int>(((dayNumber + 4) % 7 + 7) % 7); // 1970-01-01 was a Thursday
    return time;
}

SunDay SunTimesOn(const City& city, int year, int month, int day)
{
    const double cycle =
        static_cast<double>(DaysFromCivil(year, month, day) - 10957) - city.longitude / 360.0;
    double transit = 0;
    double declination = 0;
    SolarTransit(cycle, transit, declination);
    const double latitude = city.latitude * kDegree;
    // -0.833 degrees is the height of the sun's centre at sunrise and sunset, allowing for
    // refraction and the sun's radius.
    const double cosHour =
        (std::sin(-0.833 * kDegree) - std::sin(latitude) * std::sin(declination)) /
        (std::cos(latitude) * std::cos(declination));
    SunDay sun;
    // The sun never reaches that height, or never drops below it, on this day; sunrise and sunset
    // stay 0.
    if (cosHour < -1.0 || cosHour > 1.0) {
        sun.rises = false;
        return sun;
    }
    // The hour angle in degrees over 360 gives a fraction of a day: 90 degrees is 0.25, six hours
    // on either side of the transit.
    const double halfDay = std::acos(cosHour) / kDegree / 360.0;
    sun.sunrise = UnixOfJulian(transit - halfDay);
    sun.sunset = UnixOfJulian(transit + halfDay);
    return sun;
}

double SunElevation(const City& city, std::int64_t unixSeconds)
{
    const double julian = JulianDate(unixSeconds);
    // Rounding picks the transit cycle nearest the moment, so the transit is that day's solar noon
    // and the hour angle stays within half a day of it.
    const double cycle =
        std::round(julian - 2451545.0 + city.longitude / 360.0) - city.longitude / 360.0;
    double transit = 0;
    double declination = 0;
    SolarTransit(cycle, transit, declination);
    const double hourAngle = (julian - transit) * 360.0 * kDegree;
    const double latitude = city.latitude * kDegree;
    const double sine = std::sin(latitude) * std::sin(declination) +
                        std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
    return std::asin(sine) / kDegree;
}

} // namespace daybrook::weatherd
