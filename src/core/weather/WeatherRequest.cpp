// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherRequest.h"

#include "base/SettingsStore.h"
#include "platform/HttpClient.h"
#include "platform/Text.h"

namespace daybrook {

std::string WeatherHost(const SettingsStore& settings)
{
    std::string host = settings.Get(setting::kWeatherHost);
    host = std::string(TrimWhiteSpace(host));
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host.empty() ? kDefaultWeatherHost : host;
}

WeatherRequest WeatherRequest::FromSettings(const SettingsStore& settings)
{
    WeatherRequest request;
    request.host = WeatherHost(settings);
    request.locationId = settings.Get(setting::kLocationId);
    request.metric = settings.Get(setting::kMetric);
    return request;
}

std::string WeatherRequest::Address(const char* pathFormat, bool withUnits) const
{
    // The format names the location, the partner and the key in this order.
    std::string address = host;
    std::string path = pathFormat;
    const std::string values[] = {PercentEncode(locationId), kWeatherPartnerId, kWeatherAccessKey};
    std::size_t from = 0;
    for (const std::string& value : values) {
        // Searching on from the end of the last inserted value keeps a "%s" inside a value from
        // being filled again; slots beyond the third stay as written, and a format with fewer
        // slots leaves the later values unused.
        const std::size_t slot = path.find("%s", from);
        if (slot == std::string::npos)
            break;
        path.replace(slot, 2, value);
        from = slot + value.size();
    }
    address += path;
    if (withUnits && metric)
        address += "&unit=m";
    return address;
}

} // namespace daybrook
