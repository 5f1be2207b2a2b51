// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/ConditionsTexts.h"

#include "base/TextTranslator.h"
#include "base/Translatable.h"
#include "platform/Text.h"
#include "weather/CurrentConditions.h"
#include "weather/WeatherText.h"

namespace daybrook {

ConditionsTexts ReadConditionsTexts(const CurrentConditions& current)
{
    // One Read() takes one snapshot. The CurrentConditions getters would each take a fresh one,
    // and a refresh could then mix two answers.
    const CurrentConditions::Reading reading = current.Read();
    ConditionsTexts texts;
    texts.icon = WeatherPlainText(reading.Icon());
    texts.condition = WeatherPlainText(reading.Condition());
    // true adds the feels-like value, giving the form "72° (68°) F".
    texts.temperature = WeatherPlainText(reading.Temperature(true));
    texts.humidity = WeatherPlainText(reading.Humidity());
    texts.uv = WeatherPlainText(reading.Uv());
    texts.visibility = WeatherPlainText(reading.Visibility());
    texts.wind = WeatherPlainText(reading.Wind());
    texts.alertTitle = WeatherPlainText(reading.AlertTitle());
    // The link skips WeatherPlainText. AlertLink already gives either an http(s) address or an
    // empty text.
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
    const std::string word = ToLowerAscii(keyword);
    const std::string* value = nullptr;
    const char* format = nullptr;
    if (word == "humidity") {
        value = &conditions.humidity;
        // QT_TRANSLATE_NOOP only marks the format for translation and yields the source text. The
        // lookup happens in Translate below, under the same "NavLineText" context.
        format = QT_TRANSLATE_NOOP("NavLineText", "%1 Humidity");
    } else if (word == "uv") {
        value = &conditions.uv;
        format = QT_TRANSLATE_NOOP("NavLineText", "UV: %1");
    } else if (word == "visibility") {
        value = &conditions.visibility;
        format = QT_TRANSLATE_NOOP("NavLineText", "Visibility: %1");
    } else if (word == "wind") {
        value = &conditions.wind;
        format = QT_TRANSLATE_NOOP("NavLineText", "Wind: %1");
    }
    // An unknown keyword leaves value null. A known keyword whose value is empty also gives the
    // empty line.
    if (!value || value->empty())
        return {};
    // The value fills %1 of the translated format. In the untranslated format, humidity "55%"
    // gives "55% Humidity".
    return Filled(Translate("NavLineText", format), {*value});
}

} // namespace daybrook
