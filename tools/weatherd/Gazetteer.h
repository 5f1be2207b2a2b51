// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace daybrook::weatherd {

// How a place moves its clocks for summer time.
enum class DstRule {
    None,
    NorthAmerica, // second Sunday of March to first Sunday of November, 2:00 local
    Europe,       // last Sunday of March to last Sunday of October, 1:00 UTC
    Australia,    // first Sunday of October to first Sunday of April
    NewZealand,   // last Sunday of September to first Sunday of April
    Chile,        // first Sunday of September to first Sunday of April
};

// One place the service knows, with the few climate figures its weather is made from.
struct City {
    const char* id;      // location id: country code and four digits
    const char* name;    // city name
    const char* region;  // state or province abbreviation, or the country for most places
    const char* country; // country name
    const char* postal;  // a postal code of the centre, searched like a name
    double latitude;     // degrees, north positive
    double longitude;    // degrees, east positive
    int utcOffset;       // standard time, minutes east of UTC
    DstRule dst;
    double januaryHigh; // normal daily high in January, degrees Celsius
    double julyHigh;    // normal daily high in July, degrees Celsius
    double dailyRange;  // normal difference between high and low, degrees Celsius
    double wetness;     // share of days with rain or snow, 0 to 1

    // "Name, Region": the text the search lists and the answers name the place by.
    std::string DisplayName() const;
};

const std::vector<City>& Cities();

// The city with this location id (exact, case-insensitive), or nullptr.
const City* FindCity(std::string_view id);

// Every city whose name, region or country contains the search text, whose postal code starts
// with it (or whose code the text starts with, "10001-1234"), or whose id it is; case ignored.
std::vector<const City*> SearchCities(std::string_view text);

} // namespace daybrook::weatherd
