// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"

#include <string>

namespace daybrook {

class CurrentConditions;
class DailyForecast;
class DetailedForecast;
class HourlyForecast;

// One weather page: an HTML template with "%name%" placeholders that a fill turns into the
// page text. The theme's style texts come in as plain strings ("%theme_style%" becomes the
// common style, two line feeds and the page's own style). Every value from an answer goes in
// HTML-escaped (WeatherHtmlText), so an answer can show text on a page but never add markup.
class WeatherTemplate {
public:
    // Reads the template; an unreadable file leaves the text empty. False when unreadable.
    bool Load(const std::string& path);
    void SetTemplateText(std::string text) { m_template = std::move(text); }
    const std::string& TemplateText() const { return m_template; }
    const std::string& PageText() const { return m_page; }

    // Each starts from the template text and reads every feed from one snapshot, so a page
    // never mixes two answers. programFolder names the icon folders.
    void FillCurrent(const CurrentConditions& current, const std::string& commonStyle,
                     const std::string& pageStyle, const std::string& programFolder);
    // Ten days from today; days without a label are left out.
    void FillForecast(const DailyForecast& daily, const DetailedForecast& detailed,
                      const std::string& commonStyle, const std::string& pageStyle,
                      const std::string& programFolder);
    // 24 hours from now + 30 minutes; hours without a forecast are left out.
    void FillHourly(const HourlyForecast& hourly, const CalDateTime& now,
                    const std::string& commonStyle, const std::string& pageStyle,
                    const std::string& programFolder);

    // Writes the page text (atomically); false when it cannot be written.
    [[nodiscard]] bool Write(const std::string& path) const;

private:
    void FillCommon(const std::string& commonStyle, const std::string& pageStyle,
                    const std::string& programFolder);
    // Cuts the first "%repeat%" ... "%/repeat%" block out of the page; false when there is none.
    bool TakeBlock(std::string& block, std::size_t& position);

    std::string m_template;
    std::string m_page;
};

} // namespace daybrook
