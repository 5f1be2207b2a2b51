// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/CurrentConditions.h"

#include "base/TextReplace.h"
#include "platform/Text.h"
#include "weather/WeatherText.h"

namespace daybrook {

CurrentConditions::CurrentConditions(const std::string& cacheFolder)
    : WeatherFeed("Current", "weather", cacheFolder)
{
}

std::string CurrentConditions::Address(const WeatherRequest& request)
{
    return request.Address("/weather/local/%s?cc=*&par=%s&key=%s", true);
}

bool CurrentConditions::Fetch(const WeatherRequest& request, std::stop_token stop)
{
    return Download(Address(request), nullptr, stop);
}

std::string CurrentConditions::Reading::Degrees(std::string_view leaf) const
{
    // For leaf "dewp" with value 50 and unit F, this gives "50° F". An empty value gives an empty
    // text with no unit at all.
    const std::string value = m_data->document.Query({"weather", "cc", leaf});
    if (value.empty())
        return {};
    return value + kDegreeSign + " " + m_data->document.Query({"weather", "head", "ut"});
}

// With tmp 72, flik 68 and unit F, this gives "72° (68°) F". With tmp missing but flik present and
// withFeelsLike set, it gives "(68°) F". With neither value, the unit is left off and the text is
// empty.
std::string CurrentConditions::Reading::Temperature(bool withFeelsLike) const
{
    const XmlDocument& doc = m_data->document;
    std::string text;
    const std::string temperature = doc.Query({"weather", "cc", "tmp"});
    if (!temperature.empty())
        text = temperature + kDegreeSign + " ";
    const std::string feelsLike = doc.Query({"weather", "cc", "flik"});
    if (withFeelsLike && !feelsLike.empty())
        text += "(" + feelsLike + kDegreeSign + ") ";
    if (!text.empty())
        text += doc.Query({"weather", "head", "ut"});
    return text;
}

std::string CurrentConditions::Reading::FeelsLike() const
{
    return Degrees("flik");
}

std::string CurrentConditions::Reading::DewPoint() const
{
    return Degrees("dewp");
}

std::string CurrentConditions::Reading::Condition() const
{
    return Value({"weather", "cc", "t"});
}

std::string CurrentConditions::Reading::Icon() const
{
    return Value({"weather", "cc", "icon"});
}

std::string CurrentConditions::Reading::Humidity() const
{
    const std::string value = Value({"weather", "cc", "hmid"});
    // An empty humidity stays empty rather than becoming a bare "%".
    return value.empty() ? value : value + "%";
}

std::string CurrentConditions::Reading::Uv() const
{
    const std::string index = Value({"weather", "cc", "uv", "i"});
    if (index.empty())
        return {};
    // Index 3 and text Moderate give "3 (Moderate)". The index alone decides whether anything is
    // shown.
    return index + " (" + Value({"weather", "cc", "uv", "t"}) + ")";
}

std::string CurrentConditions::Reading::Visibility() const
{
    const std::string value = Value({"weather", "cc", "vis"});
    // A value that is not a number is shown as it is, without the distance unit.
    if (value.empty() || !IsNumericText(value))
        return value;
    return value + " " + Value({"weather", "head", "ud"});
}

std::string CurrentConditions::Reading::Wind() const
{
    std::string text = Value({"weather", "cc", "wind", "t"});
    const std::string speed = Value({"weather", "cc", "wind", "s"});
    // The direction is always kept. The speed and its unit follow only when the speed is numeric:
    // "WNW", 10 and "mph" give "WNW 10mph". An empty direction leaves a leading blank, as in "
    // 10mph".
    if (!speed.empty() && IsNumericText(speed))
        text += " " + speed + Value({"weather", "head", "us"});
    return text;
}

std::string CurrentConditions::Reading::WindGust() const
{
    const std::string gust = Value({"weather", "cc", "wind", "gust"});
    // A gust of "n/a", in any case, counts as no gust.
    if (gust.empty() || EqualsIgnoreCase(gust, "n/a"))
        return {};
    return gust + Value({"weather", "head", "us"});
}

std::string CurrentConditions::Reading::Pressure() const
{
    const std::string reading = Value({"weather", "cc", "bar", "r"});
    if (reading.empty())
        return {};
    // Reading 30.1, unit "in" and description rising give "30.1in (rising)".
    return reading + Value({"weather", "head", "ur"}) + " (" +
           Value({"weather", "cc", "bar", "d"}) + ")";
}

std::string CurrentConditions::Reading::LastUpdate() const
{
    return Value({"weather", "cc", "lsup"});
}

std::string CurrentConditions::Reading::LocationName() const
{
    return Value({"weather", "loc", "dnam"});
}

std::string CurrentConditions::Reading::Sunrise() const
{
    return Value({"weather", "loc", "sunr"});
}

std::string CurrentConditions::Reading::Sunset() const
{
    return Value({"weather", "loc", "suns"});
}

std::string CurrentConditions::Reading::AlertTitle() const
{
    return Value({"weather", "swa", "a", "t"});
}

std::string CurrentConditions::Reading::AlertLink() const
{
    return WeatherWebAddress(Value({"weather", "swa", "a", "l"}));
}

std::string CurrentConditions::Reading::Expand(const std::string& format) const
{
    // With no data, even the literal parts of the format are dropped: "Temp: %T" gives "", not
    // "Temp: ".
    if (!HasData())
        return {};
    const XmlDocument& doc = m_data->document;
    struct Code {
        const char* code;
        std::string_view path[4];
        std::size_t steps;
    };
    // Longer codes sharing a prefix come before shorter ones.
    static const Code kCodes[] = {
        {"%T", {"weather", "cc", "tmp"}, 3},        {"%F", {"weather", "cc", "flik"}, 3},
        {"%C", {"weather", "cc", "t"}, 3},          {"%H", {"weather", "cc", "hmid"}, 3},
        {"%B", {"weather", "cc", "bar", "r"}, 4},   {"%b", {"weather", "cc", "bar", "d"}, 4},
        {"%V", {"weather", "cc", "vis"}, 3},        {"%U", {"weather", "cc", "uv", "i"}, 4},
        {"%u", {"weather", "cc", "uv", "t"}, 4},    {"%D", {"weather", "cc", "dewp"}, 3},
        {"%Wd", {"weather", "cc", "wind", "t"}, 4}, {"%Ws", {"weather", "cc", "wind", "s"}, 4},
        {"%Sr", {"weather", "loc", "sunr"}, 3},     {"%Ss", {"weather", "loc", "suns"}, 3},
        {"%L", {"weather", "loc", "dnam"}, 3},      {"%t", {"weather", "head", "ut"}, 3},
        {"%d", {"weather", "head", "ud"}, 3},       {"%s", {"weather", "head", "us"}, 3},
        {"%p", {"weather", "head", "up"}, 3},       {"%r", {"weather", "head", "ur"}, 3},
    };
    std::string text = format;
    for (const Code& code : kCodes) {
        // Codes absent from the format are never looked up in the document. Each code that is
        // present is replaced at every occurrence.
        if (text.find(code.code) != std::string::npos)
            ReplaceAll(text, code.code,
                       WeatherPlainText(doc.Query(std::span(code.path, code.steps))));
    }
    // "%%" becomes a single "%" only after every code has been replaced.
    ReplaceAll(text, "%%", "%");
    // The format holds the two characters backslash and t, or backslash and n. These become a tab
    // and a CR LF line break.
    ReplaceAll(text, "\\t", "\t");
    ReplaceAll(text, "\\n", "\r\n");
    return text;
}

} // namespace daybrook
