// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/CurrentConditions.h"

#include "base/SettingsStore.h"
#include "core/weather/WeatherTestSupport.h"
#include "desktop/TrayTipFormat.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::Fixture;

#define DEG "\xC2\xB0"

class CurrentConditionsTest : public test::WeatherTest {};

TEST_F(CurrentConditionsTest, AccessorsFormatTheFixtureAnswer)
{
    // No age is given here, unlike the texts test, because none of these accessors report it.
    SeedCache("Current", Fixture("current.xml"));
    CurrentConditions cc(CacheDir());
    // Each accessor adds units from the answer's head; Temperature(true) appends the feels-like
    // value in parentheses, and Condition keeps the answer's escaped "&amp;".
    const std::pair<std::string, std::string> cases[] = {
        {cc.Temperature(false), "72" DEG " F"},
        {cc.Temperature(true), "72" DEG " (68" DEG ") F"},
        {cc.FeelsLike(), "68" DEG " F"},
        {cc.DewPoint(), "56" DEG " F"},
        {cc.Condition(), "Partly Cloudy &amp; Breezy"},
        {cc.Icon(), "29"},
        {cc.Humidity(), "58%"},
        {cc.Uv(), "0 (Low)"},
        {cc.Visibility(), "10.0 mi"},
        {cc.Wind(), "WNW 10mph"},
        {cc.WindGust(), ""}, // "N/A"
        {cc.Pressure(), "30.12in (rising)"},
        {cc.LastUpdate(), "10/5/07 11:15 PM EDT"},
        {cc.LocationName(), "New York, NY"},
        {cc.Sunrise(), "7:04 AM"},
        {cc.Sunset(), "6:31 PM"},
        {cc.AlertTitle(), "Flood Watch until 6 AM"},
        {cc.AlertLink(), "http://127.0.0.1:8642/alert/1"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(CurrentConditionsTest, WordsAndMissingValuesStandAlone)
{
    // A minimal answer: no tmp, visibility and wind speed given as words, and a numeric gust, to
    // show how each accessor handles absent and non-numeric values.
    SeedCache("Current", "<weather><head><ut>F</ut><ud>mi</ud><us>mph</us></head><cc>"
                         "<flik>68</flik><vis>Unlimited</vis><wind><s>calm</s><gust>25</gust>"
                         "<t>CALM</t></wind></cc></weather>");
    CurrentConditions cc(CacheDir());
    EXPECT_EQ(cc.Temperature(false), "");
    // Without tmp the plain temperature is empty, but the feels-like part still appears with its
    // unit.
    EXPECT_EQ(cc.Temperature(true), "(68" DEG ") F");
    EXPECT_EQ(cc.Visibility(), "Unlimited");
    // With the speed given as the word "calm", only the direction text is shown, with no speed or
    // unit.
    EXPECT_EQ(cc.Wind(), "CALM");
    // A numeric gust gets the speed unit from the head.
    EXPECT_EQ(cc.WindGust(), "25mph");
    EXPECT_EQ(cc.Humidity(), "");
    EXPECT_EQ(cc.Uv(), "");
    EXPECT_EQ(cc.Pressure(), "");
    EXPECT_EQ(cc.AlertTitle(), "");
    EXPECT_EQ(cc.AlertLink(), "");
}

TEST_F(CurrentConditionsTest, ExpandReplacesCodesInOrderWithoutUnits)
{
    SeedCache("Current", Fixture("current.xml"));
    CurrentConditions cc(CacheDir());
    // Codes expand to bare values without units; unit codes such as %s, %d and %t give the unit
    // alone, and %Ss and %Sr are not mistaken for %s.
    const std::pair<const char*, const char*> cases[] = {
        {"%Ss|%s|%Sr", "6:31 PM|mph|7:04 AM"},
        {"%Wd %Ws%s", "WNW 10mph"},
        {"Humidity: %H%%", "Humidity: 58%"},
        {"%%T", "%72"},
        {"%B%r (%b) %V%d %U (%u) %D %L %p", "30.12in (rising) 10.0mi 0 (Low) 56 New York, NY in"},
        {"a\\tb\\nc", "a\tb\r\nc"},
        {"%t%d", "Fmi"},
        {"", ""},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(cc.Expand(format), expected) << format;
}

TEST_F(CurrentConditionsTest, NoDataGivesEmptyTexts)
{
    CurrentConditions cc(CacheDir());
    // With no cached answer the whole expansion is empty, literal text included, and the tray tip
    // is empty too.
    EXPECT_EQ(cc.Expand("Weather: %T"), "");
    EXPECT_EQ(cc.Temperature(true), "");
    EXPECT_EQ(TrayTipFormat::Format(TrayTipFormat::DefaultFormat(), cc), "");
    // With data, a code whose element is missing expands to nothing.
    SeedCache("Current", "<weather><cc><tmp>1</tmp></cc></weather>");
    CurrentConditions some(CacheDir());
    // Once there is data, literal text stays and only the missing condition expands to nothing.
    EXPECT_EQ(some.Expand("[%T|%C]"), "[1|]");
}

TEST_F(CurrentConditionsTest, AddressCarriesLocationPartnerKeyAndUnits)
{
    // The fields are host, locationId and metric, in that order.
    WeatherRequest request{"http://127.0.0.1:8642", "USNY0996", false};
    EXPECT_EQ(
        CurrentConditions::Address(request),
        "http://127.0.0.1:8642/weather/local/USNY0996?cc=*&par=1047265839&key=5d0c87a1e94b2f63");
    request.metric = true;
    // The location id is percent-encoded (space as %20, slash as %2F), and metric adds unit=m at
    // the end.
    request.locationId = "A B/C";
    EXPECT_EQ(CurrentConditions::Address(request),
              "http://127.0.0.1:8642/weather/local/A%20B%2FC?cc=*&par=1047265839"
              "&key=5d0c87a1e94b2f63&unit=m");

    m_settings.SetString("Weather", "Host", "http://127.0.0.1:9000/");
    m_settings.SetString("Weather", "LocId", "X1");
    m_settings.SetString("Weather", "Metric", "1");
    const WeatherRequest stored = WeatherRequest::FromSettings(m_settings);
    // FromSettings drops the trailing slash from the stored host and reads "1" as metric on.
    EXPECT_EQ(stored.host, "http://127.0.0.1:9000");
    EXPECT_EQ(stored.locationId, "X1");
    EXPECT_TRUE(stored.metric);
}

TEST_F(CurrentConditionsTest, TrayTipFormatFromCheckBoxes)
{
    TrayTipChoices all;
    all.temperature = all.feelsLike = all.conditions = all.humidity = all.barometer = true;
    all.location = all.visibility = all.uvIndex = all.dewPoint = all.wind = all.sunTimes = true;
    TrayTipChoices onlyLocation;
    onlyLocation.location = true;
    TrayTipChoices temperatures;
    temperatures.temperature = temperatures.feelsLike = true;
    TrayTipChoices feelsLike;
    feelsLike.feelsLike = true;
    feelsLike.wind = true;
    // Each case checks both directions: Build turns the check boxes into a format, and ChoicesFor
    // reads the same boxes back from that format.
    const std::pair<TrayTipChoices, std::string> cases[] = {
        {all, "%T" DEG "%t  (%F" DEG "%t)\\n%C\\nHumidity: %H%%\\nBarometer: %B%r (%b)\\n"
              "Visibility: %V%d\\nUV: %U (%u)\\nDew Point: %D" DEG "%t\\nWind: %Wd %Ws%s\\n"
              "Sun: %Sr / %Ss\\n%L"},
        {onlyLocation, "%L"},
        {temperatures, "%T" DEG "%t  (%F" DEG "%t)"},
        {feelsLike, "Feels Like: %F" DEG "%t\\nWind: %Wd %Ws%s"},
        {TrayTipChoices{}, ""},
    };
    for (const auto& [choices, expected] : cases) {
        EXPECT_EQ(TrayTipFormat::Build(choices), expected);
        EXPECT_EQ(TrayTipFormat::ChoicesFor(expected), choices) << expected;
    }
    TrayTipChoices windOnly;
    windOnly.wind = true;
    // A bare %W is enough for ChoicesFor to tick wind.
    EXPECT_EQ(TrayTipFormat::ChoicesFor("%W"), windOnly);
}

TEST_F(CurrentConditionsTest, TrayTipDefaultFormatAndCount)
{
    // With no TipFormat setting, the stored format is this default: temperature with feels-like,
    // then the condition.
    EXPECT_EQ(TrayTipFormat::StoredFormat(m_settings), "%T" DEG "%t  (%F" DEG "%t)\n%C");
    SeedCache("Current", Fixture("current.xml"));
    CurrentConditions cc(CacheDir());
    const std::string tip = TrayTipFormat::Format(TrayTipFormat::StoredFormat(m_settings), cc);
    // The condition as the user reads it: the answer's "&amp;" is one "&".
    EXPECT_EQ(tip, "72" DEG "F  (68" DEG "F)\nPartly Cloudy & Breezy");
    // CountText reports the tip's length against the limit as "count / limit"; an empty tip gives
    // 0.
    EXPECT_EQ(TrayTipFormat::CountText(tip, 64), "35 / 64");
    EXPECT_EQ(TrayTipFormat::CountText("", 128), "0 / 128");
    m_settings.SetString("TrayIcon", "TipFormat", "%L");
    // A new TipFormat setting is read on the next StoredFormat call.
    EXPECT_EQ(TrayTipFormat::Format(TrayTipFormat::StoredFormat(m_settings), cc), "New York, NY");
}

} // namespace
} // namespace daybrook
