// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/ForecastChartData.h"

#include "base/TextTranslator.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace daybrook {

namespace {

// These are the night bounds, in minutes after midnight (6 AM is 360, 6 PM is 1080). They are used
// when the daily answer gives no usable sunrise and sunset.
constexpr int kDefaultSunrise = 6 * 60;
constexpr int kDefaultSunset = 18 * 60;

// A decimal is shown only when the value is not within 0.05 of a whole number: 12.02 gives "12"
// and 12.3 gives "12.3".
std::string NumberText(double value)
{
    return std::abs(value - std::round(value)) < 0.05 ? Format("%.0f", value)
                                                      : Format("%.1f", value);
}

} // namespace

std::optional<std::uint32_t> ForecastChartData::StyleColour(std::string_view css,
                                                            std::string_view selector,
                                                            std::string_view property)
{
    // The rule whose selector list names selector exactly: ".cBody {" or "td.x, .cBody {".
    std::size_t at = 0;
    // Each occurrence of the selector is tried in turn. Because at moves past each one, a later
    // rule is still found when an earlier match is rejected or lacks the property.
    while ((at = css.find(selector, at)) != std::string_view::npos) {
        const std::size_t end = at + selector.size();
        // The match must begin a selector, at the start of the text or after whitespace, a comma
        // or "}". Thus ".cBody" is not matched inside "td.cBody".
        const bool startsWord =
            at == 0 || std::string_view(" \t\r\n,}").find(css[at - 1]) != std::string_view::npos;
        const std::size_t open = css.find('{', end);
        at = end;
        if (!startsWord || open == std::string_view::npos)
            continue;
        // The text up to "{" must be empty or start a new list entry. ".cBody, td {" is accepted,
        // while ".cBodyX {" and ".cBody p {" are rejected.
        const std::string_view between = TrimWhiteSpace(css.substr(end, open - end));
        if (!between.empty() && between.front() != ',')
            continue;
        const std::size_t close = css.find('}', open);
        // A rule with no closing brace runs to the end of css.
        const std::string_view rule = css.substr(
            open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
        // Declarations "name: value;" in order; the last one wins, as in a browser.
        std::optional<std::uint32_t> found;
        std::size_t from = 0;
        while (from < rule.size()) {
            std::size_t semi = rule.find(';', from);
            if (semi == std::string_view::npos)
                semi = rule.size();
            const std::string_view declaration = rule.substr(from, semi - from);
            from = semi + 1;
            const std::size_t colon = declaration.find(':');
            // The name is lowercased and must equal property exactly, so property must be given in
            // lowercase. "color" does not match "background-color".
            if (colon == std::string_view::npos ||
                ToLowerAscii(TrimWhiteSpace(declaration.substr(0, colon))) != property)
                continue;
            std::string value(TrimWhiteSpace(declaration.substr(colon + 1)));
            // A three-digit colour is doubled out, so "#f80" becomes "#ff8800".
            if (value.size() == 4 && value[0] == '#')
                value = std::string("#") + value[1] + value[1] + value[2] + value[2] + value[3] +
                        value[3];
            // Colour names, rgb() forms and other lengths are skipped rather than treated as
            // errors.
            if (value.size() != 7 || value[0] != '#' ||
                value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
                continue;
            const std::uint32_t rgb =
                static_cast<std::uint32_t>(std::strtoul(value.c_str() + 1, nullptr, 16));
            // Red and blue are swapped: "#ff8800" reads as 0xFF8800 and is returned as 0x0088FF.
            found = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        }
        // A rule with no usable value for the property lets the search continue to the next rule
        // with this selector.
        if (found)
            return found;
    }
    return std::nullopt;
}

std::optional<double> ForecastChartData::LeadingNumber(const std::string& text)
{
    const std::string_view trimmed = TrimWhiteSpace(text);
    if (trimmed.empty())
        return std::nullopt;
    // strtod needs a terminated string, which a string_view does not guarantee. It reads "12° C"
    // as 12, "-3" as -3 and "20%" as 20.
    const std::string owned(trimmed);
    char* end = nullptr;
    const double value = std::strtod(owned.c_str(), &end);
    // No digits, such as the "-" that HighLow writes, gives nothing. Infinities and values beyond
    // a million are rejected too.
    if (end == owned.c_str() || !std::isfinite(value) || std::abs(value) > 1e6)
        return std::nullopt;
    return value;
}

std::optional<int> ForecastChartData::ClockMinutes(const std::string& text)
{
    int hour = 0;
    int minute = 0;
    char meridiem[3] = {};
    // All three fields must be read. "%2s" takes at most two characters, which fit in the
    // three-byte buffer.
    if (std::sscanf(text.c_str(), "%d:%d %2s", &hour, &minute, meridiem) != 3 || hour < 1 ||
        hour > 12 || minute < 0 || minute > 59)
        return std::nullopt;
    const std::string word = ToLowerAscii(meridiem);
    if (word != "am" && word != "pm")
        return std::nullopt;
    // 12 AM gives 0, 12 PM gives 720 and 7:12 PM gives 1152.
    return (hour % 12 + (word == "pm" ? 12 : 0)) * 60 + minute;
}

std::string ForecastChartData::TemperatureUnit(const WeatherFeed::Reading& reading)
{
    const std::string unit = reading.Document().Query({"weather", "head", "ut"});
    // "F" gives "° F"; an empty unit leaves the bare degree sign.
    return unit.empty() ? "°" : "° " + unit;
}

std::vector<ChartHour> ForecastChartData::Hours(const HourlyForecast::Reading& hourly,
                                                const DailyForecast::Reading& daily,
                                                const CalDateTime& now)
{
    std::vector<ChartHour> hours;
    if (!hourly.HasData())
        return hours;
    // The answer's hours start with the first whole hour after the download; look a day ahead
    // for it, then take whatever follows.
    CalDateTime t(now.year, now.month, now.day, now.hour, 0);
    int missed = 0;
    // At most 72 hours are examined, so when the answer starts more than a day after now, the
    // result is empty.
    for (int step = 0; step < kHours + 24 && static_cast<int>(hours.size()) < kHours;
         ++step, t.AddHour()) {
        const int number = hourly.HourNumber(t);
        // Misses before the first found hour are not counted. After that, one missing hour is
        // stepped over, and a second consecutive miss ends the list.
        if (number <= 0) {
            // The hour the clocks skip is not in the answer; past it, the answer has ended.
            if (!hours.empty() && ++missed > 1)
                break;
            continue;
        }
        missed = 0;
        ChartHour hour;
        hour.time = t;
        hour.label = hourly.HourLabel(t);
        hour.temperature = LeadingNumber(hourly.Temperature(t));
        if (const std::optional<double> chance = LeadingNumber(hourly.Precipitation(t)))
            hour.precipitation = std::clamp(static_cast<int>(std::lround(*chance)), 0, 100);
        // Sunrise and sunset of that day, when the daily answer has the day.
        const int offset = t.Date().DaysBetween(now.Date());
        int sunrise = kDefaultSunrise;
        int sunset = kDefaultSunset;
        const std::string sun = daily.HasData() ? daily.SunTimes(offset) : std::string();
        // "7:12 AM / 6:31 PM" is split at " / ". Both times must parse, with sunrise before
        // sunset, or the defaults stay.
        if (const std::size_t slash = sun.find(" / "); slash != std::string::npos) {
            const std::optional<int> rise = ClockMinutes(sun.substr(0, slash));
            const std::optional<int> set = ClockMinutes(sun.substr(slash + 3));
            if (rise && set && *rise < *set) {
                sunrise = *rise;
                sunset = *set;
            }
        }
        // An hour is night when its middle is.
        const int middle = t.hour * 60 + 30;
        // With sunset at 6:31 PM (1111), the 6 PM hour's middle (1110) is day and the 7 PM hour's
        // (1170) is night.
        hour.night = middle < sunrise || middle >= sunset;
        hours.push_back(std::move(hour));
    }
    return hours;
}

std::vector<ChartDay> ForecastChartData::Days(const DailyForecast::Reading& daily)
{
    std::vector<ChartDay> days;
    if (!daily.HasData())
        return days;
    for (int offset = 0; offset < kDays; ++offset) {
        // Offsets missing from the answer are skipped, so the list can be shorter than kDays. The
        // label, not the position, carries each day's date.
        if (!daily.Has(offset))
            continue;
        ChartDay day;
        day.label = daily.DayLabel(offset, false);
        day.icon = daily.Icon(offset);
        day.condition = daily.Condition(offset, true);
        // "75/60° F", "-/60° F" after the day's high has passed
        const std::string highLow = daily.HighLow(offset, false);
        // "75/60° F" splits into "75" and "60° F", giving 75 and 60. A "-" side stays empty.
        const std::size_t slash = highLow.find('/');
        if (slash != std::string::npos) {
            day.high = LeadingNumber(highLow.substr(0, slash));
            day.low = LeadingNumber(highLow.substr(slash + 1));
        }
        days.push_back(std::move(day));
    }
    return days;
}

std::string ForecastChartData::HoursText(const std::vector<ChartHour>& hours,
                                         const std::string& unit)
{
    std::string text;
    for (const ChartHour& hour : hours) {
        // Entries are joined with "; ".
        if (!text.empty())
            text += "; ";
        text += hour.label + ":";
        if (hour.temperature)
            text += " " + NumberText(*hour.temperature) + unit;
        // A precipitation of 0 is still spoken whenever it was read, even though the chart draws
        // no bar for it.
        if (hour.precipitation)
            text += Filled(Translate("ForecastChart", ", %1% precipitation"),
                           {std::to_string(*hour.precipitation)});
        if (hour.night)
            text += Translate("ForecastChart", ", night");
    }
    return text;
}

std::string ForecastChartData::DaysText(const std::vector<ChartDay>& days, const std::string& unit)
{
    std::string text;
    for (const ChartDay& day : days) {
        if (!text.empty())
            text += "; ";
        text += day.label + ":";
        if (day.high)
            text += Filled(Translate("ForecastChart", " high %1"), {NumberText(*day.high) + unit});
        // The comma comes only after a high, so a day without one reads "Friday Oct 5: low 60° F".
        if (day.low)
            text += std::string(day.high ? "," : "") +
                    Filled(Translate("ForecastChart", " low %1"), {NumberText(*day.low) + unit});
        if (!day.condition.empty())
            text += ", " + day.condition;
    }
    return text;
}

} // namespace daybrook
