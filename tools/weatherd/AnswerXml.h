// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace daybrook::weatherd {

// The texts of the service's XML answers, whatever source the weather comes from. Each source
// fills these blocks with finished texts (numbers already in the asked units, "N/A" where a value
// is missing) and the functions below write the elements Daybrook's feeds read.

inline constexpr const char* kNotAvailable = "N/A";
inline constexpr const char* kXmlType = "text/xml; charset=utf-8";
inline constexpr const char* kHtmlType = "text/html; charset=utf-8";

using QueryParams = std::multimap<std::string, std::string>;

struct ServiceAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

// What one weather request asks for.
struct WeatherAsk {
    bool metric = false;  // unit=m
    bool current = false; // cc
    int days = 0;         // dayf, 1 to 10
    int detailedDays = 0; // dayd, 1 to 10
    int hours = 0;        // hbhf, 1 to 48
    bool links = false;   // link
};

// A calendar date with its weekday (0 = Sunday).
struct AnswerDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int dayOfWeek = 0;
};

struct CurrentBlock {
    std::string lsup, tmp, flik, t, icon;
    std::string pressure, trend;
    std::string windSpeed, windGust, windDirection;
    std::string hmid, vis, uvIndex, uvText, dewp;
};

struct PartBlock {
    bool night = false;
    std::string icon, t, bt, windSpeed, windDirection, ppcp, hmid;

    // A part with nothing to say (today's day part once it is over, a part beyond the data).
    static PartBlock Missing(bool night);
};

struct DayBlock {
    AnswerDate date;
    std::string hi, low, sunr, suns;
    PartBlock day;
    PartBlock night; // with its night flag set
};

struct DetailBlock {
    AnswerDate date;
    std::string day; // narrative of the day part, "N/A" once it is over
    std::string night;
};

struct HourBlock {
    int clockHour = 0;
    std::string tmp, flik, dewp, t, icon, windSpeed, windDirection, ppcp, hmid;
};

// "<name>text</name>"
std::string Element(const char* name, const std::string& text);
// The head with the unit texts of metric or US units.
std::string HeadXml(bool metric);
std::string LocXml(const std::string& id, const std::string& name, const std::string& sunrise,
                   const std::string& sunset);
std::string CurrentXml(const CurrentBlock& current);
std::string DailyXml(const std::string& lsup, const std::vector<DayBlock>& days);
std::string DetailedXml(const std::string& lsup, const std::vector<DetailBlock>& days);
std::string HourlyXml(const std::string& lsup, const std::vector<HourBlock>& hours);
// (text, address) pairs at positions 1, 2, ...
std::string LinksXml(const std::vector<std::pair<std::string, std::string>>& links);
std::string AlertXml(const std::string& title, const std::string& link);
// "<?xml ...?>" followed by the body.
std::string XmlDocumentText(const std::string& body);
// The service's error answer.
std::string ErrorXml(std::string_view message);

// Keeps only the characters a text may carry into XML and HTML unescaped: the feeds' parser
// decodes no entities, so "<", ">", "&" and quotes are dropped, as are control characters.
std::string SafeText(std::string_view text);

// "1:35 PM"
std::string ClockText(int hour, int minute);
// "12/12/26 1:35 PM Local Time"
std::string UpdateText(int year, int month, int day, int hour, int minute);
// "Dec 12"
std::string DateText(int month, int day);
const char* WeekdayName(int dayOfWeek);
// "N", "NNE", ... for a direction in degrees.
const char* CompassText(int degrees);
// "Low", "Moderate", "High", "Very High", "Extreme".
const char* UvText(int index);
// "rising", "falling" or "steady" for the change of pressure over the last hours, in hPa.
const char* PressureTrendText(double change);

// The narrative of one forecast part: "Mostly cloudy. High 41F. Winds SSW at 10 to 15 mph.
// Chance of snow 70%." speed is in the answer's unit; the winds sentence is left out when the
// speed is unknown (negative), the chance sentence below 30%.
struct NarrativeInput {
    std::string condition; // as the part's "t"
    bool night = false;
    std::string temperature; // the part's high (day) or low (night), as a number text
    bool metric = false;
    long speed = -1;
    std::string direction;
    int precipitationChance = 0;
    const char* precipitationWord = "rain"; // "rain", "snow", "thunderstorms", "precipitation"
};
std::string Narrative(const NarrativeInput& input);

} // namespace daybrook::weatherd
