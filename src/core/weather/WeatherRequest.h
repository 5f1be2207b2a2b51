// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Settings.h"

#include <string>

namespace daybrook {

class SettingsStore;

inline constexpr const char* kDefaultWeatherHost = setting::kWeatherHost.defaultValue;
inline constexpr const char* kWeatherPartnerId = "1047265839";
inline constexpr const char* kWeatherAccessKey = "5d0c87a1e94b2f63";

// What one update asks the weather service for. Read from the settings on the user-interface
// thread and handed to the worker, which never touches the settings itself.
struct WeatherRequest {
    std::string host; // "http://host:port", no trailing "/"
    std::string locationId;
    bool metric = false;

    // [Weather] "Host", "LocId" and "Metric".
    static WeatherRequest FromSettings(const SettingsStore& settings);

    // host + pathAndQuery; the location id goes in percent-encoded.
    std::string Address(const char* pathFormat, bool withUnits) const;
};

// [Weather] "Host" without trailing "/"; the default is the bundled local service.
std::string WeatherHost(const SettingsStore& settings);

} // namespace daybrook
