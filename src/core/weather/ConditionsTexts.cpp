#include "weather/ConditionsTexts.h"

#include "platform/Text.h"
#include "weather/CurrentConditions.h"
#include "weather/WeatherText.h"

namespace daybrook {

ConditionsTexts ReadConditionsTexts(const CurrentConditions& current)
{
    const CurrentConditions::Reading reading = current.Read();
    ConditionsTexts texts;
    texts.icon = WeatherPlainText(reading.Icon());
    texts.condition = WeatherPlainText(reading.Condition());
    texts.temperature = WeatherPlainText(reading.Temperature(true));
    texts.humidity = WeatherPlainText(reading.Humidity());
    texts.uv = WeatherPlainText(reading.Uv());
    texts.visibility = WeatherPlainText(reading.Visibility());
    texts.wind = WeatherPlainText(reading.Wind());
    texts.alertTitle = WeatherPlainText(reading.AlertTitle());
    texts.alertLink = reading.AlertLink();
    texts.locationName = WeatherPlainText(reading.LocationName());
    texts.lastUpdate = WeatherPlainText(reading.LastUpdate());
    texts.ageMinutes = reading.AgeMinutes();
    return texts;
}

std::string NavLineText(const std::string& keyword, const ConditionsTexts& conditions)
{
    // Without a value the line stays empty, so the panel closes the gap instead of showing
    // a bare label.
    const auto line = [](const char* label, const std::string& value, const char* suffix) {
        return value.empty() ? std::string() : label + value + suffix;
    };
    const std::string word = ToLowerAscii(keyword);
    if (word == "humidity")
        return line("", conditions.humidity, " Humidity");
    if (word == "uv")
        return line("UV: ", conditions.uv, "");
    if (word == "visibility")
        return line("Visibility: ", conditions.visibility, "");
    if (word == "wind")
        return line("Wind: ", conditions.wind, "");
    return {};
}

} // namespace daybrook
