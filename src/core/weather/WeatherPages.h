// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/WeatherTemplate.h"

#include <string>

namespace daybrook {

class SettingsStore;
class WeatherFeeds;

// The theme's style sheet texts for the weather pages.
struct WeatherPageStyles {
    std::string common;
    std::string current;
    std::string forecast;
    std::string hourly;
};

// The weather view's three pages: reads the templates once, and builds the requested page into
// the cache folder when it is not already on screen.
class WeatherPages {
public:
    static constexpr int kNoPage = -1;
    static constexpr int kCurrent = 0;
    static constexpr int kForecast = 1;
    static constexpr int kHourly = 2;

    // The pages are written into the settings' cache folder, looked up at each ShowPage.
    WeatherPages(WeatherFeeds& feeds, SettingsStore& settings)
        : m_feeds(feeds), m_settings(settings)
    {
    }

    // Reads current.wmt, forecast.wmt and hourly.wmt from the program folder; a file that cannot
    // be read leaves its template empty.
    void CreateTemplates();

    // Builds page and gives the file the viewer should show; empty when the page is already on
    // screen or the cache folder cannot be made. The page is remembered as on screen either way.
    std::string ShowPage(int page, const WeatherPageStyles& styles);
    // New data arrived: the next ShowPage builds its page again.
    void Reset() { m_onScreen = kNoPage; }
    int PageOnScreen() const { return m_onScreen; }

    WeatherTemplate& Template(int page) { return m_templates[page]; }
    // "current.html", "forecast.html", "hourly.html".
    static const char* OutputName(int page);

private:
    WeatherFeeds& m_feeds;
    SettingsStore& m_settings;
    WeatherTemplate m_templates[3];
    int m_onScreen = kNoPage;
};

} // namespace daybrook
