// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherPages.h"

#include "base/SettingsStore.h"
#include "base/TextReplace.h"
#include "core/weather/WeatherTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "weather/WeatherFeeds.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>

namespace daybrook {
namespace {

using test::Fixture;

// The bytes the formatters place after each temperature. Adjacent-literal concatenation splices
// them into the expected strings below.
#define DEG "\xC2\xB0"

TEST(TextReplaceTest, ReplaceAllAndTrimText)
{
    // `count` is ReplaceAll's return value, the number of replacements made.
    struct Case {
        const char* target;
        const char* find;
        const char* value;
        const char* result;
        int count;
    };
    // Scanning resumes after each inserted value, so matches never overlap and inserted text is
    // not searched again. For example, "aaa" with "aa"→"a" replaces only the first pair: "a"+"a"
    // gives "aa". An empty search string changes nothing and returns 0.
    const Case cases[] = {
        {"a%x%b%x%", "%x%", "1", "a1b1", 2},
        {"%loc%!", "%loc%", "%loc%", "%loc%!", 1}, // inserted text is not expanded again
        {"aaa", "aa", "a", "aa", 1},
        {"abc", "", "x", "abc", 0},
        {"abc", "z", "x", "abc", 0},
    };
    for (const Case& c : cases) {
        std::string text = c.target;
        EXPECT_EQ(ReplaceAll(text, c.find, c.value), c.count) << c.target;
        EXPECT_EQ(text, c.result) << c.target;
    }
    // Space, tab, CR, LF and vertical tab are stripped from both ends only; the inner spaces stay.
    EXPECT_EQ(TrimText(" \t\r\n\vFriday Oct 5 \r\n"), "Friday Oct 5");
    EXPECT_EQ(TrimText(" \t "), "");
    EXPECT_EQ(TrimText("\fx"), "\fx"); // form feed is not in the set
}

class WeatherPagesTest : public test::WeatherTest {
protected:
    // WeatherFeeds loads the cache files when it is built, so all four feeds are seeded before it
    // is made.
    WeatherPagesTest()
    {
        SeedCache("Current", Fixture("current.xml"));
        SeedCache("Forecast", Fixture("forecast.xml"));
        SeedCache("Detailed", Fixture("detailed.xml"));
        SeedCache("Hourly", Fixture("hourly.xml"));
        m_feeds = std::make_unique<WeatherFeeds>(m_settings);
    }
    // The return value of ReadFile is ignored, so an output page that was never written reads as
    // "".
    std::string Page(int page)
    {
        std::string bytes;
        ReadFile(CacheDir() + WeatherPages::OutputName(page), bytes);
        return bytes;
    }

    std::unique_ptr<WeatherFeeds> m_feeds;
    // The four style strings that ShowPage receives; the tests here only pass them through.
    const WeatherPageStyles m_styles{".cBody{}", ".cTemp{}", ".cDay{}", ".cHour{}"};
};

TEST_F(WeatherPagesTest, CurrentPageFillsEveryOccurrenceInOrder)
{
    WeatherTemplate page;
    page.SetTemplateText("<style>%theme_style%</style><img src=\"%icons64dir%%icon%.gif\">"
                         "%temp%|%temp%|%flik%|%cond%|%hmid%|%vis%|%uv%|%dewp%|%time%|%loc%|"
                         "%sunr%|%suns%|%wind%|%wind_gust%|%bar%|%swa%|%repeat%x%/repeat%");
    // The two style strings are joined with a blank line into %theme_style%. The icon folder is
    // the program folder plus "/Images/Icons64/".
    page.FillCurrent(m_feeds->Current(), ".c{}", ".p{}", "/opt/db");
    // Every occurrence of a placeholder is filled, both %temp% included. %wind_gust% is empty for
    // this fixture. The %repeat% block is left untouched on the current page.
    EXPECT_EQ(page.PageText(),
              "<style>.c{}\n\n.p{}</style><img src=\"/opt/db/Images/Icons64/29.gif\">"
              "72" DEG " F|72" DEG " F|68" DEG " F|Partly Cloudy &amp; Breezy|58%|10.0 mi|0 (Low)|"
              "56" DEG " F|10/5/07 11:15 PM EDT|New York, NY|7:04 AM|6:31 PM|WNW 10mph||"
              "30.12in (rising)|Flood Watch until 6 AM|%repeat%x%/repeat%");

    // A location name that is itself "%loc%". Each placeholder is replaced once with that text,
    // and the inserted "%loc%" is not expanded again.
    SeedCache("Current", "<weather><loc><dnam>%loc%</dnam></loc></weather>");
    CurrentConditions odd(CacheDir());
    page.SetTemplateText("%loc% and %loc%");
    page.FillCurrent(odd, "", "", "/p");
    EXPECT_EQ(page.PageText(), "%loc% and %loc%");
}

TEST_F(WeatherPagesTest, ForecastRowsRepeatOncePerDay)
{
    WeatherTemplate page;
    // The forecast fill does not touch %temp% and %loc%. It expands only the first
    // %repeat%…%/repeat% block; the second block stays as literal text.
    page.SetTemplateText("<h1>%temp% %loc%</h1>%repeat%[%day%|%cond%|%icon%|%hilo%|%precip%|%wind%|"
                         "%detail%]%/repeat%<p>end</p>%repeat%%day%%/repeat%");
    page.FillForecast(m_feeds->Daily(), m_feeds->Detailed(), "", "", "/p");
    const std::string text = page.PageText();
    EXPECT_TRUE(text.starts_with("<h1>%temp% %loc%</h1>[Friday<br>Oct 5|Showers Late|27|-<br>55" DEG
                                 " F|0%|W<br>5mph|Night: Showers late. Low 55F. Winds light and "
                                 "variable.][Saturday<br>Oct 6|"))
        << text;
    EXPECT_TRUE(text.ends_with("]<p>end</p>%repeat%%day%%/repeat%")) << text;
    // One "[" per row: the forecast fixture holds ten days.
    EXPECT_EQ(std::count(text.begin(), text.end(), '['), 10);

    // A forecast of 7 days gives 7 rows.
    const std::string full = Fixture("forecast.xml");
    // The fixture is cut just before the day with d="7" and the document is closed again. Days 0
    // to 6 remain, which gives seven rows.
    SeedCache("Forecast", full.substr(0, full.find("<day d=\"7\"")) + "</dayf></weather>");
    DailyForecast seven(CacheDir());
    page.FillForecast(seven, m_feeds->Detailed(), "", "", "/p");
    EXPECT_EQ(std::count(page.PageText().begin(), page.PageText().end(), '['), 7);
}

TEST_F(WeatherPagesTest, BrokenRepeatMarkersLeaveTheBlockAlone)
{
    for (const char* text :
         {"a %repeat% %day% b", "%/repeat% %day% %repeat%", "%repeat%/repeat%"}) {
        WeatherTemplate page;
        page.SetTemplateText(std::string("%icons32dir%") + text);
        page.FillForecast(m_feeds->Daily(), m_feeds->Detailed(), "", "", "/p");
        EXPECT_EQ(page.PageText(), std::string("/p/Images/Icons32/") + text);
    }
}

TEST_F(WeatherPagesTest, HourlyRowsStartAtTheNearestWholeHour)
{
    WeatherTemplate page;
    page.SetTemplateText("%temp%%repeat%[%hour%|%cond%|%icon%|%temp%|%flik%|%dewp%|%precip%|"
                         "%humid%|%wind%]%/repeat%");
    // 23:40 plus 30 minutes rolls over into 6 October.
    page.FillHourly(m_feeds->Hourly(), {2007, 10, 5, 23, 40}, "", "", "/p");
    const std::string text = page.PageText();
    // Rows start at the whole hour nearest the given time: 23:40 rounds to 00:00 on 6 October,
    // shown as "12 AM". Rows run to 11 PM, so there are 24 of them.
    EXPECT_TRUE(text.starts_with("%temp%[12 AM|Clear|27|59" DEG " F|57" DEG " F|51" DEG
                                 " F|7%|61%|SW<br>5mph][1 AM|"))
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '['), 24);
    EXPECT_TRUE(
        text.ends_with("[11 PM|Clear|26|57" DEG " F|55" DEG " F|54" DEG " F|8%|64%|SW<br>10mph]"))
        << text;

    // Three hours later only the 21 remaining hours have rows.
    page.FillHourly(m_feeds->Hourly(), {2007, 10, 6, 2, 40}, "", "", "/p");
    // 02:40 rounds to 03:00, so rows cover 3 AM to 11 PM, which is 21 hours.
    EXPECT_EQ(std::count(page.PageText().begin(), page.PageText().end(), '['), 21);
}

TEST_F(WeatherPagesTest, ShowPageBuildsOnlyWhatIsNotOnScreen)
{
    // Only the current and hourly templates exist here, so the forecast template loads as empty.
    test::TempFolder program;
    program.Write("current.wmt", "<p>%temp%</p>");
    program.Write("hourly.wmt", "<p>%repeat%%hour% %/repeat%</p>");
    // CreateTemplates reads the .wmt files from the program folder, so the folder is set first.
    SetProgramFolder(program.Path());
    WeatherPages pages(*m_feeds, m_settings);
    pages.CreateTemplates();
    EXPECT_EQ(pages.Template(WeatherPages::kForecast).TemplateText(), ""); // missing file

    // ShowPage writes the page into the cache folder and returns its path.
    const std::string path = pages.ShowPage(WeatherPages::kCurrent, m_styles);
    EXPECT_EQ(path, CacheDir() + "current.html");
    EXPECT_EQ(Page(WeatherPages::kCurrent), "<p>72" DEG " F</p>");
    ASSERT_TRUE(WriteFileAtomic(path, "changed"));
    // The current page is already on screen, so ShowPage returns "" and does not rebuild it; the
    // edited file keeps "changed".
    EXPECT_EQ(pages.ShowPage(WeatherPages::kCurrent, m_styles), "");
    EXPECT_EQ(Page(WeatherPages::kCurrent), "changed");
    // After Reset, the next ShowPage builds the page again and overwrites the edit.
    pages.Reset(); // new data arrived
    EXPECT_EQ(pages.ShowPage(WeatherPages::kCurrent, m_styles), path);
    EXPECT_EQ(Page(WeatherPages::kCurrent), "<p>72" DEG " F</p>");

    // An empty template still gives a page: an empty file, with its path returned.
    EXPECT_EQ(pages.ShowPage(WeatherPages::kForecast, m_styles), CacheDir() + "forecast.html");
    EXPECT_EQ(Page(WeatherPages::kForecast), "");
    EXPECT_EQ(pages.PageOnScreen(), WeatherPages::kForecast);
    // The cache folder cannot be made: no page, but it counts as shown until the next reset.
    m_settings.SetString("General", "CacheDir", program.File("current.wmt") + "/x");
    // No page is written and "" comes back, yet the hourly page is recorded as on screen. A repeat
    // call therefore also returns "" until Reset.
    EXPECT_EQ(pages.ShowPage(WeatherPages::kHourly, m_styles), "");
    EXPECT_EQ(pages.PageOnScreen(), WeatherPages::kHourly);
    EXPECT_EQ(pages.ShowPage(WeatherPages::kHourly, m_styles), "");
}

TEST_F(WeatherPagesTest, ShippedTemplatesLeaveNoPlaceholderBehind)
{
    // DAYBROOK_SOURCE_DIR comes from the build. Its data folder holds the shipped templates and
    // images.
    SetProgramFolder(std::string(DAYBROOK_SOURCE_DIR) + "/data");
    WeatherPages pages(*m_feeds, m_settings);
    pages.CreateTemplates();
    // Matches any leftover "%name%", including "%repeat%" and "%/repeat%", so an unexpanded block
    // also fails.
    const std::regex placeholder("%[a-z_0-9/]+%");
    for (int page : {WeatherPages::kCurrent, WeatherPages::kForecast, WeatherPages::kHourly}) {
        ASSERT_FALSE(pages.Template(page).TemplateText().empty()) << page;
        pages.ShowPage(page, m_styles);
        const std::string text = Page(page);
        EXPECT_FALSE(std::regex_search(text, placeholder)) << WeatherPages::OutputName(page);
        // The icon folder placeholders must have expanded to paths under the program folder.
        EXPECT_NE(text.find(std::string(DAYBROOK_SOURCE_DIR) + "/data/Images/Icons"),
                  std::string::npos);
        EXPECT_NE(text.find("charset=utf-8"), std::string::npos);
    }
    EXPECT_NE(Page(WeatherPages::kCurrent).find("Flood Watch until 6 AM"), std::string::npos);
    EXPECT_NE(Page(WeatherPages::kForecast).find("Saturday<br>Oct 6"), std::string::npos);
    EXPECT_NE(Page(WeatherPages::kHourly).find("12 AM"), std::string::npos);
}

} // namespace
} // namespace daybrook
