// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherTemplate.h"

#include "base/TextReplace.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "weather/CurrentConditions.h"
#include "weather/DailyForecast.h"
#include "weather/DetailedForecast.h"
#include "weather/HourlyForecast.h"
#include "weather/WeatherText.h"

namespace daybrook {

namespace {
// Markers of the one block that the forecast and hourly pages repeat once per row; only the first
// pair in a page is used.
constexpr std::string_view kRepeatStart = "%repeat%";
constexpr std::string_view kRepeatEnd = "%/repeat%";
} // namespace

bool WeatherTemplate::Load(const std::string& path)
{
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        // Clearing keeps a failed reload from leaving the previous template's text behind.
        m_template.clear();
        return false;
    }
    m_template = DecodeFileText(bytes);
    return true;
}

void WeatherTemplate::FillCommon(const std::string& commonStyle, const std::string& pageStyle,
                                 const std::string& programFolder)
{
    // Every fill starts over from the template, so filling twice never finds placeholders already
    // replaced by the first fill.
    m_page = m_template;
    // The style texts come from the theme and go in unescaped.
    ReplaceAll(m_page, "%theme_style%", commonStyle + "\n\n" + pageStyle);
    ReplaceAll(m_page, "%icons64dir%", programFolder + "/Images/Icons64/");
    ReplaceAll(m_page, "%icons32dir%", programFolder + "/Images/Icons32/");
}

bool WeatherTemplate::TakeBlock(std::string& block, std::size_t& position)
{
    // Example: "A%repeat%X%/repeat%B" gives block "X", page "AB" and position 1, where the filled
    // rows are later inserted.
    position = m_page.find(kRepeatStart);
    if (position == std::string::npos)
        return false;
    // The end marker is looked for only from the start marker on, so a stray "%/repeat%" before it
    // is ignored.
    const std::size_t end = m_page.find(kRepeatEnd, position);
    if (end == std::string::npos)
        return false;
    const std::size_t blockStart = position + kRepeatStart.size();
    // "%repeat%/repeat%": the end marker overlaps the start one; there is no block.
    if (end < blockStart)
        return false;
    block = m_page.substr(blockStart, end - blockStart);
    // Erases from the start marker through the end marker, so neither marker is left in the page.
    m_page.erase(position, end + kRepeatEnd.size() - position);
    return true;
}

void WeatherTemplate::FillCurrent(const CurrentConditions& feed, const std::string& commonStyle,
                                  const std::string& pageStyle, const std::string& programFolder)
{
    // Read once before filling, so every placeholder comes from the same answer even if the worker
    // replaces it meanwhile.
    const CurrentConditions::Reading current = feed.Read();
    FillCommon(commonStyle, pageStyle, programFolder);
    const std::pair<const char*, std::string> values[] = {
        {"%temp%", current.Temperature(false)}, {"%flik%", current.FeelsLike()},
        {"%cond%", current.Condition()},        {"%hmid%", current.Humidity()},
        {"%vis%", current.Visibility()},        {"%uv%", current.Uv()},
        {"%dewp%", current.DewPoint()},         {"%time%", current.LastUpdate()},
        {"%loc%", current.LocationName()},      {"%sunr%", current.Sunrise()},
        {"%suns%", current.Sunset()},           {"%wind%", current.Wind()},
        {"%wind_gust%", current.WindGust()},    {"%icon%", current.Icon()},
        {"%bar%", current.Pressure()},          {"%swa%", current.AlertTitle()},
    };
    // ReplaceAll fills every occurrence, so a placeholder may appear any number of times in the
    // template.
    for (const auto& [placeholder, value] : values)
        ReplaceAll(m_page, placeholder, WeatherHtmlText(value));
}

void WeatherTemplate::FillForecast(const DailyForecast& dailyFeed,
                                   const DetailedForecast& detailedFeed,
                                   const std::string& commonStyle, const std::string& pageStyle,
                                   const std::string& programFolder)
{
    const DailyForecast::Reading daily = dailyFeed.Read();
    const DetailedForecast::Reading detailed = detailedFeed.Read();
    FillCommon(commonStyle, pageStyle, programFolder);
    std::string block;
    std::size_t position = 0;
    // Without a block the page keeps only the common fill and gets no rows.
    if (!TakeBlock(block, position))
        return;
    std::string rows;
    // Offset 0 is today; a day whose plain label is blank is skipped and the following rows close
    // up.
    for (int offset = 0; offset < 10; ++offset) {
        if (TrimText(daily.DayLabel(offset, false)).empty())
            continue;
        std::string row = block;
        ReplaceAll(row, "%day%", daily.DayLabel(offset, true));
        ReplaceAll(row, "%cond%", WeatherHtmlText(daily.Condition(offset, false)));
        ReplaceAll(row, "%icon%", WeatherHtmlText(daily.Icon(offset)));
        ReplaceAll(row, "%hilo%", daily.HighLow(offset, true));
        ReplaceAll(row, "%precip%", WeatherHtmlText(daily.Precipitation(offset)));
        ReplaceAll(row, "%wind%", daily.Wind(offset, true));
        ReplaceAll(row, "%detail%", WeatherHtmlText(detailed.Detail(offset)));
        rows += row;
    }
    // Rows go where the block was cut out, so the text around the markers stays in place.
    m_page.insert(position, rows);
}

void WeatherTemplate::FillHourly(const HourlyForecast& hourlyFeed, const CalDateTime& now,
                                 const std::string& commonStyle, const std::string& pageStyle,
                                 const std::string& programFolder)
{
    const HourlyForecast::Reading hourly = hourlyFeed.Read();
    FillCommon(commonStyle, pageStyle, programFolder);
    std::string block;
    std::size_t position = 0;
    if (!TakeBlock(block, position))
        return;
    // Half an hour ahead, so the first row is the nearest whole hour.
    CalDateTime cursor = now;
    // With now at 14:40 the cursor starts at 15:10 and moves on by one hour per row.
    cursor.AddMinutes(30);
    std::string rows;
    // The cursor advances even for skipped hours, so the page covers exactly 24 hours from the
    // start and never reaches further ahead.
    for (int row = 0; row < 24; ++row, cursor.AddHour()) {
        const std::string label = hourly.HourLabel(cursor);
        if (TrimText(label).empty())
            continue;
        std::string copy = block;
        ReplaceAll(copy, "%hour%", WeatherHtmlText(label));
        ReplaceAll(copy, "%cond%", WeatherHtmlText(hourly.Condition(cursor)));
        ReplaceAll(copy, "%icon%", WeatherHtmlText(hourly.Icon(cursor)));
        ReplaceAll(copy, "%temp%", WeatherHtmlText(hourly.Temperature(cursor)));
        ReplaceAll(copy, "%flik%", WeatherHtmlText(hourly.FeelsLike(cursor)));
        ReplaceAll(copy, "%dewp%", WeatherHtmlText(hourly.DewPoint(cursor)));
        ReplaceAll(copy, "%precip%", WeatherHtmlText(hourly.Precipitation(cursor)));
        ReplaceAll(copy, "%humid%", WeatherHtmlText(hourly.Humidity(cursor)));
        ReplaceAll(copy, "%wind%", hourly.Wind(cursor, true));
        rows += copy;
    }
    m_page.insert(position, rows);
}

bool WeatherTemplate::Write(const std::string& path) const
{
    // Writing leaves the page text as it is, so the same fill can be written again.
    return WriteFileAtomic(path, m_page);
}

} // namespace daybrook
