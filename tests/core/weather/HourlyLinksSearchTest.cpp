// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/WeatherTestSupport.h"
#include "weather/HourlyForecast.h"
#include "weather/LocationSearch.h"
#include "weather/WeatherLinks.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::CannedAnswer;
using test::Fixture;
using test::LoopbackServer;

// Checks HourlyForecast, WeatherLinks and LocationSearch against cached or served answers. Each
// test seeds the cache with a fixture or a hand-built answer and only then constructs the class
// over CacheDir, so seeding must come first. The hourly tests map wanted clock times onto hour
// numbers, counted from the first whole hour after the last-update time; the number is 0 when no
// listed hour matches. The links tests cover the staleness rule and which addresses are handed on.
// The search tests drive a LoopbackServer and check the request target, the list and its
// selection. DEG is the byte pair that the expected temperatures carry after the number.
#define DEG "\xC2\xB0"

class HourlyTest : public test::WeatherTest {};

TEST_F(HourlyTest, WantedTimesMapOntoHoursFromTheFirstWholeHour)
{
    // lsup 10/5/07 11:45 PM with a first clock hour of 0: hour 1 is 6 October, 00:00.
    SeedCache("Hourly", Fixture("hourly.xml"));
    HourlyForecast hourly(CacheDir());
    // Hour 1 covers 00:00 to 00:59 on the 6th, so 00:30 still maps to 1 and 01:30 maps to 2. 23:59
    // on the 5th lies before the first whole hour and gives 0.
    const std::pair<CalDateTime, int> cases[] = {
        {{2007, 10, 6, 0, 0}, 1},    {{2007, 10, 6, 0, 30}, 1},  {{2007, 10, 6, 1, 30}, 2},
        {{2007, 10, 6, 23, 59}, 24}, {{2007, 10, 5, 23, 59}, 0},
    };
    for (const auto& [time, number] : cases)
        EXPECT_EQ(hourly.HourNumber(time), number) << time.day << " " << time.hour;
    EXPECT_EQ(hourly.HourLabel({2007, 10, 5, 23, 59}), "");
    EXPECT_EQ(hourly.Temperature({2007, 10, 7, 0, 0}), ""); // past the last hour
}

TEST_F(HourlyTest, LabelsAndValues)
{
    SeedCache("Hourly", Fixture("hourly.xml"));
    HourlyForecast hourly(CacheDir());
    // Labels use the 12-hour clock: hour 0 reads 12 AM, 12 reads 12 PM and 15 reads 3 PM. The
    // minutes of the wanted time do not change the label.
    EXPECT_EQ(hourly.HourLabel({2007, 10, 6, 0, 10}), "12 AM");
    EXPECT_EQ(hourly.HourLabel({2007, 10, 6, 12, 0}), "12 PM");
    EXPECT_EQ(hourly.HourLabel({2007, 10, 6, 15, 0}), "3 PM");
    const CalDateTime first{2007, 10, 6, 0, 0};
    EXPECT_EQ(hourly.Temperature(first), "59" DEG " F");
    EXPECT_EQ(hourly.FeelsLike(first), "57" DEG " F");
    EXPECT_EQ(hourly.DewPoint(first), "51" DEG " F");
    EXPECT_EQ(hourly.Precipitation(first), "7%");
    EXPECT_EQ(hourly.Humidity(first), "61%");
    EXPECT_EQ(hourly.Condition(first), "Clear");
    EXPECT_EQ(hourly.Icon(first), "27");
    // The long form joins direction and speed with a <br> between them.
    EXPECT_EQ(hourly.Wind(first, true), "SW<br>5mph");
    EXPECT_EQ(hourly.Wind({2007, 10, 6, 2, 0}, false), "CALM"); // no speed
}

TEST_F(HourlyTest, LsupClockForms)
{
    struct Case {
        const char* lsup;
        const char* firstClock;
        CalDateTime firstHour;
    };
    // Each case pairs an lsup time with the clock hour of hour 1. The first hour is the next whole
    // hour after lsup: 12:30 PM gives 13:00, and 11:20 PM on 31 December rolls over into 1 January
    // 2008. Both two- and four-digit years are accepted.
    const Case cases[] = {
        {"10/5/07 12:05 AM EDT", "1", {2007, 10, 5, 1, 0}},
        {"10/5/07 12:30 PM EDT", "13", {2007, 10, 5, 13, 0}},
        {"10/5/07 1:15 PM EDT", "14", {2007, 10, 5, 14, 0}},
        {"12/31/2007 11:20 PM EST", "0", {2008, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SeedCache("Hourly", std::string("<weather><hbhf><lsup>") + c.lsup +
                                "</lsup><hour h=\"1\" c=\"" + c.firstClock +
                                "\"><tmp>1</tmp></hour></hbhf></weather>");
        HourlyForecast hourly(CacheDir());
        CalDateTime before = c.firstHour;
        EXPECT_EQ(hourly.HourNumber(c.firstHour), 1) << c.lsup;
        // before is one minute ahead of the first hour. For a midnight first hour it must fall on
        // the previous day; the only such case crosses the year, hence the fixed 31 December 2007.
        before.minute = 59;
        before.hour = c.firstHour.hour == 0 ? 23 : c.firstHour.hour - 1;
        if (c.firstHour.hour == 0)
            before = {2007, 12, 31, 23, 59};
        EXPECT_EQ(hourly.HourNumber(before), 0) << c.lsup;
    }
    // One answer has an lsup with no time and no closing weather tag; the other has a non-numeric
    // clock hour. Both must give no hour number and an empty label.
    for (const char* broken : {"<weather><hbhf><lsup>10/5/07</lsup><hour h=\"1\" c=\"0\"/></hbhf>",
                               "<weather><hbhf><lsup>10/5/07 11:45 PM X</lsup><hour h=\"1\" "
                               "c=\"noon\"/></hbhf></weather>"}) {
        SeedCache("Hourly", broken);
        HourlyForecast hourly(CacheDir());
        EXPECT_EQ(hourly.HourNumber({2007, 10, 6, 0, 0}), 0) << broken;
        EXPECT_EQ(hourly.HourLabel({2007, 10, 6, 0, 0}), "") << broken;
    }
}

TEST_F(HourlyTest, HoursAcrossAChangeOfTheClocksMapByTheirOwnClockHour)
{
    // The hours follow in real time: the spring night lists 0, 1, 3, 4; the autumn night 0, 1,
    // 1, 2. A wanted time finds the hour that carries its clock hour, never a neighbour.
    const auto answer = [](std::initializer_list<int> clocks) {
        std::string xml = "<weather><hbhf><lsup>3/7/26 11:30 PM EST</lsup>";
        int number = 1;
        for (const int clock : clocks) {
            xml += "<hour h=\"" + std::to_string(number) + "\" c=\"" + std::to_string(clock) +
                   "\"><tmp>" + std::to_string(number) + "</tmp></hour>";
            ++number;
        }
        return xml + "</hbhf></weather>";
    };
    // Spring night: clock 2 is absent, so 01:00 is hour 2, 02:30 finds nothing and 03:00 is hour
    // 3. Clock 5 is hour 5, whose temperature is 5.
    SeedCache("Hourly", answer({0, 1, 3, 4, 5}));
    {
        HourlyForecast hourly(CacheDir());
        EXPECT_EQ(hourly.HourNumber({2026, 3, 8, 1, 0}), 2);
        EXPECT_EQ(hourly.HourNumber({2026, 3, 8, 2, 30}), 0); // that hour does not exist
        EXPECT_EQ(hourly.HourNumber({2026, 3, 8, 3, 0}), 3);
        EXPECT_EQ(hourly.HourLabel({2026, 3, 8, 5, 0}), "5 AM");
        EXPECT_EQ(hourly.Temperature({2026, 3, 8, 5, 0}), "5" DEG " ");
    }
    // Autumn night: clock 1 appears as both hour 2 and hour 3, so 01:15 takes the earlier one, and
    // clock 2 is hour 4.
    SeedCache("Hourly", answer({0, 1, 1, 2}));
    HourlyForecast hourly(CacheDir());
    EXPECT_EQ(hourly.HourNumber({2026, 3, 8, 1, 15}), 2); // the first of the two
    EXPECT_EQ(hourly.HourNumber({2026, 3, 8, 2, 0}), 4);
}

class LinksTest : public test::WeatherTest {};

TEST_F(LinksTest, UpdateIfStaleFetchesOnlyAfterThreeDays)
{
    LoopbackServer server([](const std::string&) {
        return CannedAnswer{200, Fixture("links.xml")};
    });
    const WeatherRequest request{server.Host(), "USNY0996", true};
    // Links aged 4319 minutes are one short of three days (4320 minutes), so no request reaches
    // the server.
    SeedCache("Links", Fixture("links.xml"), 4319);
    {
        WeatherLinks links(CacheDir());
        EXPECT_FALSE(links.UpdateIfStale(request));
        EXPECT_TRUE(server.Targets().empty());
    }
    SeedCache("Links", Fixture("links.xml"), 4320);
    WeatherLinks links(CacheDir());
    EXPECT_TRUE(links.UpdateIfStale(request));
    ASSERT_EQ(server.Targets().size(), 1u);
    EXPECT_EQ(server.Targets()[0],
              "/weather/local/USNY0996?link=xoap&prod=xoap&par=1047265839&key=5d0c87a1e94b2f63");
    // A successful fetch resets the age to zero.
    EXPECT_EQ(links.AgeMinutes(), 0);
}

TEST_F(LinksTest, LinksByPositionAndOnlyWebAddresses)
{
    SeedCache("Links", Fixture("links.xml"));
    WeatherLinks links(CacheDir());
    EXPECT_EQ(links.LinkText(1), "Local Radar");
    EXPECT_EQ(links.LinkAddress(1), "http://127.0.0.1:8642/radar");
    EXPECT_EQ(links.Link(2).text, "Pollen Report");
    EXPECT_EQ(links.LinkText(3), "Not a web page");
    EXPECT_EQ(links.LinkAddress(3), ""); // javascript: is never handed to the browser
    // Position 4 holds no link and gives empty text rather than failing.
    EXPECT_EQ(links.LinkText(4), "");
}

class LocationSearchTest : public test::WeatherTest {};

TEST_F(LocationSearchTest, SearchSendsTheTextUnchangedAndListsMatches)
{
    // The handler returns the service's error document for any target containing Nowhere, and the
    // search fixture otherwise.
    LoopbackServer server([](const std::string& target) {
        return target.find("Nowhere") != std::string::npos
                   ? CannedAnswer{200, Fixture("error.xml")}
                   : CannedAnswer{200, Fixture("search.xml")};
    });
    {
        LocationSearch search(CacheDir());
        ASSERT_TRUE(search.Search("New York, NY & 10001", server.Host()));
        // The whole text is percent-encoded, so its comma, ampersand and spaces cannot split the
        // query.
        EXPECT_EQ(server.Targets().back(), "/search/search?where=New%20York%2C%20NY%20%26%2010001");
        LocationList list;
        ASSERT_TRUE(search.FillList(list, "USNY0998"));
        ASSERT_EQ(list.entries.size(), 3u);
        EXPECT_EQ(list.entries[0].name, "New York, NY");
        EXPECT_EQ(list.entries[0].id, "USNY0996");
        // selected is the index of the entry whose id matches the FillList argument, here the
        // second entry.
        EXPECT_EQ(list.selected, 1);

        // The service's error: reported, and the previous result is still listed.
        EXPECT_FALSE(search.Search("Nowhere", server.Host()));
        EXPECT_EQ(search.ErrorText(), "Invalid location provided.");
        EXPECT_TRUE(search.FillList(list, "none"));
        // The id none matches no entry, so nothing is selected.
        EXPECT_EQ(list.selected, -1);
    }
    // The next dialog opens with the cached result.
    LocationSearch reopened(CacheDir());
    LocationList list;
    EXPECT_TRUE(reopened.FillList(list, "UKXX0085"));
    EXPECT_EQ(list.selected, 2);
}

TEST_F(LocationSearchTest, NothingFoundGivesAnEmptyList)
{
    LoopbackServer server([](const std::string&) {
        return CannedAnswer{200, "<search ver=\"2.0\"></search>"};
    });
    LocationSearch search(CacheDir());
    EXPECT_TRUE(search.Search("zzz", server.Host()));
    // The list starts with a stale entry already selected, to show that an empty result clears
    // both the entries and the selection and makes FillList return false.
    LocationList list{{{"stale", "1"}}, 0};
    EXPECT_FALSE(search.FillList(list, ""));
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.selected, -1);
    // An empty result is not an error, so no error text is set.
    EXPECT_EQ(search.ErrorText(), "");
}

} // namespace
} // namespace daybrook
