// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherLinks.h"

#include "weather/WeatherText.h"

namespace daybrook {

namespace {
// Builds the query step that selects one link of the answer by its position; position 2 gives
// "link//pos=2".
std::string PositionStep(int position)
{
    return "link//pos=" + std::to_string(position);
}
} // namespace

WeatherLinks::WeatherLinks(const std::string& cacheFolder)
    : WeatherFeed("Links", "weather", cacheFolder)
{
}

std::string WeatherLinks::Address(const WeatherRequest& request)
{
    // Passes withUnits false, so "&unit=m" is never added and the same links are asked for in
    // either unit system.
    return request.Address("/weather/local/%s?link=xoap&prod=xoap&par=%s&key=%s", false);
}

bool WeatherLinks::Fetch(const WeatherRequest& request, std::stop_token stop)
{
    return Download(Address(request), nullptr, stop);
}

bool WeatherLinks::UpdateIfStale(const WeatherRequest& request, std::stop_token stop)
{
    const Reading reading = Read();
    // With kStaleMinutes at 4320, an answer 4319 minutes old is kept, and false is returned
    // without any download.
    if (reading.HasData() && reading.AgeMinutes() < kStaleMinutes)
        return false;
    return Fetch(request, stop);
}

std::string WeatherLinks::Reading::LinkText(int position) const
{
    return m_data->document.Query({"weather", "lnks", PositionStep(position), "t"});
}

std::string WeatherLinks::Reading::LinkAddress(int position) const
{
    return WeatherWebAddress(
        m_data->document.Query({"weather", "lnks", PositionStep(position), "l"}));
}

} // namespace daybrook
