// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The weather feeds against the real daybrook-weatherd: every accessor text for one place and
// time, as the model behind the service says it must be.
#include "AnswerXml.h"
#include "Gazetteer.h"
#include "LocalClock.h"
#include "ServiceOptions.h"
#include "WeatherModel.h"
#include "calendar/CalDateTime.h"
#include "core/weatherd/WeatherdProcess.h"
#include "support/TestSupport.h"
#include "weather/CurrentConditions.h"
#include "weather/DailyForecast.h"
#include "weather/DetailedForecast.h"
#include "weather/HourlyForecast.h"
#include "weather/LocationSearch.h"
#include "weather/WeatherLinks.h"
#include "weather/WeatherRequest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace daybrook::weatherd {
namespace {

// Converts Celsius to the whole-degree Fahrenheit text the feeds show, rounding halves away from
// zero: 10.3 becomes 50.54, which gives "51".
std::string Fahrenheit(double celsius)
{
    return std::to_string(std::lround(celsius * 9.0 / 5.0 + 32.0));
}

// Formats a UTC time as the place's 12-hour clock, with no leading zero on the hour. Local 00:07
// has hour % 12 == 0, so it becomes "12:07 AM"; 13:05 becomes "1:05 PM".
std::string Clock12(const City& city, std::int64_t t)
{
    const LocalTime local = ToLocal(city, t);
    const int hour = local.hour % 12 == 0 ? 12 : local.hour % 12;
    return std::to_string(hour) + ":" + (local.minute < 10 ? "0" : "") +
           std::to_string(local.minute) + (local.hour < 12 ? " AM" : " PM");
}

class WeatherdFeedsTest : public ::testing::Test {
protected:
    // London keeps UTC in December, so the service's local time is the test clock's.
    test::SandboxFolders m_sandbox;
    // The fixed clock reads 13:40, but the service is handed 13:35. So texts the service writes,
    // such as LastUpdate's "1:35 PM", follow the service's time and not this clock.
    test::FixedClock m_clock{2026, 12, 12, 13, 40};
    // Where the feeds keep their caches (the program's own cache folder, from its settings).
    std::string CacheDir() const { return m_sandbox.DataFolderPath() + "cache/"; }
    // "--now" freezes the service's clock so every answer can be worked out in advance. "--alert"
    // gives GB0001 the alert title that AlertTitle is checked against.
    ServiceProcess m_service{{"--now", "2026-12-12 13:35", "--alert", "GB0001=Gale Warning"}};
    const City& m_london = *FindCity("GB0001");
    // Set in SetUp from the same time string the service was given, so model values are computed
    // for the moment the service answers for.
    std::int64_t m_now = 0;

    void SetUp() override
    {
        // Port is -1 when the service did not start; stopping here keeps every test from fetching
        // against nothing.
        ASSERT_GT(m_service.Port(), 0);
        ASSERT_TRUE(ParseUtcTime("2026-12-12 13:35", m_now));
    }
    WeatherRequest Request(const std::string& id, bool metric = false) const
    {
        return WeatherRequest{"http://127.0.0.1:" + std::to_string(m_service.Port()), id, metric};
    }
};

TEST_F(WeatherdFeedsTest, CurrentConditionsParseIntoTheExpectedTexts)
{
    // Each accessor's text is compared with what the model gives for London at the service's time.
    CurrentConditions current(CacheDir());
    ASSERT_TRUE(current.Fetch(Request("GB0001")));
    const Weather w = WeatherOfHour(m_london, m_now);
    EXPECT_EQ(current.LocationName(), "London, United Kingdom (demo)");
    EXPECT_EQ(current.LastUpdate(), "12/12/26 1:35 PM Local Time");
    // "\xC2\xB0" is the UTF-8 degree sign. With true, the feels-like value is added in parentheses
    // before the unit.
    EXPECT_EQ(current.Temperature(false), Fahrenheit(w.temperature) + "\xC2\xB0 F");
    EXPECT_EQ(current.Temperature(true),
              Fahrenheit(w.temperature) + "\xC2\xB0 (" + Fahrenheit(w.feelsLike) + "\xC2\xB0) F");
    EXPECT_EQ(current.DewPoint(), Fahrenheit(w.dewPoint) + "\xC2\xB0 F");
    EXPECT_EQ(current.Condition(), w.Condition());
    EXPECT_EQ(current.Icon(), std::to_string(w.Icon()));
    EXPECT_EQ(current.Humidity(), std::to_string(w.humidity) + "%");
    EXPECT_EQ(current.Uv(), std::to_string(w.uvIndex) + " (" + UvText(w.uvIndex) + ")");
    const SunDay sun = SunTimesOn(m_london, 2026, 12, 12);
    EXPECT_EQ(current.Sunrise(), Clock12(m_london, sun.sunrise));
    EXPECT_EQ(current.Sunset(), Clock12(m_london, sun.sunset));
    EXPECT_EQ(current.AlertTitle(), "Gale Warning");
    // Request("").host is just the service's base address, so links are expected to point back at
    // the service.
    EXPECT_EQ(current.AlertLink(), Request("").host + "/alert/GB0001");
    // Going by the expected text, %T expands to the bare temperature, %t to the unit letter and %L
    // to the location name.
    EXPECT_EQ(current.Expand("%T%t %L"),
              Fahrenheit(w.temperature) + "F London, United Kingdom (demo)");

    // Metric units on request; an unknown place is refused and the data stays.
    CurrentConditions metric(CacheDir());
    ASSERT_TRUE(metric.Fetch(Request("GB0001", true)));
    // In metric units the model's Celsius value is only rounded, not converted.
    EXPECT_EQ(metric.Temperature(false), std::to_string(std::lround(w.temperature)) + "\xC2\xB0 C");
    EXPECT_NE(metric.Wind().find("km/h"), std::string::npos);
    const std::string before = metric.XmlText();
    // A refused fetch must leave the earlier answer's XML and parsed fields as they were.
    EXPECT_FALSE(metric.Fetch(Request("ZZ0000", true)));
    EXPECT_EQ(metric.XmlText(), before);
    EXPECT_EQ(metric.LocationName(), "London, United Kingdom (demo)");
}

TEST_F(WeatherdFeedsTest, ForecastsHourlyLinksAndSearchParse)
{
    DailyForecast daily(CacheDir());
    DetailedForecast detailed(CacheDir());
    HourlyForecast hourly(CacheDir());
    WeatherLinks links(CacheDir());
    ASSERT_TRUE(daily.Fetch(Request("GB0001")));
    ASSERT_TRUE(detailed.Fetch(Request("GB0001")));
    ASSERT_TRUE(hourly.Fetch(Request("GB0001")));
    ASSERT_TRUE(links.Fetch(Request("GB0001")));

    // The daily feed holds ten days, indices 0 to 9, so index 10 is absent.
    EXPECT_TRUE(daily.Has(0));
    EXPECT_TRUE(daily.Has(9));
    EXPECT_FALSE(daily.Has(10));
    EXPECT_EQ(daily.DayLabel(0, false), "Saturday Dec 12");
    // With true, a <br> is put between the weekday and the date.
    EXPECT_EQ(daily.DayLabel(1, true), "Sunday<br>Dec 13");
    const DayForecast tomorrow = ForecastFor(m_london, 2026, 12, 13);
    EXPECT_EQ(daily.HighLow(1, false),
              Fahrenheit(tomorrow.high) + "/" + Fahrenheit(tomorrow.low) + "\xC2\xB0 F");
    EXPECT_EQ(daily.Condition(1), TextOf(tomorrow.day.sky).dayText);
    EXPECT_EQ(daily.Icon(1), std::to_string(TextOf(tomorrow.day.sky).dayIcon));
    EXPECT_EQ(daily.SunTimes(1), Clock12(m_london, tomorrow.sun.sunrise) + " / " +
                                     Clock12(m_london, tomorrow.sun.sunset));
    EXPECT_EQ(daily.Precipitation(1), std::to_string(tomorrow.day.precipitationChance) + "%");

    const std::string detail = detailed.Detail(1);
    // The detail text is streamed on failure so the whole paragraph can be read.
    EXPECT_NE(detail.find("High " + Fahrenheit(tomorrow.day.high) + "F"), std::string::npos)
        << detail;
    EXPECT_NE(detailed.Detail(0), "n/a");
    // A day outside the feed reads "n/a", the same text a missing detail would give, so day 0 is
    // checked not to be missing.
    EXPECT_EQ(detailed.Detail(10), "n/a");

    // The first hour is 14:00; 13:30 lies before it.
    const CalDateTime two(2026, 12, 12, 14, 10);
    // 14:10 falls in the 14:00 hour, so it takes that hour's label and values.
    EXPECT_EQ(hourly.HourLabel(two), "2 PM");
    EXPECT_EQ(hourly.HourLabel(CalDateTime(2026, 12, 13, 0, 0)), "12 AM");
    std::int64_t twoUtc = 0;
    ASSERT_TRUE(ParseUtcTime("2026-12-12 14:00", twoUtc));
    // Hourly values come from WeatherAt at the hour's start, not from WeatherOfHour at the current
    // minute.
    const Weather at = WeatherAt(m_london, twoUtc);
    EXPECT_EQ(hourly.Temperature(two), Fahrenheit(at.temperature) + "\xC2\xB0 F");
    EXPECT_EQ(hourly.Condition(two), at.Condition());
    EXPECT_EQ(hourly.Humidity(two), std::to_string(at.humidity) + "%");
    // A time before the first hour gives an empty string rather than a neighbouring hour.
    EXPECT_EQ(hourly.Temperature(CalDateTime(2026, 12, 12, 13, 30)), "");

    // The demo says what it is in its first link, the one every link display shows.
    EXPECT_EQ(links.LinkText(1), "Demo weather (simulated, not a forecast)");
    EXPECT_EQ(links.LinkAddress(1), Request("").host + "/");
    EXPECT_EQ(links.LinkText(2), "Tonight's Sky and Moon (demo)");
    EXPECT_EQ(links.LinkAddress(3), Request("").host + "/links/travel/GB0001");
    // There is no fifth link in the answer, so its text is empty.
    EXPECT_EQ(links.LinkText(5), "");

    LocationSearch search(CacheDir());
    ASSERT_TRUE(search.Search("springfield", Request("").host));
    LocationList list;
    // The id passed in picks the selected entry. Here it is the second of the three Springfields,
    // so selected is 1.
    ASSERT_TRUE(search.FillList(list, "US0037"));
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[1].name, "Springfield, MA (demo)");
    EXPECT_EQ(list.entries[1].id, "US0037");
    EXPECT_EQ(list.selected, 1);
    LocationSearch empty(CacheDir());
    // A blank query fails and leaves an error text to show.
    EXPECT_FALSE(empty.Search(" ", Request("").host));
    EXPECT_FALSE(empty.ErrorText().empty());
}

} // namespace
} // namespace daybrook::weatherd
