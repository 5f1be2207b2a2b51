// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/HourlyForecast.h"

#include "platform/Text.h"
#include "weather/AnswerDates.h"
#include "weather/DailyForecast.h"

namespace daybrook {

struct HourlyForecast::Hour {
    const Data* data = nullptr;
    int number = 0;
    std::string step; // "hour//h=<number>"

    std::string Value(std::string_view leaf) const
    {
        if (number == 0)
            return {};
        return data->document.Query({"weather", "hbhf", step, leaf});
    }
    std::string Value(std::string_view branch, std::string_view leaf) const
    {
        if (number == 0)
            return {};
        return data->document.Query({"weather", "hbhf", step, branch, leaf});
    }
};

namespace {
// More hours than any answer holds (an answer lists a day or two).
constexpr int kMostHours = 400;

// A clock hour 0..23 written as digits; -1 for anything else.
int ClockHour(const std::string& text)
{
    const std::string trimmed(TrimWhiteSpace(text));
    if (trimmed.empty() || trimmed.size() > 2 ||
        trimmed.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int hour = AtoI(trimmed);
    return hour <= 23 ? hour : -1;
}

// The local time of the answer's first hour: lsup's date at the clock hour of hour 1, a day
// later when that hour is before lsup's own (the first hour lies after midnight).
bool FirstHour(const XmlDocument& doc, CalDateTime& first)
{
    int blanks = 0;
    const std::string lsup = BlankOut(doc.Query({"weather", "hbhf", "lsup"}), "/:", blanks);
    int values[5] = {};
    std::string word;
    if (blanks < 6 || !ScanIntegers(lsup, values, 5, &word))
        return false;
    const int month = values[0];
    const int day = values[1];
    const int year = values[2] < 2000 ? values[2] + 2000 : values[2];
    int hour = values[3];
    word = ToLowerAscii(word);
    const bool morning = word.find('a') != std::string::npos;
    if (hour == 12 && morning)
        hour = 0;
    else if (hour != 12 && !morning)
        hour += 12;
    const int firstClock = ClockHour(doc.Attribute({"weather", "hbhf", "hour//h=1"}, "c"));
    if (!IsPlausibleDate(year, month, day) || hour < 0 || hour > 23 || firstClock < 0)
        return false;
    first = CalDateTime(year, month, day, firstClock, 0);
    if (firstClock < hour)
        first.NextDay();
    return true;
}
} // namespace

HourlyForecast::HourlyForecast(const std::string& cacheFolder)
    : WeatherFeed("Hourly", "weather", cacheFolder)
{
}

std::string HourlyForecast::Address(const WeatherRequest& request)
{
    return request.Address("/weather/local/%s?hbhf=48&prod=xoap&par=%s&key=%s", true);
}

bool HourlyForecast::Fetch(const WeatherRequest& request, std::stop_token stop)
{
    return Download(Address(request), nullptr, stop);
}

HourlyForecast::Hour HourlyForecast::Reading::Resolve(const CalDateTime& time) const
{
    Hour hour;
    hour.data = m_data.get();
    CalDateTime local;
    if (!FirstHour(hour.data->document, local))
        return hour;
    // The hours follow each other in real time, so across a change of the clocks the list
    // leaves out the hour that does not exist or repeats the one that happens twice: each
    // hour's local time comes from its own clock hour, not from counting hours since the first.
    int previousClock = local.hour;
    for (int number = 1; number <= kMostHours; ++number) {
        const std::string step = "hour//h=" + std::to_string(number);
        const int clock = ClockHour(hour.data->document.Attribute({"weather", "hbhf", step}, "c"));
        if (clock < 0)
            break;
        if (clock < previousClock)
            local.NextDay();
        previousClock = clock;
        if (local.Date() == time.Date() && clock == time.hour) {
            hour.number = number;
            hour.step = step;
            return hour;
        }
    }
    return hour;
}

int HourlyForecast::Reading::HourNumber(const CalDateTime& time) const
{
    return Resolve(time).number;
}

std::string HourlyForecast::Reading::HourLabel(const CalDateTime& time) const
{
    const Hour hour = Resolve(time);
    if (hour.number == 0)
        return {};
    const int clock = ClockHour(hour.data->document.Attribute({"weather", "hbhf", hour.step}, "c"));
    if (clock < 0)
        return {};
    const int shown = clock % 12 == 0 ? 12 : clock % 12;
    return Format("%d %s", shown, clock < 12 ? "AM" : "PM");
}

std::string HourlyForecast::Reading::Condition(const CalDateTime& time) const
{
    return Resolve(time).Value("t");
}

std::string HourlyForecast::Reading::Icon(const CalDateTime& time) const
{
    return Resolve(time).Value("icon");
}

std::string HourlyForecast::Reading::Degrees(const CalDateTime& time, std::string_view leaf) const
{
    const Hour hour = Resolve(time);
    const std::string value = hour.Value(leaf);
    if (value.empty() || !IsNumericText(value))
        return value;
    return value + kDegreeSign + " " + hour.data->document.Query({"weather", "head", "ut"});
}

std::string HourlyForecast::Reading::Temperature(const CalDateTime& time) const
{
    return Degrees(time, "tmp");
}

std::string HourlyForecast::Reading::FeelsLike(const CalDateTime& time) const
{
    return Degrees(time, "flik");
}

std::string HourlyForecast::Reading::DewPoint(const CalDateTime& time) const
{
    return Degrees(time, "dewp");
}

std::string HourlyForecast::Reading::Precipitation(const CalDateTime& time) const
{
    return PercentText(Resolve(time).Value("ppcp"));
}

std::string HourlyForecast::Reading::Humidity(const CalDateTime& time) const
{
    return PercentText(Resolve(time).Value("hmid"));
}

std::string HourlyForecast::Reading::Wind(const CalDateTime& time, bool html) const
{
    const Hour hour = Resolve(time);
    if (hour.number == 0)
        return {};
    return WindText(hour.Value("wind", "t"), hour.Value("wind", "s"),
                    hour.data->document.Query({"weather", "head", "us"}), html);
}

} // namespace daybrook
