// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "WeatherService.h"

#include "AnswerXml.h"
#include "Gazetteer.h"
#include "LocalClock.h"
#include "ServiceOptions.h"
#include "WeatherModel.h"
#include "platform/FileSystem.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace daybrook::weatherd {
namespace {

// Base address handed to the service as the host it builds links from; the link and alert checks
// below expect their addresses to begin with it, as in kBase + "/links/travel/US0003".
const std::string kBase = "http://127.0.0.1:8642";

// Starts every weather query with the partner id and access key; the first cases of
// BadRequestsGetTheErrorForm show that a wrong or missing key turns the same path into a 403.
QueryParams WeatherQuery(std::initializer_list<std::pair<const std::string, std::string>> extra)
{
    QueryParams query{{"par", kPartnerId}, {"key", kAccessKey}};
    query.insert(extra);
    return query;
}

// Reads "YYYY-MM-DD HH:MM" as a UTC instant in seconds; a text ParseUtcTime rejects is reported as
// a test failure naming that text, and t starts at 0.
std::int64_t Utc(const char* text)
{
    std::int64_t t = 0;
    EXPECT_TRUE(ParseUtcTime(text, t)) << text;
    return t;
}

// The text of the element reached by finding each marker in turn ("<cc>", "<tmp>"); "" when a
// marker is missing.
std::string Value(const std::string& xml, std::initializer_list<std::string> markers)
{
    // Each search starts where the previous marker ended, so later markers bind to the first match
    // after the earlier ones. For "<cc><tmp>35</tmp>" with {"<cc>", "<tmp>"}, at lands just past
    // "<tmp>" and the text up to the next '<' is "35".
    std::size_t at = 0;
    for (const std::string& marker : markers) {
        at = xml.find(marker, at);
        if (at == std::string::npos)
            return "";
        at += marker.size();
    }
    // With no '<' after the last marker, find gives npos and substr clamps to the end of the
    // string.
    return xml.substr(at, xml.find('<', at) - at);
}

// Keeps only the body; tests that check the status call AnswerAt directly.
std::string Answer(const WeatherService& service, const std::string& path, const QueryParams& q,
                   std::int64_t now)
{
    return service.AnswerAt(path, q, kBase, now).body;
}

// One case per way a request goes wrong: wrong partner id, wrong key or no key give 403; an
// unknown or empty id gives 404; a zero day count or a non-numeric hour count gives 400; a blank
// or missing search term gives 400; an unknown path gives 404.
TEST(WeatherServiceTest, BadRequestsGetTheErrorForm)
{
    const WeatherService service{ServiceOptions{}};
    const std::int64_t now = Utc("2026-12-12 19:35");
    struct Case {
        std::string path;
        QueryParams query;
        int status;
    };
    const Case cases[] = {
        {"/weather/local/US0003", {{"cc", "*"}, {"par", "1047265838"}, {"key", kAccessKey}}, 403},
        {"/weather/local/US0003", {{"cc", "*"}, {"par", kPartnerId}, {"key", "nope"}}, 403},
        {"/weather/local/US0003", {{"cc", "*"}, {"par", kPartnerId}}, 403},
        {"/weather/local/XX9999", WeatherQuery({{"cc", "*"}}), 404},
        {"/weather/local/", WeatherQuery({{"cc", "*"}}), 404},
        {"/weather/local/US0003", WeatherQuery({{"dayf", "0"}}), 400},
        {"/weather/local/US0003", WeatherQuery({{"hbhf", "24h"}}), 400},
        {"/search/search", {{"where", "  "}}, 400},
        {"/search/search", {}, 400},
        {"/nothing/here", {}, 404},
    };
    for (const Case& c : cases) {
        const ServiceAnswer answer = service.AnswerAt(c.path, c.query, kBase, now);
        EXPECT_EQ(answer.status, c.status) << c.path;
        EXPECT_NE(answer.body.find("<error>"), std::string::npos) << c.path;
        // The error form must carry a message inside <err>, not only the outer element.
        EXPECT_FALSE(Value(answer.body, {"<error>", "<err>"}).empty()) << c.path;
        EXPECT_EQ(answer.body.find("<weather>"), std::string::npos) << c.path;
    }
}

TEST(WeatherServiceTest, AnswersCarryEveryElementTheFeedsReadInTheirForms)
{
    const WeatherService service{ServiceOptions{}};
    // 13:35 in Chicago (UTC-6 in December).
    const std::string xml =
        Answer(service, "/weather/local/US0003",
               WeatherQuery(
                   {{"cc", "*"}, {"dayf", "10"}, {"dayd", "10"}, {"hbhf", "24"}, {"link", "xoap"}}),
               Utc("2026-12-12 19:35"));
    // With no unit parameter the header carries the US units.
    EXPECT_EQ(Value(xml, {"<head>", "<ut>"}), "F");
    EXPECT_EQ(Value(xml, {"<head>", "<ud>"}), "mi");
    EXPECT_EQ(Value(xml, {"<head>", "<us>"}), "mph");
    EXPECT_EQ(Value(xml, {"<head>", "<up>"}), "in");
    EXPECT_EQ(Value(xml, {"<head>", "<ur>"}), "in");
    EXPECT_EQ(Value(xml, {"<loc", "<dnam>"}), "Chicago, IL (demo)");
    EXPECT_EQ(Value(xml, {"<cc>", "<lsup>"}), "12/12/26 1:35 PM Local Time");
    EXPECT_EQ(Value(xml, {"<dayf>", "<lsup>"}), "12/12/26 1:35 PM Local Time");
    EXPECT_EQ(Value(xml, {"<hbhf>", "<lsup>"}), "12/12/26 1:35 PM Local Time");
    // These patterns fix the text forms the feeds parse: whole numbers with an optional sign,
    // decimals such as a pressure reading, and 12-hour clock times.
    const std::regex number("-?[0-9]+");
    const std::regex decimal("[0-9]+\\.[0-9]+");
    const std::regex clock("(1[0-2]|[1-9]):[0-5][0-9] (AM|PM)");
    EXPECT_TRUE(std::regex_match(Value(xml, {"<loc", "<sunr>"}), clock));
    EXPECT_TRUE(std::regex_match(Value(xml, {"<loc", "<suns>"}), clock));
    for (const char* tag : {"<tmp>", "<flik>", "<icon>", "<hmid>", "<dewp>"})
        EXPECT_TRUE(std::regex_match(Value(xml, {"<cc>", tag}), number)) << tag;
    EXPECT_TRUE(std::regex_match(Value(xml, {"<cc>", "<bar>", "<r>"}), decimal));
    EXPECT_TRUE(std::regex_match(Value(xml, {"<cc>", "<bar>", "<d>"}),
                                 std::regex("rising|falling|steady")));
    EXPECT_FALSE(Value(xml, {"<cc>", "<wind>", "<t>"}).empty());
    EXPECT_FALSE(Value(xml, {"<cc>", "<wind>", "<gust>"}).empty());
    EXPECT_FALSE(Value(xml, {"<cc>", "<t>"}).empty());
    EXPECT_TRUE(std::regex_match(Value(xml, {"<cc>", "<uv>", "<i>"}), number));
    EXPECT_FALSE(Value(xml, {"<cc>", "<uv>", "<t>"}).empty());

    // Ten days from today, with weekday and date attributes the feeds map by.
    EXPECT_NE(xml.find("<day d=\"0\" t=\"Saturday\" dt=\"Dec 12\">"), std::string::npos);
    EXPECT_NE(xml.find("<day d=\"9\" t=\"Monday\" dt=\"Dec 21\">"), std::string::npos);
    EXPECT_EQ(xml.find("<day d=\"10\""), std::string::npos);
    EXPECT_NE(Value(xml, {"<dayd>", "<day d=\"3\"", "<part p=\"n\">", "<t>"}).find("Low "),
              std::string::npos);
    // Hours run from the first whole hour after now.
    EXPECT_NE(xml.find("<hour h=\"1\" c=\"14\">"), std::string::npos);
    EXPECT_NE(xml.find("<hour h=\"11\" c=\"0\">"), std::string::npos);
    EXPECT_NE(xml.find("<hour h=\"24\" c=\"13\">"), std::string::npos);
    EXPECT_EQ(Value(xml, {"<link pos=\"1\">", "<t>"}), kDemoCredit);
    EXPECT_EQ(Value(xml, {"<link pos=\"3\">", "<l>"}), kBase + "/links/travel/US0003");
    EXPECT_EQ(Value(xml, {"<link pos=\"4\">", "<t>"}), "Ten-Day Planner (demo)");
    // The answers are read by a parser that decodes no entities: none may appear.
    EXPECT_EQ(xml.find('&'), std::string::npos);
}

// Each place is asked twice at the same instant, once in US units and once with unit=m, so both
// answers come from the same weather.
TEST(WeatherServiceTest, MetricUnitsConvertTheSameWeather)
{
    const WeatherService service{ServiceOptions{}};
    const std::int64_t now = Utc("2027-07-04 15:10");
    for (const char* id : {"US0003", "GB0001", "AU0001", "IN0002"}) {
        const std::string path = std::string("/weather/local/") + id;
        const std::string f = Answer(service, path, WeatherQuery({{"cc", "*"}}), now);
        const std::string c =
            Answer(service, path, WeatherQuery({{"cc", "*"}, {"unit", "m"}}), now);
        EXPECT_EQ(Value(c, {"<head>", "<ut>"}), "C");
        EXPECT_EQ(Value(c, {"<head>", "<ud>"}), "km");
        EXPECT_EQ(Value(c, {"<head>", "<us>"}), "km/h");
        EXPECT_EQ(Value(c, {"<head>", "<ur>"}), "mb");
        const double fahrenheit = std::stod(Value(f, {"<cc>", "<tmp>"}));
        const double celsius = std::stod(Value(c, {"<cc>", "<tmp>"}));
        // Both temperatures are rounded before they are sent, so the check allows one degree: 20 C
        // should read about 68 F.
        EXPECT_NEAR(fahrenheit, celsius * 9 / 5 + 32, 1.0) << id;
        const double inches = std::stod(Value(f, {"<cc>", "<bar>", "<r>"}));
        const double millibars = std::stod(Value(c, {"<cc>", "<bar>", "<r>"}));
        // Inches of mercury are about 0.02953 per millibar: 1013 mb gives about 29.91 in.
        EXPECT_NEAR(inches, millibars * 0.02953, 0.01) << id;
        EXPECT_GT(millibars, 960);
        EXPECT_LT(millibars, 1050);
        // The condition text does not depend on the units.
        EXPECT_EQ(Value(f, {"<cc>", "<t>"}), Value(c, {"<cc>", "<t>"})) << id;
    }
}

// Two separate services must agree byte for byte, so the generated weather depends only on the
// place and the time asked about.
TEST(WeatherServiceTest, SamePlaceAndHourGiveTheSameWeather)
{
    const WeatherService one{ServiceOptions{}};
    const WeatherService two{ServiceOptions{}};
    const QueryParams query = WeatherQuery({{"cc", "*"}, {"dayf", "10"}, {"hbhf", "24"}});
    const std::int64_t now = Utc("2026-03-01 10:05");
    const std::string a = Answer(one, "/weather/local/FR0001", query, now);
    EXPECT_EQ(a, Answer(two, "/weather/local/FR0001", query, now));
    EXPECT_NE(a, Answer(one, "/weather/local/DE0001", query, now));

    // Later in the same hour only the times move.
    const std::string later =
        Answer(one, "/weather/local/FR0001", WeatherQuery({{"cc", "*"}}), now + 40 * 60);
    const std::string earlier =
        Answer(one, "/weather/local/FR0001", WeatherQuery({{"cc", "*"}}), now);
    for (const char* tag : {"<tmp>", "<t>", "<hmid>", "<vis>", "<dewp>", "<icon>"})
        EXPECT_EQ(Value(later, {"<cc>", tag}), Value(earlier, {"<cc>", tag})) << tag;
    EXPECT_NE(Value(later, {"<cc>", "<lsup>"}), Value(earlier, {"<cc>", "<lsup>"}));

    // The daily forecast of a day does not depend on when it is asked for.
    const std::string dayBefore = Answer(one, "/weather/local/FR0001", query, now - 86400);
    EXPECT_EQ(Value(dayBefore, {"<day d=\"1\"", "<low>"}), Value(a, {"<day d=\"0\"", "<low>"}));
    EXPECT_EQ(Value(dayBefore, {"<day d=\"1\"", "<part p=\"n\">", "<t>"}),
              Value(a, {"<day d=\"0\"", "<part p=\"n\">", "<t>"}));
}

// Checks each city at four instants spread over the year and over the hours of the day, converted
// to the city's local time.
TEST(WeatherServiceTest, CurrentTemperatureLiesBetweenTheDaysLowAndHigh)
{
    const WeatherService service{ServiceOptions{}};
    const QueryParams query = WeatherQuery({{"cc", "*"}, {"dayf", "1"}, {"hbhf", "2"}});
    int checked = 0;
    for (const City& city : Cities()) {
        for (const char* when :
             {"2026-01-15 06:00", "2026-04-20 14:30", "2026-07-04 21:45", "2026-10-11 02:15"}) {
            const std::int64_t now = Utc(when);
            const LocalTime local = ToLocal(city, now);
            const std::string xml =
                Answer(service, std::string("/weather/local/") + city.id, query, now);
            const std::string high = Value(xml, {"<day d=\"0\"", "<hi>"});
            const int low = std::stoi(Value(xml, {"<day d=\"0\"", "<low>"}));
            const int temperature = std::stoi(Value(xml, {"<cc>", "<tmp>"}));
            // The high is the day part's (7:00 to 19:00), the low the following night's.
            if (local.hour >= 19) {
                EXPECT_LE(low, temperature) << city.id << " " << when;
            }
            if (local.hour < 15) {
                // Only hours from 7:00 to before 15:00 are held to the day's high, and only they
                // count towards checked.
                if (local.hour >= 7) {
                    EXPECT_LE(temperature, std::stoi(high)) << city.id << " " << when;
                    ++checked;
                }
            } else {
                // Once the afternoon is over today's day part is marked passed.
                EXPECT_EQ(high, "N/A") << city.id;
                EXPECT_EQ(Value(xml, {"<day d=\"0\"", "<part p=\"d\">", "<t>"}), "N/A");
                EXPECT_NE(Value(xml, {"<day d=\"0\"", "<part p=\"n\">", "<t>"}), "N/A");
            }
            // The first hour is the next whole local hour: at 23:10 it is (23 + 1) % 24 = 0.
            const std::string firstHour =
                "<hour h=\"1\" c=\"" + std::to_string((local.hour + 1) % 24) + "\">";
            EXPECT_NE(xml.find(firstHour), std::string::npos) << city.id << " " << when;
        }
    }
    // Ensures enough samples fell into the bounded window for the check to mean something.
    EXPECT_GT(checked, 100);
}

TEST(LocalClockTest, SummerTimeRulesAndSunTimes)
{
    struct Offset {
        const char* id;
        const char* utc;
        int minutes;
    };
    // The switch instants show local 2:00 in each case: 07:00 UTC at -300 on 8 March, 06:00 UTC at
    // -240 on 1 November, and 01:00 UTC for GB0001. Southern places are an hour ahead in January,
    // and half-hour offsets such as 630 and 330 must survive.
    const Offset offsets[] = {
        {"US0001", "2026-01-10 12:00", -300}, {"US0001", "2026-07-10 12:00", -240},
        {"US0001", "2026-03-08 06:59", -300}, {"US0001", "2026-03-08 07:00", -240},
        {"US0001", "2026-11-01 05:59", -240}, {"US0001", "2026-11-01 06:00", -300},
        {"GB0001", "2026-03-29 00:59", 0},    {"GB0001", "2026-03-29 01:00", 60},
        {"AU0001", "2026-01-10 12:00", 660},  {"AU0001", "2026-07-10 12:00", 600},
        {"AU0005", "2026-01-10 12:00", 630},  {"NZ0001", "2026-01-10 12:00", 780},
        {"US0005", "2026-07-10 12:00", -420}, {"IN0002", "2026-07-10 12:00", 330},
    };
    // FindCity is dereferenced without a check, so every id listed must be in the gazetteer.
    for (const Offset& o : offsets)
        EXPECT_EQ(UtcOffsetAt(*FindCity(o.id), Utc(o.utc)), o.minutes) << o.id << " " << o.utc;

    // Published sunrise and sunset, local time, to within three minutes.
    struct Sun {
        const char* id;
        int year, month, day;
        int rise, set; // minutes after local midnight
    };
    const Sun suns[] = {
        {"US0003", 2026, 12, 12, 7 * 60 + 9, 16 * 60 + 20},
        {"GB0001", 2026, 6, 21, 4 * 60 + 43, 21 * 60 + 21},
        {"AU0001", 2026, 12, 21, 5 * 60 + 41, 20 * 60 + 5},
        {"SG0001", 2026, 3, 20, 7 * 60 + 10, 19 * 60 + 16},
    };
    for (const Sun& s : suns) {
        const City& city = *FindCity(s.id);
        const SunDay sun = SunTimesOn(city, s.year, s.month, s.day);
        ASSERT_TRUE(sun.rises);
        const LocalTime rise = ToLocal(city, sun.sunrise);
        const LocalTime set = ToLocal(city, sun.sunset);
        EXPECT_NEAR(rise.hour * 60 + rise.minute, s.rise, 3) << s.id;
        EXPECT_NEAR(set.hour * 60 + set.minute, s.set, 3) << s.id;
        // Sunrise must fall on the asked local date, not the day before after the offset is
        // applied.
        EXPECT_EQ(rise.day, s.day);
    }
    // Night icons after dark, day icons by day.
    const City& chicago = *FindCity("US0003");
    // 04:00 UTC on 13 December is 22:00 on the 12th in Chicago at UTC-6, after dark; 18:00 UTC is
    // noon. Night icons are numbered above 20.
    EXPECT_TRUE(WeatherAt(chicago, Utc("2026-12-13 04:00")).night);
    EXPECT_FALSE(WeatherAt(chicago, Utc("2026-12-12 18:00")).night);
    EXPECT_GT(WeatherAt(chicago, Utc("2026-12-13 04:00")).Icon(), 20);
}

TEST(WeatherServiceTest, SearchMatchesNamesRegionsAndPostalCodes)
{
    const WeatherService service{ServiceOptions{}};
    struct Case {
        const char* where;
        std::vector<std::string> ids;
    };
    // Matching ignores case and finds partial names ("spring" gives three places), region text,
    // country names, ids and postal codes, including one with a "-1234" suffix; no match still
    // answers 200 with an empty list.
    const Case cases[] = {
        {"spring", {"US0036", "US0037", "US0038"}},
        {"SPRINGFIELD, il", {"US0036"}},
        {"portland", {"US0024", "US0039"}},
        {"60601", {"US0003"}},
        {"10001-1234", {"US0001"}},
        {"new zealand", {"NZ0001", "NZ0002", "NZ0003"}},
        {"gb0001", {"GB0001"}},
        {"Atlantis", {}},
    };
    for (const Case& c : cases) {
        const ServiceAnswer answer =
            service.AnswerAt("/search/search", {{"where", c.where}}, kBase, 0);
        EXPECT_EQ(answer.status, 200) << c.where;
        std::vector<std::string> ids;
        const std::regex loc("<loc id=\"([A-Z0-9]+)\">([^<]+)</loc>");
        for (auto it = std::sregex_iterator(answer.body.begin(), answer.body.end(), loc);
             it != std::sregex_iterator(); ++it) {
            ids.push_back((*it)[1]);
            // Each listed name must be the city's display name with the demo label appended.
            EXPECT_EQ((*it)[2].str(), FindCity((*it)[1].str())->DisplayName() + " (demo)");
        }
        EXPECT_EQ(ids, c.ids) << c.where;
        EXPECT_NE(answer.body.find("<search>"), std::string::npos);
        EXPECT_EQ(answer.body.find("<error>"), std::string::npos);
    }
    // Guards that the gazetteer is large enough for the sampling tests above and below.
    EXPECT_GE(Cities().size(), 100u);
}

TEST(WeatherServiceTest, ForcedAlertsRaiseAndClearAndNaturalOnesAreRare)
{
    ServiceOptions options;
    std::string error;
    // The id is given in lower case and still matches US0003; the angle brackets in the title are
    // dropped from the answer, and "GB0001=" forces an empty title.
    ASSERT_TRUE(ParseServiceOptions({"--alert", "us0003=Blizzard <Warning>", "--alert", "GB0001="},
                                    options, error))
        << error;
    const WeatherService service(options);
    const std::int64_t now = Utc("2026-12-12 19:35");
    const std::string chicago =
        Answer(service, "/weather/local/US0003", WeatherQuery({{"cc", "*"}}), now);
    EXPECT_EQ(Value(chicago, {"<swa>", "<a>", "<t>"}), "Blizzard Warning");
    // The alert links to a page on this service, built from the base address and the id.
    EXPECT_EQ(Value(chicago, {"<swa>", "<a>", "<l>"}), kBase + "/alert/US0003");
    const ServiceAnswer page = service.AnswerAt("/alert/US0003", {}, kBase, now);
    EXPECT_NE(page.body.find("Blizzard Warning"), std::string::npos);
    // Every page of the demo says it is demo weather, the home page first of all.
    EXPECT_NE(page.body.find(kDemoCredit), std::string::npos);
    const ServiceAnswer home = service.AnswerAt("/", {}, kBase, now);
    EXPECT_NE(home.body.find(kDemoCredit), std::string::npos);
    EXPECT_NE(home.body.find("Chicago, IL (demo)"), std::string::npos);

    // Alerts come with the weather: over a year of afternoons some places have one, most do not.
    const WeatherService plain{ServiceOptions{}};
    int alerts = 0;
    int samples = 0;
    for (const City& city : Cities()) {
        // Days 0, 5, ..., 360 give 73 afternoons per city, all at 15:00 UTC.
        for (int day = 0; day < 365; day += 5, ++samples) {
            if (!plain.AlertTitle(city, Utc("2026-01-01 15:00") + day * 86400LL).empty())
                ++alerts;
        }
        // A forced empty title means no alert at all.
        if (std::string(city.id) == "GB0001") {
            // Every day of the year is checked for GB0001, because a forced empty title must hold
            // on all of them.
            for (int day = 0; day < 365; ++day)
                EXPECT_TRUE(
                    service.AlertTitle(city, Utc("2026-01-01 15:00") + day * 86400LL).empty());
        }
    }
    // With 100 cities that is 7300 samples, so alerts must number more than 14 and fewer than
    // 1460.
    EXPECT_GT(alerts, samples / 500);
    EXPECT_LT(alerts, samples / 5);
}

TEST(WeatherIconsTest, EveryConditionTheServiceSendsHasBothPictures)
{
    // Collect the icons of a year of hours and forecast parts across many climates.
    std::set<int> sent;
    for (const char* id : {"US0003", "US0005", "US0014", "CA0007", "GB0001", "IN0001", "RU0001",
                           "SG0001", "AE0001", "US0035", "IS0001", "JP0003"}) {
        const City& city = *FindCity(id);
        // One sample every five hours, about 1752 per city, so the hours drift through the day
        // across the year.
        for (std::int64_t t = Utc("2026-01-01 00:00"); t < Utc("2027-01-01 00:00"); t += 5 * 3600)
            sent.insert(WeatherAt(city, t).Icon());
    }
    const std::vector<int> all = AllIconNumbers();
    for (int icon : sent)
        EXPECT_TRUE(std::find(all.begin(), all.end(), icon) != all.end()) << icon;
    // At least 30 distinct icons must be produced across these places.
    EXPECT_GE(sent.size(), 30u);

    const std::string images = std::string(DAYBROOK_SOURCE_DIR) + "/data/Images/";
    std::vector<std::string> files;
    for (int icon : all) {
        // Every icon number needs a 32-pixel and a 64-pixel picture.
        files.push_back(images + "Icons32/" + std::to_string(icon) + ".gif");
        files.push_back(images + "Icons64/" + std::to_string(icon) + ".gif");
    }
    files.push_back(images + "Icons32/ZOZovor_32px.gif");
    for (const std::string& file : files) {
        std::string bytes;
        ASSERT_TRUE(ReadFile(file, bytes)) << file;
        // A GIF's header and logical screen descriptor take 13 bytes; the width read below sits
        // inside them.
        ASSERT_GT(bytes.size(), 13u) << file;
        EXPECT_EQ(bytes.substr(0, 6), "GIF89a") << file;
        // Bytes 6 and 7 hold the logical screen width, low byte first.
        const int width =
            static_cast<unsigned char>(bytes[6]) | static_cast<unsigned char>(bytes[7]) << 8;
        EXPECT_EQ(width, file.find("Icons64") != std::string::npos ? 64 : 32) << file;
        // A graphic control extension with the transparency flag set.
        const std::size_t control = bytes.find("\x21\xF9\x04");
        ASSERT_NE(control, std::string::npos) << file;
        // The byte after the block size is the packed field; its lowest bit is the transparent
        // colour flag.
        EXPECT_TRUE(bytes[control + 3] & 1) << file;
    }
}

TEST(ServiceOptionsTest, CommandLine)
{
    ServiceOptions options;
    std::string error;
    // Before parsing, a default ServiceOptions uses the demo source.
    EXPECT_EQ(options.source, WeatherSource::Demo);
    ASSERT_TRUE(ParseServiceOptions({"--port", "0", "--bind=127.0.0.2", "--now", "2026-12-12 13:35",
                                     "--delay", "250", "--garbage", "--source", "open-meteo",
                                     "--forecast-url", "http://127.0.0.1:9/", "--cache", "/tmp/c",
                                     "--timeout", "1500"},
                                    options, error));
    EXPECT_EQ(options.source, WeatherSource::OpenMeteo);
    // The trailing slash of the forecast address is removed, and the geocoding address keeps its
    // default because none was given.
    EXPECT_EQ(options.forecastUrl, "http://127.0.0.1:9");
    EXPECT_EQ(options.geocodingUrl, "https://geocoding-api.open-meteo.com");
    EXPECT_EQ(options.cacheFolder, "/tmp/c");
    EXPECT_EQ(options.upstreamTimeoutMs, 1500);
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.bind, "127.0.0.2");
    // Giving --now turns on the fixed clock as well as storing the instant.
    EXPECT_TRUE(options.fixedClock);
    EXPECT_EQ(options.fixedNow, Utc("2026-12-12 13:35"));
    EXPECT_EQ(options.delayMs, 250);
    EXPECT_TRUE(options.garbage);

    // Rejected are a port outside 0 to 65535, a missing value, an impossible date, a date without
    // time, hour 24, an alert lacking an id or an "=", a delay that is too long, an unknown flag
    // or source, an address that is not http, a zero timeout and an empty cache folder.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "70000"},     {"--port"},
        {"--port", "-1"},        {"--now", "2026-02-30 10:00"},
        {"--now", "2026-12-12"}, {"--now", "2026-12-12 24:00"},
        {"--alert", "=Title"},   {"--alert", "US0003"},
        {"--delay", "600000"},   {"--verbose"},
        {"--source", "meteo"},   {"--forecast-url", "file:///etc/passwd"},
        {"--timeout", "0"},      {"--cache", ""},
    };
    for (const auto& args : bad) {
        // A fresh options object for each case, so a value parsed in one case cannot carry into
        // the next.
        ServiceOptions rejected;
        error.clear();
        EXPECT_FALSE(ParseServiceOptions(args, rejected, error)) << args[0];
        // Every rejection must also explain itself in error.
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace daybrook::weatherd
