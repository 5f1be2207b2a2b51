// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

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

    // The links of one answer; see WeatherFeed::Reading.
    class Reading : public WeatherFeed::Reading {
    public:
        using WeatherFeed::Reading::Reading;

        std::string LinkText(int position) const;
        // Only http and https addresses are given out, since the desklet opens them in the
        // browser.
        std::string LinkAddress(int position) const;
        WeatherLink Link(int position) const { return {LinkText(position), LinkAddress(position)}; }
    };

    // Loads "Links.xml" from cacheFolder (which ends with "/").
    explicit WeatherLinks(const std::string& cacheFolder);

    static std::string Address(const WeatherRequest& request);
    bool Fetch(const WeatherRequest& request, std::stop_token stop = {});
    // Fetches only when there is no data or it is kStaleMinutes old. True when it fetched
    // successfully.
    bool UpdateIfStale(const WeatherRequest& request, std::stop_token stop = {});

    // The current answer, to read several links that belong together.
    Reading Read() const { return Reading(Snapshot()); }

    std::string LinkText(int position) const { return Read().LinkText(position); }
    std::string LinkAddress(int position) const { return Read().LinkAddress(position); }
    WeatherLink Link(int position) const { return Read().Link(position); }
};

} // namespace daybrook
