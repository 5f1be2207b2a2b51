// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/DailyForecast.h"

#include "calendar/CalDate.h"
#include "platform/Text.h"
#include "weather/AnswerDates.h"
#include "weather/WeatherText.h"

namespace daybrook {

// Where one day sits in an answer. It does not own the data: data is the raw pointer taken from
// the Reading's snapshot, so a Day must not outlive the Reading whose Resolve made it.
struct DailyForecast::Day {
    const Data* data = nullptr;
    // -1 means Resolve could not map the offset. In that case dayStep and partStep stay empty,
    // which is why every accessor below checks Valid() before querying.
    int index = -1;
    std::string dayStep;  // "day//d=<index>"
    std::string partStep; // "part//p=d" or "part//p=n"

    bool Valid() const { return index >= 0; }
    // Part reads a leaf inside the day or night part that Resolve chose. Value reads a leaf
    // directly under the day element, such as hi, low, sunr and suns, so it ignores the part.
    std::string Part(std::string_view leaf) const
    {
        return data->document.Query({"weather", "dayf", dayStep, partStep, leaf});
    }
    std::string Part(std::string_view branch, std::string_view leaf) const
    {
        return data->document.Query({"weather", "dayf", dayStep, partStep, branch, leaf});
    }
    std::string Value(std::string_view leaf) const
    {
        return data->document.Query({"weather", "dayf", dayStep, leaf});
    }
};

namespace {
// The date of the answer's day 0, from lsup's date and day 0's "dt" (month name and day).
bool DayZeroDate(const XmlDocument& doc, CalDate& date)
{
    // lsup must give at least two "/" separators and three integers, read as month, day and year.
    // For example, "10/5/26" yields 10, 5, 26, and the two-digit year becomes 2026.
    int blanks = 0;
    const std::string lsup = BlankOut(doc.Query({"weather", "dayf", "lsup"}), "/", blanks);
    int values[3] = {};
    if (blanks < 2 || !ScanIntegers(lsup, values, 3))
        return false;
    int month = values[0];
    int day = values[1];
    int year = values[2] < 2000 ? values[2] + 2000 : values[2];
    // This is taken from lsup before month and day are replaced by day 0's "dt", because the New
    // Year check below needs lsup's own date.
    const bool lsupNewYear = month == 1 && day == 1;
    const std::string dt = doc.Attribute({"weather", "dayf", "day//d=0"}, "dt");
    int dtMonth = 0;
    int dtDay = 0;
    // Only month and day come from dt; the year stays lsup's. For example, lsup "1/1/26" with dt
    // "Dec 31" gives 31 December 2025. If dt does not parse, lsup's own date stands.
    if (ParseMonthDay(dt, dtMonth, dtDay)) {
        month = dtMonth;
        day = dtDay;
        // Fetched just after midnight on New Year's Day, day 0 may still be 31 December.
        if (lsupNewYear && month == 12 && day == 31)
            --year;
    }
    // This rejects a combination such as month 13 before any CalDate is built from it.
    if (!IsPlausibleDate(year, month, day))
        return false;
    date = CalDate(year, month, day);
    return true;
}

std::string DayStep(int index)
{
    // Builds the query step for one day, for example index 3 gives "day//d=3".
    return "day//d=" + std::to_string(index);
}

bool IsNotAvailable(const std::string& text)
{
    // The comparison ignores case, so "N/A" counts as well.
    return EqualsIgnoreCase(text, "n/a");
}
} // namespace

std::string WindText(const std::string& direction, const std::string& speed,
                     const std::string& speedUnit, bool html)
{
    // With no usable direction or no speed, only the direction is returned. In html mode it is
    // escaped.
    if (IsNotAvailable(direction) || speed.empty())
        return html ? WeatherHtmlText(direction) : direction;
    std::string text = speed;
    // The unit is appended only to a numeric speed; any other speed text is shown as sent. For
    // example, "N", "10" and "mph" give "N 10mph".
    if (IsNumericText(speed))
        text += speedUnit;
    if (html)
        return WeatherHtmlText(direction) + "<br>" + WeatherHtmlText(text);
    return direction + " " + text;
}

std::string PercentText(const std::string& value)
{
    // For example, "20" gives "20%", while an empty or non-numeric value comes back unchanged.
    return !value.empty() && IsNumericText(value) ? value + "%" : value;
}

DailyForecast::DailyForecast(const std::string& cacheFolder)
    : WeatherFeed("Forecast", "weather", cacheFolder)
{
}

std::string DailyForecast::Address(const WeatherRequest& request)
{
    return request.Address("/weather/local/%s?dayf=10&prod=xoap&par=%s&key=%s", true);
}

bool DailyForecast::Fetch(const WeatherRequest& request, std::stop_token stop)
{
    return Download(Address(request), nullptr, stop);
}

DailyForecast::Day DailyForecast::Reading::Resolve(int offset) const
{
    Day day;
    day.data = m_data.get();
    CalDate dayZero;
    if (!DayZeroDate(day.data->document, dayZero))
        return day;
    // The index is the offset plus the days from day 0 to today. If the answer was downloaded
    // yesterday, offset 0 gives index 1. It is computed in long long so the sum cannot overflow
    // int, and the 100000 cap keeps the cast below in range.
    const long long index = static_cast<long long>(offset) + CalDate::Today().DaysBetween(dayZero);
    if (index < 0 || index > 100000)
        return day;
    day.index = static_cast<int>(index);
    day.dayStep = DayStep(day.index);
    // The service marks the day part "n/a" once the day is over; the night part then holds.
    const std::string dayPart =
        day.data->document.Query({"weather", "dayf", day.dayStep, "part//p=d", "t"});
    // Once the day part reads "n/a", every Part call for this day reads the night part instead,
    // including icon, condition, precipitation, humidity and wind.
    day.partStep = IsNotAvailable(dayPart) ? "part//p=n" : "part//p=d";
    return day;
}

int DailyForecast::Reading::DayIndex(int offset) const
{
    return Resolve(offset).index;
}

bool DailyForecast::Reading::Has(int offset) const
{
    const Day day = Resolve(offset);
    // Resolve only computes an index. It never checks that the answer holds that many days, so Has
    // also needs the day element to exist.
    return day.Valid() && day.data->document.Exists({"weather", "dayf", day.dayStep});
}

std::string DailyForecast::Reading::DayLabel(int offset, bool html) const
{
    const Day day = Resolve(offset);
    if (!day.Valid())
        return {};
    // This returns null when the index lies beyond the days in the answer, for example when an old
    // answer is read many days later.
    const XmlNode* node = day.data->document.Find({"weather", "dayf", day.dayStep});
    if (!node)
        return {};
    if (html)
        return WeatherHtmlText(node->Attribute("t")) + "<br>" +
               WeatherHtmlText(node->Attribute("dt"));
    return node->Attribute("t") + " " + node->Attribute("dt");
}

std::string DailyForecast::Reading::Icon(int offset) const
{
    const Day day = Resolve(offset);
    if (!day.Valid())
        return {};
    std::string icon = day.Part("icon");
    std::erase(icon, '/');
    return icon;
}

std::string DailyForecast::Reading::Condition(int offset, bool brief) const
{
    const Day day = Resolve(offset);
    // Brief selects the "bt" leaf instead of "t".
    return day.Valid() ? day.Part(brief ? "bt" : "t") : std::string();
}

std::string DailyForecast::Reading::HighLow(int offset, bool html) const
{
    const Day day = Resolve(offset);
    if (!day.Valid())
        return {};
    std::string high = day.Value("hi");
    std::string low = day.Value("low");
    for (std::string* value : {&high, &low}) {
        // An "n/a" value becomes "-", so the text form still has both sides of the slash, for
        // example "-/60° F". ForecastChartData::Days splits on that slash.
        if (IsNotAvailable(*value))
            *value = "-";
    }
    const auto missing = [](const std::string& value) { return value.empty() || value == "-"; };
    // An empty string comes back only when both values are missing; a single missing value still
    // shows as "-".
    if (missing(high) && missing(low))
        return {};
    const std::string unit = day.data->document.Query({"weather", "head", "ut"});
    if (!html)
        return high + "/" + low + kDegreeSign + " " + unit;
    for (std::string* value : {&high, &low}) {
        // In html mode, the unit goes only on numeric values, so a "-" stays bare, for example
        // "75° F<br>-".
        if (!value->empty() && IsNumericText(*value))
            *value += std::string(kDegreeSign) + " " + unit;
    }
    return WeatherHtmlText(high) + "<br>" + WeatherHtmlText(low);
}

std::string DailyForecast::Reading::Precipitation(int offset) const
{
    const Day day = Resolve(offset);
    return day.Valid() ? PercentText(day.Part("ppcp")) : std::string();
}

std::string DailyForecast::Reading::Humidity(int offset) const
{
    const Day day = Resolve(offset);
    return day.Valid() ? PercentText(day.Part("hmid")) : std::string();
}

std::string DailyForecast::Reading::Wind(int offset, bool html) const
{
    const Day day = Resolve(offset);
    if (!day.Valid())
        return {};
    // The speed unit comes from the answer's head, so every day shares one unit.
    return WindText(day.Part("wind", "t"), day.Part("wind", "s"),
                    day.data->document.Query({"weather", "head", "us"}), html);
}

std::string DailyForecast::Reading::SunTimes(int offset) const
{
    const Day day = Resolve(offset);
    // Without the existence check, a day beyond the answer would still produce the " / "
    // separator.
    if (!day.Valid() || !day.data->document.Exists({"weather", "dayf", day.dayStep}))
        return {};
    return day.Value("sunr") + " / " + day.Value("suns");
}

} // namespace daybrook
