// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The Open-Meteo source on answers written the way Open-Meteo writes them: one UTC offset for the
// whole answer across a change of the clocks, zones whose offset is not a whole hour, partial
// answers and units other than the ones asked for.
#include "AnswerXml.h"
#include "ServiceOptions.h"
#include "WeatherService.h"
#include "ZoneRules.h"
#include "core/weatherd/FakeOpenMeteo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace daybrook::weatherd {
namespace {

// Reads a "YYYY-MM-DD HH:MM" UTC time; a text ParseUtcTime refuses fails the test and gives 0.
std::int64_t Utc(const std::string& text)
{
    std::int64_t t = 0;
    EXPECT_TRUE(ParseUtcTime(text, t)) << text;
    return t;
}

// The text of the element reached by finding each marker in turn; "" when one is missing.
std::string Value(const std::string& xml, std::initializer_list<std::string> markers)
{
    // Each search starts after the previous marker, so {"<cc>", "<wind>", "<s>"} finds the first
    // <s> after the first <wind> after <cc>.
    std::size_t at = 0;
    for (const std::string& marker : markers) {
        at = xml.find(marker, at);
        if (at == std::string::npos)
            return "";
        at += marker.size();
    }
    // Text up to the next '<': "<tmp>20</tmp>" gives "20"; an empty element also gives "", the
    // same as a missing one.
    return xml.substr(at, xml.find('<', at) - at);
}

// The clock hours of the hourly list, in its order.
std::vector<int> ClockHours(const std::string& xml)
{
    std::vector<int> hours;
    // Only hour elements written with h before c and digits in both are matched; the captured c is
    // the clock hour.
    const std::regex hour("<hour h=\"[0-9]+\" c=\"([0-9]+)\">");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), hour); it != std::sregex_iterator();
         ++it)
        hours.push_back(std::stoi((*it)[1]));
    return hours;
}

// Every query carries the partner id and access key, then the extra parameters.
QueryParams Ask(std::initializer_list<std::pair<const std::string, std::string>> extra)
{
    QueryParams query{{"par", kPartnerId}, {"key", kAccessKey}};
    query.insert(extra);
    return query;
}

ServiceOptions OptionsFor(const std::string& forecastUrl, const std::string& geocodingUrl,
                          const std::string& cache)
{
    // A refused option list fails the test, yet the options are still returned so the fixture can
    // be built.
    ServiceOptions options;
    std::string error;
    EXPECT_TRUE(ParseServiceOptions({"--source", "open-meteo", "--forecast-url", forecastUrl,
                                     "--geocoding-url", geocodingUrl, "--cache", cache},
                                    options, error))
        << error;
    return options;
}

TEST(ZoneRulesTest, OffsetsAcrossClockChangesInWholeAndNonWholeHourZones)
{
    struct Case {
        const char* zone;
        const char* utc;
        int offset; // seconds east of UTC
    };
    const Case cases[] = {
        {"America/Toronto", "2026-03-08 06:59", -5 * 3600},
        {"America/Toronto", "2026-03-08 07:00", -4 * 3600},
        {"America/Toronto", "2026-11-01 05:59", -4 * 3600},
        {"America/Toronto", "2026-11-01 06:00", -5 * 3600},
        {"Europe/Berlin", "2026-03-29 00:59", 3600},
        {"Europe/Berlin", "2026-03-29 01:00", 7200},
        {"Europe/Berlin", "2026-10-25 00:59", 7200},
        {"Europe/Berlin", "2026-10-25 01:00", 3600},
        {"Australia/Sydney", "2026-04-04 15:59", 11 * 3600},
        {"Australia/Sydney", "2026-04-04 16:00", 10 * 3600},
        {"Australia/Sydney", "2026-10-03 15:59", 10 * 3600},
        {"Australia/Sydney", "2026-10-03 16:00", 11 * 3600},
        {"Australia/Adelaide", "2026-10-03 16:29", 9 * 3600 + 1800},
        {"Australia/Adelaide", "2026-10-03 16:30", 10 * 3600 + 1800},
        {"Asia/Kolkata", "2026-07-01 12:00", 5 * 3600 + 1800},
        {"Asia/Kathmandu", "2026-12-12 18:35", 5 * 3600 + 2700},
        // Chatham goes to +13:45 at 2:45 local on the last Sunday of September.
        {"Pacific/Chatham", "2026-09-26 13:59", 12 * 3600 + 2700},
        {"Pacific/Chatham", "2026-09-26 14:00", 13 * 3600 + 2700},
        // Far beyond the changes a zone file lists: its standing rule.
        {"America/Toronto", "2071-07-01 12:00", -4 * 3600},
        {"America/Toronto", "2071-12-01 12:00", -5 * 3600},
        {"Pacific/Chatham", "2071-01-15 12:00", 13 * 3600 + 2700},
        {"Pacific/Chatham", "2071-06-15 12:00", 12 * 3600 + 2700},
        {"UTC", "2026-06-01 00:00", 0},
    };
    // Each zone is checked one minute before and at its change; Toronto's 06:59 UTC on 8 March is
    // 01:59 at -5:00, and 07:00 UTC is 03:00 at -4:00.
    for (const Case& c : cases) {
        const auto zone = ZoneRules::Find(c.zone);
        ASSERT_NE(zone, nullptr) << c.zone;
        EXPECT_EQ(zone->OffsetAt(Utc(c.utc)), c.offset) << c.zone << " " << c.utc;
    }
    // Find must turn down names that are not zone identifiers: empty, path escapes, absolute
    // paths, a bare region, a trailing slash.
    for (const char* notAZone :
         {"", "../../etc/passwd", "/etc/localtime", "America/../Europe/Berlin", "Nowhere/Town",
          "America", "Europe/Berlin/"})
        EXPECT_EQ(ZoneRules::Find(notAZone), nullptr) << notAZone;
    // Bytes that begin like a zone file but stop short give no rules.
    EXPECT_EQ(ZoneRules::FromFileBytes("TZif2 but cut off"), nullptr);
}

// Members are built in declaration order, so m_cache and m_fake exist before m_service's
// initializer reads their Path and Url.
class OpenMeteoAnswersTest : public ::testing::Test {
protected:
    test::TempFolder m_cache;
    FakeOpenMeteo m_fake;
    std::ostringstream m_log;
    WeatherService m_service{OptionsFor(m_fake.Url(), m_fake.Url(), m_cache.Path()), &m_log};

    // Asks the service at a fixed instant instead of the clock, so answers stay the same, and
    // requires status 200.
    std::string Answer(const std::string& id, const QueryParams& query, const std::string& now)
    {
        const ServiceAnswer answer =
            m_service.AnswerAt("/weather/local/" + id, query, "http://127.0.0.1:1", Utc(now));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.body;
    }
};

// Each answer was made the evening before the clocks change, with the offset in force then.
struct ChangeCase {
    const char* id;
    const char* place; // of the stand-in
    const char* file;
    const char* now; // UTC, half an hour into the local day of the change
    bool metric;
    // Leading clock hours of the hourly list: Toronto's spring {0, 1, 3, 4, 5} skips 2 as the
    // clocks jump, its autumn {1, 1, 2, 3, 4} repeats 1 as they fall back.
    std::vector<int> firstHours;
    const char* lsup;
    const char* sunriseToday;
    int laterDay; // a day after the change and its sunrise
    const char* laterSunrise;
};

const ChangeCase kChanges[] = {
    {"CA0001",
     "toronto",
     "forecast-toronto-spring-us.json",
     "2026-03-08 04:35",
     false,
     {0, 1, 3, 4, 5},
     "3/7/26 11:30 PM Local Time",
     "6:43 AM",
     2,
     "7:39 AM"},
    {"CA0001",
     "toronto",
     "forecast-toronto-autumn-us.json",
     "2026-11-01 04:35",
     false,
     {1, 1, 2, 3, 4},
     "11/1/26 12:30 AM Local Time",
     "6:39 AM",
     1,
     "6:40 AM"},
    {"DE0001",
     "berlin",
     "forecast-berlin-spring-metric.json",
     "2026-03-28 23:35",
     true,
     {1, 3, 4, 5},
     "3/29/26 12:30 AM Local Time",
     "6:53 AM",
     1,
     "6:51 AM"},
    {"DE0001",
     "berlin",
     "forecast-berlin-autumn-metric.json",
     "2026-10-24 22:35",
     true,
     {1, 2, 2, 3, 4},
     "10/25/26 12:30 AM Local Time",
     "6:57 AM",
     1,
     "6:59 AM"},
    {"AU0001",
     "sydney-au",
     "forecast-sydney-spring-metric.json",
     "2026-10-03 14:35",
     true,
     {1, 3, 4, 5},
     "10/4/26 12:30 AM Local Time",
     "6:34 AM",
     1,
     "6:33 AM"},
    {"AU0001",
     "sydney-au",
     "forecast-sydney-autumn-metric.json",
     "2026-04-04 13:35",
     true,
     {1, 2, 2, 3, 4},
     "4/5/26 12:30 AM Local Time",
     "5:56 AM",
     1,
     "5:57 AM"},
    // Half-hour zone: ACST +9:30 to ACDT +10:30.
    {"AU0005",
     "adelaide",
     "forecast-adelaide-spring-metric.json",
     "2026-10-03 15:05",
     true,
     {1, 3, 4, 5},
     "10/4/26 12:30 AM Local Time",
     "7:09 AM",
     1,
     "7:08 AM"},
    // Quarter-hour zone without summer time: +5:45.
    {"NP0001",
     "kathmandu",
     "forecast-kathmandu-f-knots.json",
     "2026-12-12 18:35",
     true,
     {1, 2, 3, 4},
     "12/13/26 12:15 AM Local Time",
     "6:50 AM",
     1,
     "6:50 AM"},
};

TEST_F(OpenMeteoAnswersTest, TimesAreTheRealLocalTimesAcrossAChangeOfTheClocks)
{
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.file);
        // The override for the place is set anew on each pass, so the Toronto, Berlin and Sydney
        // cases that share a place each get their own file.
        m_fake.ServeForecast(c.place, c.file);
        QueryParams query = Ask({{"cc", "*"}, {"dayf", "10"}, {"hbhf", "24"}});
        // Metric cases add unit=m; the others take the service's US units.
        if (c.metric)
            query.emplace("unit", "m");
        const std::string xml = Answer(c.id, query, c.now);

        const std::vector<int> hours = ClockHours(xml);
        // hbhf=24 asks for 24 hours; the check requires exactly that many after the change.
        ASSERT_EQ(hours.size(), 24u);
        EXPECT_EQ(std::vector<int>(hours.begin(), hours.begin() + c.firstHours.size()),
                  c.firstHours);
        EXPECT_EQ(Value(xml, {"<cc>", "<lsup>"}), c.lsup);
        EXPECT_EQ(Value(xml, {"<loc ", "<sunr>"}), c.sunriseToday);
        // Day 0's sunrise must equal the one under <loc>, both in today's local time.
        EXPECT_EQ(Value(xml, {"<day d=\"0\"", "<sunr>"}), c.sunriseToday);
        EXPECT_EQ(Value(xml, {"<day d=\"" + std::to_string(c.laterDay) + "\"", "<sunr>"}),
                  c.laterSunrise);
    }
}

// The day part of each detailed day must name the same high as the ten-day list: hi "72" with unit
// "F." expects " High 72F." in its text.
TEST_F(OpenMeteoAnswersTest, TenDayHighAndLowAreTheNumbersOfTheDetailedParts)
{
    int compared = 0;
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.file);
        m_fake.ServeForecast(c.place, c.file);
        QueryParams query = Ask({{"dayf", "10"}, {"dayd", "10"}});
        if (c.metric)
            query.emplace("unit", "m");
        const std::string xml = Answer(c.id, query, c.now);
        const std::string unit = c.metric ? "C." : "F.";
        const std::size_t detailed = xml.find("<dayd>");
        ASSERT_NE(detailed, std::string::npos);
        for (int d = 0; d < 10; ++d) {
            const std::string day = "<day d=\"" + std::to_string(d) + "\"";
            const std::string hi = Value(xml, {"<dayf>", day, "<hi>"});
            const std::string low = Value(xml, {"<dayf>", day, "<low>"});
            const std::string dayText = Value(xml, {"<dayd>", day, "<part p=\"d\">", "<t>"});
            const std::string nightText = Value(xml, {"<dayd>", day, "<part p=\"n\">", "<t>"});
            if (d == 0 && hi == "N/A") {
                // Toronto's answer is asked for late in the evening: today's day part is over.
                EXPECT_EQ(dayText, "N/A");
            } else {
                EXPECT_NE(dayText.find(" High " + hi + unit), std::string::npos)
                    << d << ": " << hi << " / " << dayText;
                ++compared;
            }
            EXPECT_NE(nightText.find(" Low " + low + unit), std::string::npos)
                << d << ": " << low << " / " << nightText;
            ++compared;
        }
    }
    // Eight cases × ten days × two parts is 160; one day 0 whose day part is over is left out,
    // giving 159.
    EXPECT_EQ(compared, 159);
}

TEST_F(OpenMeteoAnswersTest, AnswerWithoutHoursServesEveryRouteAndIsKept)
{
    // 18:35 UTC plus Mumbai's +5:30 is 00:05 on 13 December.
    const std::string now = "2026-12-12 18:35"; // five past midnight in Mumbai
    const std::string current = Answer("IN0001", Ask({{"cc", "*"}, {"unit", "m"}}), now);
    EXPECT_EQ(Value(current, {"<cc>", "<tmp>"}), "20");
    EXPECT_EQ(Value(current, {"<cc>", "<t>"}), "Fog");
    EXPECT_EQ(Value(current, {"<cc>", "<bar>", "<r>"}), "1017.6");
    // What only the hours could tell is missing, the one way the answer shows it.
    for (const char* missing : {"<vis>", "<dewp>", "<d>"})
        EXPECT_EQ(Value(current, {"<cc>", missing}), "") << missing;
    // The UV index is left empty too, with the elements that need the hours.
    EXPECT_EQ(Value(current, {"<cc>", "<uv>", "<i>"}), "");
    EXPECT_EQ(Value(current, {"<loc ", "<sunr>"}), "7:05 AM");

    // Asked five minutes later, so the kept answer can serve it.
    const std::string later =
        Answer("IN0001", Ask({{"dayf", "10"}, {"dayd", "10"}, {"hbhf", "24"}, {"unit", "m"}}),
               "2026-12-12 18:40");
    // The days' own figures and weather code stand in for the missing hours.
    EXPECT_EQ(Value(later, {"<dayf>", "<day d=\"0\"", "<hi>"}), "35");
    EXPECT_EQ(Value(later, {"<dayf>", "<day d=\"0\"", "<low>"}), "18");
    EXPECT_EQ(Value(later, {"<dayf>", "<day d=\"0\"", "<part p=\"d\">", "<t>"}), "Light Rain");
    EXPECT_EQ(Value(later, {"<dayd>", "<day d=\"0\"", "<part p=\"d\">", "<t>"}), "N/A");
    // No hourly data means no hour elements, yet the <hbhf> block is still written.
    EXPECT_TRUE(ClockHours(later).empty());
    EXPECT_NE(later.find("<hbhf>"), std::string::npos);
    // One upstream request: the partial answer was kept like a whole one.
    EXPECT_EQ(m_fake.Requests("/v1/forecast", "mumbai"), 1);
}

// 21:35 UTC at Copenhagen's summer +2:00 is 23:35; hours before the 5:10 sunrise count as night
// and the hour at 6 o'clock as day.
TEST_F(OpenMeteoAnswersTest, NightWithoutIsDayComesFromSunriseAndSunset)
{
    // 23:35 in Copenhagen on 25 July; the sun rises at 5:10 and sets at 21:30.
    const std::string xml =
        Answer("DK0001", Ask({{"cc", "*"}, {"hbhf", "24"}, {"unit", "m"}}), "2026-07-25 21:35");
    EXPECT_EQ(Value(xml, {"<cc>", "<icon>"}), "26"); // fog by night
    EXPECT_EQ(Value(xml, {"<hour h=\"1\" c=\"0\">", "<icon>"}), "26");
    EXPECT_EQ(Value(xml, {"<hour h=\"2\" c=\"1\">", "<icon>"}), "31");
    EXPECT_EQ(Value(xml, {"<hour h=\"7\" c=\"6\">", "<icon>"}), "5"); // cloudy by day
}

TEST_F(OpenMeteoAnswersTest, ValuesAreReadInTheUnitsTheAnswerNames)
{
    // Copenhagen's wind in m/s, shown in km/h.
    const std::string copenhagen =
        Answer("DK0001", Ask({{"cc", "*"}, {"unit", "m"}}), "2026-07-25 21:35");
    // 4.8 m/s × 3.6 = 17.28 km/h, rounded to 17; the gust of 7.7 m/s is 27.72, rounded to 28.
    EXPECT_EQ(Value(copenhagen, {"<cc>", "<wind>", "<s>"}), "17");    // 4.8 m/s
    EXPECT_EQ(Value(copenhagen, {"<cc>", "<wind>", "<gust>"}), "28"); // 7.7 m/s
    EXPECT_EQ(Value(copenhagen, {"<cc>", "<tmp>"}), "20");

    // Kathmandu asked for in metric units and answered in Fahrenheit and knots, the dew point
    // in a unit nobody knows.
    const std::string kathmandu =
        Answer("NP0001", Ask({{"cc", "*"}, {"hbhf", "2"}, {"unit", "m"}}), "2026-12-12 18:35");
    // (38.5 − 32) × 5/9 = 3.6 °C, rounded to 4; the feels-like 34.9 F gives 1.6, rounded to 2.
    EXPECT_EQ(Value(kathmandu, {"<cc>", "<tmp>"}), "4");          // 38.5 F
    EXPECT_EQ(Value(kathmandu, {"<cc>", "<flik>"}), "2");         // 34.9 F
    // 5.9 kn × 1.852 = 10.9 km/h, rounded to 11; hour 1's 6.5 kn gives 12.0, rounded to 12.
    EXPECT_EQ(Value(kathmandu, {"<cc>", "<wind>", "<s>"}), "11"); // 5.9 kn
    // A value in a unit the service can't read is left empty and logged, not shown unconverted.
    EXPECT_EQ(Value(kathmandu, {"<cc>", "<dewp>"}), "");
    EXPECT_EQ(Value(kathmandu, {"<hour h=\"1\"", "<tmp>"}), "3"); // 37.0 F
    EXPECT_EQ(Value(kathmandu, {"<hour h=\"1\"", "<s>"}), "12");  // 6.5 kn
    EXPECT_EQ(Value(kathmandu, {"<hour h=\"1\"", "<dewp>"}), "");
    EXPECT_NE(m_log.str().find("dew_point_2m in the unknown unit \"K\""), std::string::npos)
        << m_log.str();

    // The same answer asked for in US units: Fahrenheit back to Fahrenheit, knots to mph.
    const std::string us = Answer("NP0001", Ask({{"cc", "*"}}), "2026-12-12 18:35");
    EXPECT_EQ(Value(us, {"<cc>", "<flik>"}), "35");       // 34.9 F
    // 5.9 kn × 1.151 = 6.8 mph, rounded to 7.
    EXPECT_EQ(Value(us, {"<cc>", "<wind>", "<s>"}), "7"); // 5.9 kn
}

TEST(OpenMeteoAddressTest, UrlOptionsTakeTheBaseOrTheEndpointAndA404IsLoggedWithItsAddress)
{
    struct Case {
        const char* option;
        const char* value;
        const char* base;
    };
    // A trailing /v1 endpoint, /v1, or slash is cut back to the base the service adds its own
    // paths to.
    const Case cases[] = {
        {"--forecast-url", "https://api.open-meteo.com", "https://api.open-meteo.com"},
        {"--forecast-url", "https://api.open-meteo.com/v1/forecast/", "https://api.open-meteo.com"},
        {"--forecast-url", "http://127.0.0.1:8080/om/v1", "http://127.0.0.1:8080/om"},
        {"--geocoding-url", "https://geo.example/v1/search", "https://geo.example"},
        {"--geocoding-url", "https://geo.example/v1/get", "https://geo.example"},
        {"--geocoding-url", "https://geo.example/", "https://geo.example"},
    };
    for (const Case& c : cases) {
        ServiceOptions options;
        std::string error;
        ASSERT_TRUE(ParseServiceOptions({c.option, c.value}, options, error)) << error;
        EXPECT_EQ(std::string(c.option) == "--forecast-url" ? options.forecastUrl
                                                            : options.geocodingUrl,
                  c.base)
            << c.value;
    }
    ServiceOptions refused;
    std::string error;
    // An address with a query string is refused.
    EXPECT_FALSE(ParseServiceOptions({"--forecast-url", "https://x.example/v1/forecast?a=1"},
                                     refused, error));
    EXPECT_NE(std::string(ServiceUsage()).find(".../v1/forecast"), std::string::npos);

    FakeOpenMeteo fake;
    test::TempFolder cache;
    const QueryParams query = Ask({{"cc", "*"}});
    // The inner block ends the first service before the second is made.
    const std::int64_t now = Utc("2026-12-12 18:35");
    {
        // The endpoint's address works like the base.
        const WeatherService service(
            OptionsFor(fake.Url() + "/v1/forecast", fake.Url() + "/v1/search", cache.Path()));
        EXPECT_EQ(service.AnswerAt("/weather/local/US0003", query, "", now).status, 200);
        // Latitude 41.88 is matched to chicago, so the request is counted under that name.
        EXPECT_EQ(fake.Requests("/v1/forecast", "chicago"), 1);
    }
    std::ostringstream log;
    // A fresh cache folder means nothing kept by the first service can answer in place of the
    // upstream request.
    test::TempFolder otherCache;
    const WeatherService wrong(OptionsFor(fake.Url() + "/elsewhere", fake.Url(), otherCache.Path()),
                               &log);
    const ServiceAnswer answer = wrong.AnswerAt("/weather/local/US0003", query, "", now);
    // The server has no route under /elsewhere, so it answers 404, and the service passes this on
    // as 502 with the status in <err>.
    EXPECT_EQ(answer.status, 502);
    EXPECT_EQ(Value(answer.body, {"<err>"}), "The weather source answered with status 404.");
    // The log must show the full address asked for, with the latitude written to four decimals.
    const std::string asked = fake.Url() + "/elsewhere/v1/forecast?latitude=41.8800";
    EXPECT_NE(log.str().find("GET " + asked), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("(404)"), std::string::npos) << log.str();
}

} // namespace
} // namespace daybrook::weatherd
