// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherPages.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/Paths.h"
#include "weather/WeatherFeeds.h"

namespace daybrook {

void WeatherPages::CreateTemplates()
{
    // Templates are indexed by the page constants, so kCurrent, kForecast and kHourly must stay 0,
    // 1 and 2 to match the three slots of m_templates.
    const std::string folder = ProgramFolder();
    m_templates[kCurrent].Load(folder + "/current.wmt");
    m_templates[kForecast].Load(folder + "/forecast.wmt");
    m_templates[kHourly].Load(folder + "/hourly.wmt");
}

const char* WeatherPages::OutputName(int page)
{
    switch (page) {
    case kCurrent:
        return "current.html";
    case kForecast:
        return "forecast.html";
    case kHourly:
        return "hourly.html";
    default:
        // An unknown page gives "", which would make ShowPage's path the bare folder; ShowPage's
        // range check keeps such pages out.
        return "";
    }
}

std::string WeatherPages::ShowPage(int page, const WeatherPageStyles& styles)
{
    // A page outside 0 to 2, or the one already on screen, yields an empty path and leaves
    // m_onScreen as it was.
    if (page < kCurrent || page > kHourly || page == m_onScreen)
        return {};
    // Set before the folder is made, so a folder failure still counts the page as shown until
    // Reset.
    m_onScreen = page;
    const std::string folder = CacheFolder(m_settings);
    if (!CreateFolderPath(folder))
        return {};
    const std::string path = folder + OutputName(page);
    const std::string programFolder = ProgramFolder();
    WeatherTemplate& pageTemplate = m_templates[page];
    switch (page) {
    case kCurrent:
        pageTemplate.FillCurrent(m_feeds.Current(), styles.common, styles.current, programFolder);
        break;
    case kForecast:
        pageTemplate.FillForecast(m_feeds.Daily(), m_feeds.Detailed(), styles.common,
                                  styles.forecast, programFolder);
        break;
    // Only kHourly reaches here, since the range check above left no other page.
    default:
        pageTemplate.FillHourly(m_feeds.Hourly(), CalDateTime::Now(), styles.common, styles.hourly,
                                programFolder);
        break;
    }
    // The viewer is pointed at the file even when it could not be written; it shows the old one.
    if (!pageTemplate.Write(path))
        Log("WeatherPages::ShowPage()", "Cannot write " + path);
    return path;
}

} // namespace daybrook
