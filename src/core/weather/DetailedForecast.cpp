// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/DetailedForecast.h"

#include "base/TextTranslator.h"
#include "calendar/CalDate.h"
#include "platform/Text.h"
#include "weather/AnswerDates.h"

namespace daybrook {

namespace {
int DetailedIndex(const XmlDocument& doc, int offset)
{
    int month = 0;
    int day = 0;
    if (!ParseMonthDay(doc.Attribute({"weather", "dayd", "day//d=0"}, "dt"), month, day))
        return -1;
    // The answer gives no year: take the one that puts day 0 nearest to today, so data from
    // late December still maps in early January and the other way round.
    const CalDate today = CalDate::Today();
    int bestIndex = -1;
    long long bestDistance = -1;
    for (int year = today.Year() - 1; year <= today.Year() + 1; ++year) {
        if (!IsPlausibleDate(year, month, day))
            continue;
        const long long between = today.DaysBetween(CalDate(year, month, day));
        const long long distance = between < 0 ? -between : between;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            const long long index = offset + between;
            bestIndex = index < 0 || index > 100000 ? -1 : static_cast<int>(index);
        }
    }
    return bestIndex;
}
} // namespace

DetailedForecast::DetailedForecast(const std::string& cacheFolder)
    : WeatherFeed("Detailed", "weather", cacheFolder)
{
}

std::string DetailedForecast::Address(const WeatherRequest& request)
{
    return request.Address("/weather/local/%s?dayd=10&prod=xoap&par=%s&key=%s", true);
}

bool DetailedForecast::Fetch(const WeatherRequest& request, std::stop_token stop)
{
    return Download(Address(request), nullptr, stop);
}

int DetailedForecast::Reading::DayIndex(int offset) const
{
    return DetailedIndex(m_data->document, offset);
}

std::string DetailedForecast::Reading::Detail(int offset) const
{
    const XmlDocument& doc = m_data->document;
    const int index = DetailedIndex(doc, offset);
    if (index < 0)
        return "n/a";
    const std::string dayStep = "day//d=" + std::to_string(index);
    const bool night =
        EqualsIgnoreCase(doc.Query({"weather", "dayd", dayStep, "part//p=d", "t"}), "n/a");
    std::string text =
        doc.Query({"weather", "dayd", dayStep, night ? "part//p=n" : "part//p=d", "t"});
    if (text.empty())
        text = "n/a";
    // The narrative itself is the weather service's; the word before it is Daybrook's.
    return night ? Filled(Translate("DetailedForecast", "Night: %1"), {text}) : text;
}

} // namespace daybrook
