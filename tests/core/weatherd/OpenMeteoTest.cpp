// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The Open-Meteo source against a loopback stand-in serving stored answers: the XML the service
// makes of them, read back through Daybrook's own weather feeds, and how it copes when the
// upstream refuses, breaks off or cannot be reached.
#include "AnswerXml.h"
#include "OpenMeteoSource.h"
#include "ServiceOptions.h"
#include "WeatherService.h"
#include "WmoCodes.h"
#include "calendar/CalDateTime.h"
#include "core/weatherd/FakeOpenMeteo.h"
#include "core/weatherd/WeatherdProcess.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"
#include "weather/CurrentConditions.h"
#include "weather/DailyForecast.h"
#include "weather/DetailedForecast.h"
#include "weather/HourlyForecast.h"
#include "weather/LocationSearch.h"
#include "weather/WeatherLinks.h"
#include "weather/WeatherRequest.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace daybrook::weatherd {
namespace {

// Saturday 12 December 2026, 18:35 UTC: 12:35 in Chicago, 5:35 on Sunday in Sydney and five
// past midnight in Delhi, the times the stored answers were made for.
constexpr const char* kNow = "2026-12-12 18:35";

std::int64_t Utc(const char* text)
{
    std::int64_t t = 0;
    EXPECT_TRUE(ParseUtcTime(text, t)) << text;
    return t;
}

// The text of the element reached by finding each marker in turn; "" when one is missing.
std::string Value(const std::string& xml, std::initializer_list<std::string> markers)
{
    std::size_t at = 0;
    for (const std::string& marker : markers) {
        at = xml.find(marker, at);
        if (at == std::string::npos)
            return "";
        at += marker.size();
    }
    return xml.substr(at, xml.find('<', at) - at);
}

QueryParams Ask(std::initializer_list<std::pair<const std::string, std::string>> extra)
{
    QueryParams query{{"par", kPartnerId}, {"key", kAccessKey}};
    query.insert(extra);
    return query;
}

std::vector<std::string> OpenMeteoArgs(const FakeOpenMeteo& fake, const std::string& cache)
{
    return {"--source", "open-meteo", "--forecast-url", fake.Url(), "--geocoding-url", fake.Url(),
            "--cache",  cache,        "--now",          kNow,       "--timeout",       "2000"};
}

TEST(WmoCodesTest, EveryDocumentedCodeHasTextsAndIconsByDayAndNight)
{
    struct Case {
        int code;
        const char* day;
        int dayIcon;
        const char* night;
        int nightIcon;
    };
    const Case cases[] = {
        {0, "Sunny", 1, "Clear", 21},
        {1, "Mostly Sunny", 2, "Mostly Clear", 22},
        {2, "Partly Cloudy", 3, "Partly Cloudy", 23},
        {3, "Cloudy", 5, "Cloudy", 25},
        {45, "Fog", 6, "Fog", 26},
        {48, "Fog", 6, "Fog", 26},
        {51, "Drizzle", 9, "Drizzle", 29},
        {55, "Drizzle", 9, "Drizzle", 29},
        {56, "Freezing Rain", 20, "Freezing Rain", 40},
        {61, "Light Rain", 11, "Light Rain", 31},
        {63, "Rain", 12, "Rain", 32},
        {65, "Heavy Rain", 13, "Heavy Rain", 33},
        {67, "Freezing Rain", 20, "Freezing Rain", 40},
        {71, "Light Snow", 16, "Light Snow", 36},
        {73, "Snow", 17, "Snow", 37},
        {75, "Heavy Snow", 18, "Heavy Snow", 38},
        {77, "Light Snow", 16, "Light Snow", 36},
        {80, "Showers", 10, "Showers", 30},
        {82, "Heavy Rain", 13, "Heavy Rain", 33},
        {85, "Light Snow", 16, "Light Snow", 36},
        {86, "Snow", 17, "Snow", 37},
        {95, "Thunderstorms", 14, "Thunderstorms", 34},
        {99, "Thunderstorms", 14, "Thunderstorms", 34},
    };
    for (const Case& c : cases) {
        Sky sky{};
        ASSERT_TRUE(SkyOfWmoCode(c.code, sky)) << c.code;
        EXPECT_STREQ(TextOf(sky).dayText, c.day) << c.code;
        EXPECT_EQ(TextOf(sky).dayIcon, c.dayIcon) << c.code;
        EXPECT_STREQ(TextOf(sky).nightText, c.night) << c.code;
        EXPECT_EQ(TextOf(sky).nightIcon, c.nightIcon) << c.code;
    }
    for (int unknown : {-1, 4, 50, 60, 100, 255}) {
        Sky sky{};
        EXPECT_FALSE(SkyOfWmoCode(unknown, sky)) << unknown;
    }
}

class OpenMeteoFeedsTest : public ::testing::Test {
protected:
    test::SandboxFolders m_sandbox;
    test::TempFolder m_cache;
    // Where the feeds keep their caches (the program's own cache folder, from its settings).
    std::string CacheDir() const { return m_sandbox.DataFolderPath() + "cache/"; }
    test::FixedClock m_clock{2026, 12, 12, 18, 40};
    FakeOpenMeteo m_fake;
    ServiceProcess m_service{OpenMeteoArgs(m_fake, m_cache.Path())};

    void SetUp() override { ASSERT_GT(m_service.Port(), 0); }
    WeatherRequest Request(const std::string& id, bool metric = false) const
    {
        return WeatherRequest{"http://127.0.0.1:" + std::to_string(m_service.Port()), id, metric};
    }
};

TEST_F(OpenMeteoFeedsTest, NorthernPlaceInUsUnitsThroughEveryFeed)
{
    CurrentConditions current(CacheDir());
    DailyForecast daily(CacheDir());
    DetailedForecast detailed(CacheDir());
    HourlyForecast hourly(CacheDir());
    WeatherLinks links(CacheDir());
    ASSERT_TRUE(current.Fetch(Request("US0003")));
    ASSERT_TRUE(daily.Fetch(Request("US0003")));
    ASSERT_TRUE(detailed.Fetch(Request("US0003")));
    ASSERT_TRUE(hourly.Fetch(Request("US0003")));
    ASSERT_TRUE(links.Fetch(Request("US0003")));

    // The gazetteer's id keeps working, without the demo label.
    EXPECT_EQ(current.LocationName(), "Chicago, IL");
    EXPECT_EQ(current.LastUpdate(), "12/12/26 12:30 PM Local Time");
    EXPECT_EQ(current.Temperature(true), "35\xC2\xB0 (27\xC2\xB0) F");
    EXPECT_EQ(current.Condition(), "Cloudy");
    EXPECT_EQ(current.Icon(), "5");
    EXPECT_EQ(current.Humidity(), "71%");
    EXPECT_EQ(current.Pressure(), "30.08in (rising)");
    EXPECT_EQ(current.Wind(), "SW 12mph");
    EXPECT_EQ(current.WindGust(), "21mph");
    EXPECT_EQ(current.DewPoint(), "26\xC2\xB0 F");
    EXPECT_EQ(current.Visibility(), "9.9 mi"); // the answer gives feet
    EXPECT_EQ(current.Uv(), "1 (Low)");
    EXPECT_EQ(current.Sunrise(), "7:09 AM");
    EXPECT_EQ(current.Sunset(), "4:20 PM");
    EXPECT_EQ(current.AlertTitle(), "");

    EXPECT_TRUE(daily.Has(0));
    EXPECT_TRUE(daily.Has(9));
    EXPECT_FALSE(daily.Has(10));
    EXPECT_EQ(daily.DayLabel(0, false), "Saturday Dec 12");
    // The high of the day part, the low of the night after it.
    EXPECT_EQ(daily.HighLow(1, false), "37/26\xC2\xB0 F");
    EXPECT_EQ(daily.Condition(1, false), "Partly Cloudy");
    EXPECT_EQ(daily.Icon(1), "3");
    EXPECT_EQ(daily.Precipitation(1), "42%");
    EXPECT_EQ(daily.SunTimes(1), "7:09 AM / 4:20 PM");
    EXPECT_EQ(detailed.Detail(1).rfind("Partly cloudy. High 37F. Winds ", 0), 0u)
        << detailed.Detail(1);
    // The high a month-view cell shows is the one the detailed text gives.
    for (int offset = 1; offset < 10; ++offset) {
        const std::string highLow = daily.HighLow(offset, false);
        EXPECT_NE(
            detailed.Detail(offset).find(" High " + highLow.substr(0, highLow.find('/')) + "F."),
            std::string::npos)
            << highLow << " / " << detailed.Detail(offset);
    }

    // Hours start with the first whole hour after 12:35.
    EXPECT_EQ(hourly.HourLabel(CalDateTime(2026, 12, 12, 13, 10)), "1 PM");
    EXPECT_EQ(hourly.Temperature(CalDateTime(2026, 12, 12, 13, 10)), "36\xC2\xB0 F");
    EXPECT_EQ(hourly.HourLabel(CalDateTime(2026, 12, 13, 12, 0)), "12 PM");
    EXPECT_EQ(hourly.Temperature(CalDateTime(2026, 12, 12, 12, 30)), "");

    EXPECT_EQ(links.LinkText(1), "Weather data by Open-Meteo.com");
    EXPECT_EQ(links.LinkAddress(1), "https://open-meteo.com/");

    // Four feeds, one upstream request: they share the answer for the place and units.
    EXPECT_EQ(m_fake.Requests("/v1/forecast", "chicago"), 1);
    EXPECT_EQ(m_fake.TotalRequests(), 1);
}

TEST_F(OpenMeteoFeedsTest, SouthernPlaceFoundBySearchInMetricUnits)
{
    LocationSearch search(CacheDir());
    ASSERT_TRUE(search.Search("sydney", Request("").host));
    LocationList list;
    ASSERT_TRUE(search.FillList(list, "OM2147714"));
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].name, "Sydney, New South Wales, Australia");
    EXPECT_EQ(list.entries[0].id, "OM2147714");
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.entries[1].name, "Sydney, Nova Scotia, Canada");
    // Characters the feeds' parser cannot carry are dropped from names.
    EXPECT_EQ(list.entries[2].name, "Sydney  Co Test, United States");

    CurrentConditions current(CacheDir());
    ASSERT_TRUE(current.Fetch(Request("OM2147714", true)));
    EXPECT_EQ(current.LocationName(), "Sydney, New South Wales, Australia");
    EXPECT_EQ(current.LastUpdate(), "12/13/26 5:30 AM Local Time");
    EXPECT_EQ(current.Temperature(false), "18\xC2\xB0 C");
    EXPECT_EQ(current.Condition(), "Clear");
    EXPECT_EQ(current.Icon(), "21");
    EXPECT_EQ(current.Wind(), "CALM");
    EXPECT_EQ(current.Visibility(), "24.1 km");
    EXPECT_EQ(current.Pressure(), "1012.3mb (falling)");
    EXPECT_EQ(current.Sunrise(), "5:40 AM");
    EXPECT_EQ(current.Sunset(), "7:58 PM");
    // The search kept the place: its weather needed no look-up by id.
    EXPECT_EQ(m_fake.Requests("/v1/get"), 0);

    // Sydney's today is Sunday, a day ahead of this computer's.
    DailyForecast daily(CacheDir());
    ASSERT_TRUE(daily.Fetch(Request("OM2147714", true)));
    EXPECT_EQ(daily.DayLabel(1, false), "Sunday Dec 13");
    EXPECT_EQ(daily.DayLabel(0, false), "");
    EXPECT_NE(daily.HighLow(1, false).find("\xC2\xB0 C"), std::string::npos);
    EXPECT_EQ(m_fake.Requests("/v1/forecast", "sydney"), 1);
}

TEST_F(OpenMeteoFeedsTest, HalfHourOffsetAndADayWithMissingValues)
{
    CurrentConditions current(CacheDir());
    DailyForecast daily(CacheDir());
    DetailedForecast detailed(CacheDir());
    HourlyForecast hourly(CacheDir());
    ASSERT_TRUE(current.Fetch(Request("IN0002")));
    ASSERT_TRUE(daily.Fetch(Request("IN0002")));
    ASSERT_TRUE(detailed.Fetch(Request("IN0002")));
    ASSERT_TRUE(hourly.Fetch(Request("IN0002")));

    // 18:35 UTC is 0:05 the next day at UTC+5:30.
    EXPECT_EQ(current.LastUpdate(), "12/13/26 12:00 AM Local Time");
    EXPECT_EQ(current.Temperature(true), "52\xC2\xB0 (50\xC2\xB0) F");
    EXPECT_EQ(current.Condition(), "Fog");
    EXPECT_EQ(current.Icon(), "26");
    // Values the answer does not have: nothing shown, the same for every value.
    EXPECT_EQ(current.Humidity(), "");
    EXPECT_EQ(current.DewPoint(), "");
    EXPECT_EQ(current.WindGust(), "");
    EXPECT_EQ(current.Visibility(), "");
    EXPECT_EQ(current.Wind(), "NW 3mph");

    // Tuesday 15 December has no high, no sun times and no daytime data: the night part
    // stands in for the day.
    EXPECT_EQ(daily.DayLabel(3, false), "Tuesday Dec 15");
    EXPECT_EQ(daily.HighLow(3, false), "-/48\xC2\xB0 F");
    EXPECT_EQ(daily.SunTimes(3), " / ");
    EXPECT_EQ(daily.Condition(3, false), "Mostly Clear");
    EXPECT_EQ(detailed.Detail(3).rfind("Night: Mostly clear. Low ", 0), 0u) << detailed.Detail(3);
    EXPECT_EQ(daily.HighLow(2, false).find('-'), std::string::npos);

    // The hour at 3:00 has no temperature and no wind.
    const CalDateTime three(2026, 12, 13, 3, 15);
    EXPECT_EQ(hourly.HourLabel(three), "3 AM");
    EXPECT_EQ(hourly.Temperature(three), "");
    EXPECT_EQ(hourly.Wind(three, false), "");
    EXPECT_EQ(hourly.Temperature(CalDateTime(2026, 12, 13, 4, 0)).find("\xC2\xB0 F"), 2u);
}

TEST_F(OpenMeteoFeedsTest, UnreachableUpstreamGivesTheErrorAnswerAndDaybrookKeepsItsData)
{
    CurrentConditions current(CacheDir());
    ASSERT_TRUE(current.Fetch(Request("US0003")));
    ASSERT_TRUE(current.Save());
    const std::string before = current.XmlText();

    // Another service whose upstream is gone, with its own empty cache.
    test::TempFolder emptyCache;
    ServiceProcess cut({"--source", "open-meteo", "--forecast-url", "http://127.0.0.1:9",
                        "--geocoding-url", "http://127.0.0.1:9", "--cache", emptyCache.Path(),
                        "--now", kNow});
    ASSERT_GT(cut.Port(), 0);
    const WeatherRequest request{"http://127.0.0.1:" + std::to_string(cut.Port()), "US0003", false};
    std::string error;
    EXPECT_FALSE(current.Download(CurrentConditions::Address(request), &error));
    EXPECT_EQ(error, "The weather source could not be reached.");
    EXPECT_EQ(current.XmlText(), before);
    m_clock.Advance(25 * 60);
    EXPECT_EQ(current.AgeMinutes(), 25);
    EXPECT_EQ(current.LocationName(), "Chicago, IL");
}

TEST(OpenMeteoSourceTest, BadUpstreamAnswersBecomeErrorAnswersNeverWeather)
{
    FakeOpenMeteo fake;
    test::TempFolder cache;
    ServiceOptions options;
    std::string parseError;
    ASSERT_TRUE(ParseServiceOptions(OpenMeteoArgs(fake, cache.Path()), options, parseError));
    options.upstreamTimeoutMs = 400;
    const WeatherService service(options);
    const std::int64_t now = Utc(kNow);
    const QueryParams query = Ask({{"cc", "*"}, {"dayf", "10"}});

    struct Case {
        FakeOpenMeteo::Mode mode;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {FakeOpenMeteo::Mode::Refuse, 502,
         "The weather source refused the request: Latitude must be in range"},
        {FakeOpenMeteo::Mode::Truncate, 502,
         "The weather source sent an answer that could not be read."},
        {FakeOpenMeteo::Mode::Silent, 503, "The weather source could not be reached."},
    };
    for (const Case& c : cases) {
        fake.SetMode(c.mode);
        const auto start = std::chrono::steady_clock::now();
        const ServiceAnswer answer = service.AnswerAt("/weather/local/US0003", query, "", now);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(Value(answer.body, {"<error>", "<err>"}).rfind(c.message, 0), 0u) << answer.body;
        EXPECT_EQ(answer.body.find("<weather>"), std::string::npos);
    }
    // Nothing bad was kept: once the upstream is well again the weather comes.
    fake.SetMode(FakeOpenMeteo::Mode::Normal);
    const ServiceAnswer good = service.AnswerAt("/weather/local/US0003", query, "", now);
    EXPECT_EQ(good.status, 200);
    EXPECT_EQ(Value(good.body, {"<cc>", "<tmp>"}), "35");

    // Unknown places: a gazetteer-like id that is none, a geocoding id Open-Meteo does not know.
    for (const char* id : {"ZZ0000", "OM999", "OM", "OMx12", "OM0123"}) {
        const ServiceAnswer unknown =
            service.AnswerAt(std::string("/weather/local/") + id, query, "", now);
        EXPECT_EQ(unknown.status, 404) << id;
        EXPECT_EQ(Value(unknown.body, {"<err>"}), "Unknown location id.") << id;
    }
    EXPECT_EQ(fake.Requests("/v1/get"), 1);
}

TEST(OpenMeteoSourceTest, CacheServesEachFeedForItsTimeAcrossRestarts)
{
    FakeOpenMeteo fake;
    test::TempFolder cache;
    ServiceOptions options;
    std::string error;
    ASSERT_TRUE(ParseServiceOptions(OpenMeteoArgs(fake, cache.Path()), options, error));
    const std::int64_t t0 = Utc(kNow);
    const QueryParams current = Ask({{"cc", "*"}});
    const QueryParams forecast = Ask({{"dayf", "10"}});
    const auto forecasts = [&] { return fake.Requests("/v1/forecast", "chicago"); };
    {
        const WeatherService service(options);
        EXPECT_EQ(service.AnswerAt("/weather/local/US0003", current, "", t0).status, 200);
        EXPECT_EQ(forecasts(), 1);
        EXPECT_EQ(service.AnswerAt("/weather/local/US0003", current, "", t0 + 9 * 60).status, 200);
        EXPECT_EQ(service.AnswerAt("/weather/local/US0003", forecast, "", t0 + 50 * 60).status,
                  200);
        EXPECT_EQ(forecasts(), 1);
        // Current conditions older than ten minutes are asked for again.
        EXPECT_EQ(service.AnswerAt("/weather/local/US0003", current, "", t0 + 11 * 60).status, 200);
        EXPECT_EQ(forecasts(), 2);
    }
    // A restarted service finds the answer on disk.
    const WeatherService restarted(options);
    EXPECT_EQ(restarted.AnswerAt("/weather/local/US0003", forecast, "", t0 + 60 * 60).status, 200);
    EXPECT_EQ(forecasts(), 2);
    // Forecasts older than an hour are asked for again.
    EXPECT_EQ(restarted.AnswerAt("/weather/local/US0003", forecast, "", t0 + 72 * 60).status, 200);
    EXPECT_EQ(forecasts(), 3);
    EXPECT_TRUE(FileExists(cache.File("forecast-US0003-us.json")));

    // A cache folder that cannot be made still spares the upstream while the service runs.
    options.cacheFolder = cache.File("forecast-US0003-us.json") + "/below-a-file";
    const WeatherService unwritable(options);
    for (int minute = 0; minute < 5; ++minute)
        EXPECT_EQ(
            unwritable.AnswerAt("/weather/local/US0003", current, "", t0 + minute * 60).status,
            200);
    EXPECT_EQ(forecasts(), 4);
}

TEST(OpenMeteoProcessTest, EightClientsShareOneUpstreamRequestPerPlace)
{
    FakeOpenMeteo fake;
    fake.SetDelay(150); // so that the first requests for a place overlap
    test::TempFolder cache;
    ServiceProcess service(OpenMeteoArgs(fake, cache.Path()));
    ASSERT_GT(service.Port(), 0);
    const std::string keys = std::string("par=") + kPartnerId + "&key=" + kAccessKey;
    const std::vector<std::string> requests = {
        "/weather/local/US0003?cc=*&" + keys,
        "/weather/local/US0003?dayf=10&prod=xoap&" + keys,
        "/weather/local/US0003?hbhf=24&prod=xoap&" + keys,
        "/weather/local/IN0002?cc=*&" + keys,
        "/weather/local/IN0002?dayd=10&prod=xoap&" + keys,
        "/weather/local/OM2147714?cc=*&unit=m&" + keys,
        "/weather/local/OM2147714?hbhf=24&prod=xoap&unit=m&" + keys,
    };
    constexpr int kClients = 8;
    constexpr int kPerClient = 35;
    std::mutex mutex;
    std::map<std::size_t, std::string> seen; // the first answer to each request
    std::atomic<int> good{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", service.Port());
            client.set_read_timeout(10);
            client.set_keep_alive(true);
            for (int i = 0; i < kPerClient; ++i) {
                const std::size_t which = static_cast<std::size_t>(c + i) % requests.size();
                const auto result = client.Get(requests[which].c_str());
                if (!result || result->status != 200 ||
                    result->body.find("</weather>") == std::string::npos)
                    continue;
                std::lock_guard lock(mutex);
                const auto [first, inserted] = seen.emplace(which, result->body);
                if (inserted || first->second == result->body)
                    ++good;
            }
        });
    }
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(good.load(), kClients * kPerClient);
    EXPECT_EQ(fake.Requests("/v1/forecast", "chicago"), 1);
    EXPECT_EQ(fake.Requests("/v1/forecast", "delhi"), 1);
    EXPECT_EQ(fake.Requests("/v1/forecast", "sydney"), 1);
    EXPECT_EQ(fake.Requests("/v1/get"), 1);
    EXPECT_EQ(service.Terminate(), 0);
}

} // namespace
} // namespace daybrook::weatherd
