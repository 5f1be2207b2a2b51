// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class CurrentConditions;

// The current-conditions texts the main window and its navigation panel show, read from the
// weather data in one go, in plain-text form (see WeatherPlainText); the alert link is an http(s)
// address or empty. Every text is empty when there is no data.
struct ConditionsTexts {
    std::string icon;        // icon number, names Images/Icons64/<icon>.gif
    std::string condition;   // "Partly Cloudy"
    std::string temperature; // with feels-like: "72° (68°) F"
    std::string humidity;    // "55%"
    std::string uv;          // "3 (Moderate)"
    std::string visibility;  // "10.0 mi"
    std::string wind;        // "WNW 10mph"
    std::string alertTitle;
    std::string alertLink;
    std::string locationName;
    std::string lastUpdate;
    int ageMinutes = -1; // age of the data, -1 when there is none
};

// Every text from one reading of the feed: the worker may swap a new answer in at any time,
// and the texts of one refresh must all belong to the same answer.
ConditionsTexts ReadConditionsTexts(const CurrentConditions& current);

// The text of a navigation detail line for its keyword ("Humidity", "UV", "Visibility",
// "Wind", compared without regard to case); any other keyword gives an empty line.
std::string NavLineText(const std::string& keyword, const ConditionsTexts& conditions);

} // namespace daybrook
