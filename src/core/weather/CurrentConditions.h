// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/WeatherFeed.h"
#include "weather/WeatherRequest.h"

#include <string>

namespace daybrook {

// The weather at the chosen location now. Keeps only the answer; every text is made on demand.
class CurrentConditions : public WeatherFeed {
public:
    // The texts of one answer; see WeatherFeed::Reading.
    class Reading : public WeatherFeed::Reading {
    public:
        using WeatherFeed::Reading::Reading;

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
        // The alert's http(s) address; empty for any other kind of link.
        std::string AlertLink() const;

        // Replaces the codes of a tray format ("%T", "%Wd", "\n", ...) by the values as plain
        // text; the empty text when the answer holds no data at all.
        std::string Expand(const std::string& format) const;

    private:
        std::string Value(XmlPath steps) const { return m_data->document.Query(steps); }
        // value + the degree sign + " " + the temperature unit; empty for an empty value.
        std::string Degrees(std::string_view leaf) const;
    };

    // Loads "Current.xml" from cacheFolder (which ends with "/").
    explicit CurrentConditions(const std::string& cacheFolder);

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});

    // The current answer, to read several values that belong together.
    Reading Read() const { return Reading(Snapshot()); }

    // Each of these reads the answer current at the call; see Read() for several at once.
    std::string Temperature(bool withFeelsLike) const { return Read().Temperature(withFeelsLike); }
    std::string FeelsLike() const { return Read().FeelsLike(); }
    std::string DewPoint() const { return Read().DewPoint(); }
    std::string Condition() const { return Read().Condition(); }
    std::string Icon() const { return Read().Icon(); }
    std::string Humidity() const { return Read().Humidity(); }
    std::string Uv() const { return Read().Uv(); }
    std::string Visibility() const { return Read().Visibility(); }
    std::string Wind() const { return Read().Wind(); }
    std::string WindGust() const { return Read().WindGust(); }
    std::string Pressure() const { return Read().Pressure(); }
    std::string LastUpdate() const { return Read().LastUpdate(); }
    std::string LocationName() const { return Read().LocationName(); }
    std::string Sunrise() const { return Read().Sunrise(); }
    std::string Sunset() const { return Read().Sunset(); }
    std::string AlertTitle() const { return Read().AlertTitle(); }
    std::string AlertLink() const { return Read().AlertLink(); }
    std::string Expand(const std::string& format) const { return Read().Expand(format); }
};

} // namespace daybrook
