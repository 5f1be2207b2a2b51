// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/WeatherTestSupport.h"
#include "platform/Clock.h"
#include "weather/DailyForecast.h"
#include "weather/DetailedForecast.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::Fixture;

#define DEG "\xC2\xB0"

class ForecastTest : public test::WeatherTest {
protected:
    void SetToday(int year, int month, int day)
    {
        // Pins Clock to noon of the given day, so offsets map against that day and not the real
        // one.
        Clock::SetFixed(test::MakeTime(year, month, day, 12));
    }
};

TEST_F(ForecastTest, OffsetsMapOntoTheDaysOfTheAnswer)
{
    SeedCache("Forecast", Fixture("forecast.xml"));
    DailyForecast daily(CacheDir());
    EXPECT_EQ(daily.DayIndex(0), 0);
    // The second argument joins weekday and date with "<br>" instead of a space.
    EXPECT_EQ(daily.DayLabel(0, true), "Friday<br>Oct 5");
    // The ten days of the answer cover offsets 0 to 9; anything outside has no day.
    EXPECT_TRUE(daily.Has(9));
    EXPECT_FALSE(daily.Has(10));
    EXPECT_FALSE(daily.Has(-1));
    EXPECT_EQ(daily.DayLabel(-1, false), "");

    // Fetched yesterday: today is the answer's day 1.
    SetToday(2007, 10, 6);
    // With the clock one day past the answer's day 0, each offset shifts by one, so offset 9 would
    // need a day 10 the answer lacks.
    EXPECT_EQ(daily.DayIndex(0), 1);
    EXPECT_EQ(daily.DayIndex(-1), 0);
    EXPECT_EQ(daily.DayLabel(0, false), "Saturday Oct 6");
    // Sun times read as "sunrise / sunset".
    EXPECT_EQ(daily.SunTimes(0), "7:01 AM / 6:29 PM");
    EXPECT_FALSE(daily.Has(9));
}

TEST_F(ForecastTest, DayZeroOnNewYearsEveBelongsToThePreviousYear)
{
    // Day 0 carries only month and day and falls in the year before the update time, so its year
    // cannot simply be copied from the update.
    SeedCache("Forecast", "<weather><dayf><lsup>1/1/08 12:05 AM EST</lsup>"
                          "<day d=\"0\" t=\"Monday\" dt=\"Dec 31\"/><day d=\"1\" t=\"Tuesday\" "
                          "dt=\"Jan 1\"/></dayf></weather>");
    SetToday(2008, 1, 1);
    DailyForecast daily(CacheDir());
    EXPECT_EQ(daily.DayIndex(0), 1);
    EXPECT_EQ(daily.DayIndex(-1), 0);
    EXPECT_EQ(daily.DayLabel(0, false), "Tuesday Jan 1");
}

TEST_F(ForecastTest, AnOverDayPartSwitchesToTheNightPart)
{
    SeedCache("Forecast", Fixture("forecast.xml"));
    SeedCache("Detailed", Fixture("detailed.xml"));
    DailyForecast daily(CacheDir());
    DetailedForecast detailed(CacheDir());
    EXPECT_EQ(daily.Icon(0), "27");
    EXPECT_EQ(daily.Condition(0), "Showers Late");
    // The day part is over, so every text for day 0 comes from the night part, and the detail is
    // prefixed "Night: ".
    EXPECT_EQ(daily.Condition(0, true), "Showers");
    EXPECT_EQ(daily.Precipitation(0), "0%");
    EXPECT_EQ(daily.Humidity(0), "40%");
    EXPECT_EQ(daily.Wind(0, false), "W 5mph");
    EXPECT_EQ(detailed.Detail(0), "Night: Showers late. Low 55F. Winds light and variable.");
    // The next day shows its day part.
    EXPECT_EQ(daily.Icon(1), "11");
    EXPECT_EQ(daily.Wind(1, true), "NW<br>6mph");
    EXPECT_EQ(detailed.Detail(1), "Partly Cloudy. High near 71F. Winds NW at 5 to 10 mph.");
    // Offsets outside the detailed answer give "n/a".
    EXPECT_EQ(detailed.Detail(10), "n/a");
    EXPECT_EQ(detailed.Detail(-1), "n/a");
}

TEST_F(ForecastTest, HighLowAndWindTexts)
{
    // Cuts the fixture before its closing dayf tag and appends days 10 and 11 with n/a values,
    // negative temperatures, a slashed icon and a non-numeric chance.
    SeedCache("Forecast",
              Fixture("forecast.xml").substr(0, Fixture("forecast.xml").find("</dayf>")) +
                  "<day d=\"10\" t=\"Monday\" dt=\"Oct 15\"><hi>n/a</hi><low>N/A</low>"
                  "<part p=\"d\"><t>Cold</t><wind><t>n/a</t><s>5</s></wind></part></day>"
                  "<day d=\"11\" t=\"Tuesday\" dt=\"Oct 16\"><hi>-3</hi><low>-12</low>"
                  "<part p=\"d\"><t>Snow</t><icon>4/1</icon><ppcp>x</ppcp></part></day>"
                  "</dayf></weather>");
    DailyForecast daily(CacheDir());
    const std::pair<std::string, std::string> cases[] = {
        {daily.HighLow(0, false), "-/55" DEG " F"},
        {daily.HighLow(0, true), "-<br>55" DEG " F"},
        {daily.HighLow(1, false), "71/56" DEG " F"},
        {daily.HighLow(1, true), "71" DEG " F<br>56" DEG " F"},
        {daily.HighLow(10, false), ""},
        {daily.HighLow(11, true), "-3" DEG " F<br>-12" DEG " F"},
        {daily.Wind(3, false), "NW calm"}, // a word as speed gets no unit
        {daily.Wind(10, true), "n/a"},
        {daily.Icon(11), "41"},
        {daily.Precipitation(11), "x"},
        {daily.HighLow(12, false), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(ForecastTest, AnswersWithoutUsableDatesHaveNoDays)
{
    // No forecast section, an update time that is not a date, and one with month 13 each leave the
    // answer with no days at all.
    const char* answers[] = {
        "<weather><head><ut>F</ut></head></weather>",
        "<weather><dayf><lsup>soon</lsup><day d=\"0\" dt=\"Oct 5\"/></dayf></weather>",
        "<weather><dayf><lsup>13/45/07 1:00 PM</lsup><day d=\"0\"/></dayf></weather>",
    };
    for (const char* answer : answers) {
        SeedCache("Forecast", answer);
        DailyForecast daily(CacheDir());
        for (int offset = -1; offset < 11; ++offset)
            EXPECT_FALSE(daily.Has(offset)) << answer;
        // DayIndex gives -1 when no day can be mapped.
        EXPECT_EQ(daily.DayIndex(0), -1);
        EXPECT_EQ(daily.HighLow(0, false), "");
    }
}

TEST_F(ForecastTest, DetailedDataFromDecemberStillMapsInJanuary)
{
    SeedCache("Detailed", "<weather><dayd><day d=\"0\" dt=\"Dec 31\"><part p=\"d\"><t>Cold.</t>"
                          "</part></day><day d=\"2\" dt=\"Jan 2\"><part p=\"d\"><t>Snow.</t>"
                          "</part></day></dayd></weather>");
    SetToday(2008, 1, 2);
    DetailedForecast detailed(CacheDir());
    // The answer has only days 0 and 2; with today matching day 2, offset 0 is index 2 and offset
    // -2 reaches day 0 in the previous year.
    EXPECT_EQ(detailed.DayIndex(0), 2);
    EXPECT_EQ(detailed.Detail(0), "Snow.");
    EXPECT_EQ(detailed.Detail(-2), "Cold.");
    // A day 0 in January seen in late December is next year's.
    SeedCache("Detailed", "<weather><dayd><day d=\"0\" dt=\"Jan 1\"/></dayd></weather>");
    SetToday(2007, 12, 31);
    DetailedForecast ahead(CacheDir());
    // With day 0 falling one day after today, offset 1 maps to index 0.
    EXPECT_EQ(ahead.DayIndex(1), 0);
}

TEST_F(ForecastTest, Addresses)
{
    const WeatherRequest request{"http://127.0.0.1:8642", "USNY0996", true};
    // The daily and detailed addresses differ only in dayf versus dayd; metric adds unit=m to
    // both.
    EXPECT_EQ(DailyForecast::Address(request),
              "http://127.0.0.1:8642/weather/local/USNY0996?dayf=10&prod=xoap&par=1047265839"
              "&key=5d0c87a1e94b2f63&unit=m");
    EXPECT_EQ(DetailedForecast::Address(request),
              "http://127.0.0.1:8642/weather/local/USNY0996?dayd=10&prod=xoap&par=1047265839"
              "&key=5d0c87a1e94b2f63&unit=m");
}

} // namespace
} // namespace daybrook
