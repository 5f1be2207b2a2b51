#pragma once

#include <string>

namespace daybrook {

inline constexpr const char* kDefaultWeatherHost = "http://127.0.0.1:8642";
inline constexpr const char* kWeatherPartnerId = "1047265839";
inline constexpr const char* kWeatherAccessKey = "5d0c87a1e94b2f63";

// What one update asks the weather service for. Read from the settings on the user-interface
// thread and handed to the worker, which never touches the settings itself.
struct WeatherRequest {
    std::string host; // "http://host:port", no trailing "/"
    std::string locationId;
    bool metric = false;

    // [Weather] "Host", "LocId" and "Metric".
    static WeatherRequest FromSettings();

    // host + pathAndQuery; the location id goes in percent-encoded.
    std::string Address(const char* pathFormat, bool withUnits) const;
};

// [Weather] "Host" without trailing "/"; the default is the bundled local service.
std::string WeatherHost();

} // namespace daybrook
