#pragma once

#include "weather/WeatherFeed.h"
#include "weather/WeatherRequest.h"

#include <string>

namespace daybrook {

// The weather at the chosen location now. Keeps only the answer; every text is made on demand.
class CurrentConditions : public WeatherFeed {
public:
    CurrentConditions();

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});

    // "72° F", or with the feels-like value "72° (68°) F".
    std::string Temperature(bool withFeelsLike) const;
    std::string FeelsLike() const;
    std::string DewPoint() const;
    std::string Condition() const;
    std::string Icon() const;
    std::string Humidity() const;
    std::string Uv() const;
    std::string Visibility() const;
    std::string Wind() const;
    std::string WindGust() const;
    std::string Pressure() const;
    std::string LastUpdate() const;
    std::string LocationName() const;
    std::string Sunrise() const;
    std::string Sunset() const;
    std::string AlertTitle() const;
    std::string AlertLink() const;

    // Replaces the codes of a tray format ("%T", "%Wd", "\n", ...) by the raw values; the empty
    // text when the feed holds no data at all.
    std::string Expand(const std::string& format) const;

private:
    std::string Value(XmlPath steps) const;
};

} // namespace daybrook
