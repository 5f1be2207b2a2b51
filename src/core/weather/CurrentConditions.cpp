#include "weather/CurrentConditions.h"

#include "platform/Text.h"
#include "base/TextReplace.h"

namespace daybrook {

CurrentConditions::CurrentConditions() : WeatherFeed("Current", "weather") {}

std::string CurrentConditions::Address(const WeatherRequest& request)
{
    return request.Address("/weather/local/%s?cc=*&par=%s&key=%s", true);
}

bool CurrentConditions::Fetch(const WeatherRequest& request, std::stop_token stop)
{
    return Download(Address(request), nullptr, stop);
}

std::string CurrentConditions::Value(XmlPath steps) const
{
    return Snapshot()->document.Query(steps);
}

std::string CurrentConditions::Temperature(bool withFeelsLike) const
{
    const auto data = Snapshot();
    const XmlDocument& doc = data->document;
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

std::string CurrentConditions::FeelsLike() const
{
    const auto data = Snapshot();
    const std::string value = data->document.Query({"weather", "cc", "flik"});
    if (value.empty())
        return {};
    return value + kDegreeSign + " " + data->document.Query({"weather", "head", "ut"});
}

std::string CurrentConditions::DewPoint() const
{
    const auto data = Snapshot();
    const std::string value = data->document.Query({"weather", "cc", "dewp"});
    if (value.empty())
        return {};
    return value + kDegreeSign + " " + data->document.Query({"weather", "head", "ut"});
}

std::string CurrentConditions::Condition() const
{
    return Value({"weather", "cc", "t"});
}

std::string CurrentConditions::Icon() const
{
    return Value({"weather", "cc", "icon"});
}

std::string CurrentConditions::Humidity() const
{
    const std::string value = Value({"weather", "cc", "hmid"});
    return value.empty() ? value : value + "%";
}

std::string CurrentConditions::Uv() const
{
    const auto data = Snapshot();
    const std::string index = data->document.Query({"weather", "cc", "uv", "i"});
    if (index.empty())
        return {};
    return index + " (" + data->document.Query({"weather", "cc", "uv", "t"}) + ")";
}

std::string CurrentConditions::Visibility() const
{
    const auto data = Snapshot();
    const std::string value = data->document.Query({"weather", "cc", "vis"});
    if (value.empty() || !IsNumericText(value))
        return value;
    return value + " " + data->document.Query({"weather", "head", "ud"});
}

std::string CurrentConditions::Wind() const
{
    const auto data = Snapshot();
    const XmlDocument& doc = data->document;
    std::string text = doc.Query({"weather", "cc", "wind", "t"});
    const std::string speed = doc.Query({"weather", "cc", "wind", "s"});
    if (!speed.empty() && IsNumericText(speed))
        text += " " + speed + doc.Query({"weather", "head", "us"});
    return text;
}

std::string CurrentConditions::WindGust() const
{
    const auto data = Snapshot();
    const std::string gust = data->document.Query({"weather", "cc", "wind", "gust"});
    if (gust.empty() || EqualsIgnoreCase(gust, "n/a"))
        return {};
    return gust + data->document.Query({"weather", "head", "us"});
}

std::string CurrentConditions::Pressure() const
{
    const auto data = Snapshot();
    const XmlDocument& doc = data->document;
    const std::string reading = doc.Query({"weather", "cc", "bar", "r"});
    if (reading.empty())
        return {};
    return reading + doc.Query({"weather", "head", "ur"}) + " (" +
           doc.Query({"weather", "cc", "bar", "d"}) + ")";
}

std::string CurrentConditions::LastUpdate() const
{
    return Value({"weather", "cc", "lsup"});
}

std::string CurrentConditions::LocationName() const
{
    return Value({"weather", "loc", "dnam"});
}

std::string CurrentConditions::Sunrise() const
{
    return Value({"weather", "loc", "sunr"});
}

std::string CurrentConditions::Sunset() const
{
    return Value({"weather", "loc", "suns"});
}

std::string CurrentConditions::AlertTitle() const
{
    return Value({"weather", "swa", "a", "t"});
}

std::string CurrentConditions::AlertLink() const
{
    return Value({"weather", "swa", "a", "l"});
}

std::string CurrentConditions::Expand(const std::string& format) const
{
    const auto data = Snapshot();
    if (data->xml.empty())
        return {};
    const XmlDocument& doc = data->document;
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
        if (text.find(code.code) != std::string::npos)
            ReplaceAll(text, code.code, doc.Query(std::span(code.path, code.steps)));
    }
    ReplaceAll(text, "%%", "%");
    ReplaceAll(text, "\\t", "\t");
    ReplaceAll(text, "\\n", "\r\n");
    return text;
}

} // namespace daybrook
