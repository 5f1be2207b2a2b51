#pragma once

#include "weather/WeatherFeed.h"
#include "weather/WeatherRequest.h"

#include <string>

namespace daybrook {

// One link the weather service supplies with its data.
struct WeatherLink {
    std::string text;
    std::string address;
};

// The service's few links; the desklet shows positions 1 to 3. Fetched at most every three days.
class WeatherLinks : public WeatherFeed {
public:
    static constexpr int kStaleMinutes = 4320;

    WeatherLinks();

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});
    // Fetches only when there is no data or it is kStaleMinutes old. True when it fetched
    // successfully.
    bool UpdateIfStale(const WeatherRequest& request, std::stop_token stop = {});

    std::string LinkText(int position) const;
    // Only http and https addresses are given out, since the desklet opens them in the browser.
    std::string LinkAddress(int position) const;
    WeatherLink Link(int position) const;
};

} // namespace daybrook
