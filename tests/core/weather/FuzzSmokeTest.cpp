// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Random and truncated answers through the parser, every feed accessor and the page fills. A
// fixed seed keeps failures reproducible; an input that ever breaks something belongs in
// tests/data/weather as a fixture of its own.
#include "core/weather/WeatherTestSupport.h"
#include "desktop/TrayTipFormat.h"
#include "platform/Text.h"
#include "weather/LocationSearch.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherTemplate.h"

#include <gtest/gtest.h>
#include <random>

namespace daybrook {
namespace {

using test::Fixture;

// Sends each weather fixture, changed by random edits, through the cache into WeatherFeeds and
// LocationSearch. It then calls every accessor, the tray tip format, the three template fills and
// the search list, and checks only that the search list stays bounded and that all text produced
// is valid UTF-8. Mutate applies one to eight edits per input: overwrite a byte with a random
// value, insert one of the listed markup or number fragments, erase up to fifteen bytes, or cut
// the text at the chosen position. A second test loads random bytes and pathological shapes
// straight into XmlDocument and LocationSearch. Fixed seeds make every run see the same inputs.
std::string Mutate(std::string text, std::mt19937& random)
{
    static const std::string kPieces[] = {
        "<",    ">",   "/",    "</",   "/>",  "\"", "'", "=",     "<![CDATA[", "]]>", "//",
        "<!--", "-->", "\xB0", "\xC2", "n/a", "-",  " ", "99999", "Dec 31",    "12"};
    const int edits = std::uniform_int_distribution<int>(1, 8)(random);
    // The loop stops once erasing or truncating empties the text, because the position draw below
    // needs at least one byte to choose from.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
        switch (random() % 4) {
        case 0:
            text[at] = static_cast<char>(random() % 256);
            break;
        case 1:
            text.insert(at, kPieces[random() % std::size(kPieces)]);
            break;
        case 2:
            // erase clamps the count to what remains after at, so a draw of 15 near the end
            // removes only the tail, and a draw of 0 removes nothing.
            text.erase(at, random() % 16);
            break;
        default:
            text.resize(at); // truncated answer
            break;
        }
    }
    return text;
}

void ExerciseFeeds(WeatherFeeds& feeds, const LocationSearch& search)
{
    CurrentConditions& cc = feeds.Current();
    std::string sink = cc.Temperature(true) + cc.FeelsLike() + cc.DewPoint() + cc.Condition() +
                       cc.Icon() + cc.Humidity() + cc.Uv() + cc.Visibility() + cc.Wind() +
                       cc.WindGust() + cc.Pressure() + cc.LastUpdate() + cc.LocationName() +
                       cc.Sunrise() + cc.Sunset() + cc.AlertTitle() + cc.AlertLink() +
                       TrayTipFormat::Format(TrayTipFormat::DefaultFormat(), cc) +
                       cc.Expand("%T%F%C%H%B%b%V%U%u%D%Wd%Ws%Sr%Ss%L%t%d%s%p%r%%\\t\\n");
    // Offsets -2 through 11 include negative and large positions, so each daily, detail and link
    // accessor is also driven with out-of-range indices.
    for (int offset = -2; offset < 12; ++offset) {
        DailyForecast& daily = feeds.Daily();
        sink += daily.DayLabel(offset, true) + daily.Icon(offset) + daily.Condition(offset, true) +
                daily.HighLow(offset, false) + daily.HighLow(offset, true) +
                daily.Precipitation(offset) + daily.Humidity(offset) + daily.Wind(offset, true) +
                daily.SunTimes(offset) + feeds.Detailed().Detail(offset);
        sink += daily.Has(offset) ? "1" : "0";
        sink += feeds.Links().LinkText(offset) + feeds.Links().LinkAddress(offset);
    }
    WeatherTemplate page;
    page.SetTemplateText("%temp%%repeat%%hour%%cond%%icon%%temp%%flik%%dewp%%precip%%humid%%wind%"
                         "%day%%hilo%%detail%%/repeat%");
    page.FillHourly(feeds.Hourly(), {2007, 10, 5, 23, 40}, "", "", "/p");
    page.FillForecast(feeds.Daily(), feeds.Detailed(), "", "", "/p");
    page.FillCurrent(cc, "", "", "/p");
    LocationList list;
    search.FillList(list, "USNY0996");
    // The search list is capped at 1000 entries; the second test shows 5000 matches trimmed to
    // exactly that count.
    EXPECT_LE(list.entries.size(), 1000u);
    // Whatever the answer held, what the displays get is text they can show.
    EXPECT_TRUE(IsValidUtf8(sink));
    for (const LocationMatch& entry : list.entries)
        EXPECT_TRUE(IsValidUtf8(entry.name));
}

class FuzzSmokeTest : public test::WeatherTest {};

TEST_F(FuzzSmokeTest, MutatedAnswersNeverBreakParserOrAccessors)
{
    const std::string fixtures[] = {Fixture("current.xml"),  Fixture("forecast.xml"),
                                    Fixture("detailed.xml"), Fixture("hourly.xml"),
                                    Fixture("links.xml"),    Fixture("search.xml")};
    // Round % 6 rotates through the six fixtures, so each one is mutated 50 times over the 300
    // rounds, and a failing round repeats on every run.
    std::mt19937 random(20071005);
    for (int round = 0; round < 300; ++round) {
        const std::string input = Mutate(fixtures[round % std::size(fixtures)], random);
        // The same mutated text is seeded under every feed name, so each parser also meets answers
        // shaped for the other feeds.
        for (const char* name : {"Current", "Forecast", "Detailed", "Hourly", "Links", "Location"})
            SeedCache(name, input, round);
        // The objects are built after seeding, each round, so they load this round's cache.
        WeatherFeeds feeds(m_settings);
        LocationSearch search(CacheDir());
        ExerciseFeeds(feeds, search);
    }
}

TEST_F(FuzzSmokeTest, RandomBytesAndPathologicalShapesParse)
{
    std::mt19937 random(42);
    const std::string alphabet = "<>/=\"' ab!?[]-\n";
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 399 bytes. Even rounds draw from the small markup alphabet to
        // produce near-valid tag shapes, and odd rounds use arbitrary bytes.
        std::string text(random() % 400, ' ');
        for (char& c : text)
            c = round % 2 ? static_cast<char>(random() % 256)
                          : alphabet[random() % alphabet.size()];
        XmlDocument doc;
        doc.Load(text);
        // Only that Load and Query return is checked; their results are ignored.
        doc.Query({"a", "b//c=d", "e"});
    }
    // Many siblings, huge attributes, endless unclosed elements.
    std::string wide = "<search>";
    // 5000 sibling elements with ids 0 to 4999. FillList still reports success for the last id but
    // keeps only 1000 entries.
    for (int i = 0; i < 5000; ++i)
        wide += "<loc id=\"" + std::to_string(i) + "\">x</loc>";
    SeedCache("Location", wide);
    LocationSearch search(CacheDir());
    LocationList list;
    EXPECT_TRUE(search.FillList(list, "4999"));
    EXPECT_EQ(list.entries.size(), 1000u);
    XmlDocument doc;
    // A 1048576-byte attribute name and a value of the same length, with no closing quote or
    // bracket. It must load without yielding an element a.
    doc.Load("<a " + std::string(1 << 20, 'x') + "=\"" + std::string(1 << 20, 'y'));
    EXPECT_FALSE(doc.Exists({"a"}));
}

} // namespace
} // namespace daybrook
