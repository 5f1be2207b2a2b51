// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherText.h"

#include "base/TextReplace.h"
#include "core/weather/WeatherTestSupport.h"
#include "weather/CurrentConditions.h"
#include "weather/DailyForecast.h"
#include "weather/DetailedForecast.h"
#include "weather/LocationSearch.h"
#include "weather/WeatherTemplate.h"
#include "weather/XmlDocument.h"

#include <gtest/gtest.h>
#include <string>

namespace daybrook {
namespace {

using test::Fixture;

// `answer` is text as the service sent it; `plain` is what WeatherPlainText must return for it.
struct DecodeCase {
    const char* answer;
    const char* plain;
};

class WeatherPlainTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(WeatherPlainTextTest, DecodesAsTheAnswerMeantIt)
{
    EXPECT_EQ(WeatherPlainText(GetParam().answer), GetParam().plain);
}

// The cases pin down the decoding rules. References are decoded in one pass. Unknown names and
// malformed references are kept. Numbers outside the allowed range are kept as written: 1114112
// (one past 0x10FFFF), the surrogate D800, and 0. CR and DEL go, as do references to control
// characters, but tab (&#x9;) and line feed (&#10;) stay.
INSTANTIATE_TEST_SUITE_P(
    Table, WeatherPlainTextTest,
    ::testing::Values(
        // The five XML entities, decimal and hex references (upper and lower case).
        DecodeCase{"Partly Cloudy &amp; Breezy", "Partly Cloudy & Breezy"},
        DecodeCase{"&lt;b&gt; &quot;a&quot; &apos;b&apos;", "<b> \"a\" 'b'"},
        DecodeCase{"Mont&#233;r&#xE9;al &#XE9;", "Mont\xC3\xA9r\xC3\xA9"
                                                 "al \xC3\xA9"},
        DecodeCase{"&#8364; &#x1F600;", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
        // Decoded once: "&amp;amp;" is the text "&amp;".
        DecodeCase{"&amp;amp; &amp;#233;", "&amp; &#233;"},
        // What is no reference stays as written.
        DecodeCase{"&nbsp; &copy;x", "&nbsp; &copy;x"}, DecodeCase{"R&D & more", "R&D & more"},
        DecodeCase{"&#; &#x; &#12a; &#xZZ; &", "&#; &#x; &#12a; &#xZZ; &"},
        DecodeCase{"&#1114112; &#xD800; &#0;", "&#1114112; &#xD800; &#0;"},
        DecodeCase{"&averyveryverylongname;", "&averyveryverylongname;"},
        // Control characters go, also when they come as references; tab and line feed stay.
        DecodeCase{"a\x01"
                   "b\x1B"
                   "c\r\x7F"
                   "d",
                   "abcd"},
        DecodeCase{"a&#7;b&#x9;c&#10;d", "ab\tc\nd"},
        DecodeCase{"x\xC2\x85y\xC2\xA0z", "xy\xC2\xA0z"},
        // Right-to-left and combining characters pass unchanged.
        DecodeCase{"\xD7\xAA\xD7\x9C \xD7\x90\xD7\x91\xD7\x99\xD7\x91",
                   "\xD7\xAA\xD7\x9C \xD7\x90\xD7\x91\xD7\x99\xD7\x91"},
        DecodeCase{"e\xCC\x81&#x301;", "e\xCC\x81\xCC\x81"}));

// WeatherHtmlText decodes first and then escapes again for HTML. "&amp;" survives, a numeric
// reference becomes raw UTF-8, and both kinds of quote are escaped, as &quot; and &#39;.
TEST(WeatherHtmlTextTest, EntitiesRenderAsTheirCharactersAndMarkupStaysText)
{
    // An ordinary answer reaches the page as it did: the entity renders as "&".
    EXPECT_EQ(WeatherHtmlText("Partly Cloudy &amp; Breezy"), "Partly Cloudy &amp; Breezy");
    EXPECT_EQ(WeatherHtmlText("Montr&#233;al"), "Montr\xC3\xA9"
                                                "al");
    // Markup in any form shows as text.
    EXPECT_EQ(WeatherHtmlText("&lt;script&gt;x&lt;/script&gt;"), "&lt;script&gt;x&lt;/script&gt;");
    EXPECT_EQ(WeatherHtmlText("a\"onmouseover='x'"), "a&quot;onmouseover=&#39;x&#39;");
}

TEST(WeatherHtmlTextTest, CdataMarkupShowsAsText)
{
    // The CDATA content must come out as the literal characters between its markers in plain form,
    // and fully escaped in HTML form.
    XmlDocument document;
    document.Load("<a><t><![CDATA[<b>x</b> & <i>]]></t></a>");
    const std::string text = document.Query({"a", "t"});
    EXPECT_EQ(WeatherPlainText(text), "<b>x</b> & <i>");
    EXPECT_EQ(WeatherHtmlText(text), "&lt;b&gt;x&lt;/b&gt; &amp; &lt;i&gt;");
    // In a CDATA section "&amp;" is five characters of text, not an entity.
    document.Load("<a><t><![CDATA[R&amp;D]]></t></a>");
    EXPECT_EQ(WeatherPlainText(document.Query({"a", "t"})), "R&amp;D");
}

TEST(WeatherWebAddressTest, OnlyHttpAddressesPass)
{
    // Surrounding spaces are trimmed and "&amp;" is decoded before the scheme is checked. The
    // scheme comparison ignores case.
    EXPECT_EQ(WeatherWebAddress(" https://example.com/a?b=1&amp;c=2 "),
              "https://example.com/a?b=1&c=2");
    EXPECT_EQ(WeatherWebAddress("HTTP://example.com"), "HTTP://example.com");
    // Rejected: non-http schemes, including one hidden behind a numeric reference, spaces or line
    // breaks inside the address, and the empty string.
    for (const char* bad :
         {"javascript:alert(1)", " JavaScript:alert(1)", "&#106;avascript:x", "file:///etc/passwd",
          "data:text/html,x", "http://a b", "http://a\nhttp://b", ""})
        EXPECT_EQ(WeatherWebAddress(bad), "") << bad;
}

class WeatherTextDisplayTest : public test::WeatherTest {};

// The answer-side functions hand each display its form: the tray format plain, the alert link
// checked, the pages escaped.
TEST_F(WeatherTextDisplayTest, EachDisplayGetsItsForm)
{
    std::string xml = Fixture("current.xml");
    // Markup hidden in CDATA and a link with a script scheme are put into the current-conditions
    // answer, to see how each display handles them.
    ReplaceAll(xml, "<dnam>New York, NY</dnam>",
               "<dnam><![CDATA[<b>Trinidad</b>]]> &amp; Tobago</dnam>");
    ReplaceAll(xml, "<l>http://127.0.0.1:8642/alert/1</l>", "<l>javascript:alert(1)</l>");
    SeedCache("Current", xml, 5);
    const CurrentConditions current(CacheDir());
    // The tray expansion gives plain decoded text, markup included as characters.
    EXPECT_EQ(current.Expand("%C / %L"), "Partly Cloudy & Breezy / <b>Trinidad</b> & Tobago");
    // The alert link goes through the web-address check, so the script scheme leaves it empty.
    EXPECT_EQ(current.AlertLink(), "");

    WeatherTemplate page;
    page.SetTemplateText("<p>%cond%</p><h1>%loc%</h1><a>%swa%</a>");
    page.FillCurrent(current, "", "", "/program");
    // The page escapes both the CDATA markup and the decoded "&".
    EXPECT_EQ(page.PageText(), "<p>Partly Cloudy &amp; Breezy</p>"
                               "<h1>&lt;b&gt;Trinidad&lt;/b&gt; &amp; Tobago</h1>"
                               "<a>Flood Watch until 6 AM</a>");
}

TEST_F(WeatherTextDisplayTest, ForecastPageRowsEscapeEveryAnswerText)
{
    std::string xml = Fixture("forecast.xml");
    // Guards the replacement below: without this match the escaping check would pass while testing
    // nothing.
    ASSERT_NE(xml.find("<t>Showers Late</t>"), std::string::npos);
    ReplaceAll(xml, "<t>Showers Late</t>", "<t><![CDATA[<img src=x>]]> &amp; Sun</t>");
    SeedCache("Forecast", xml, 5);
    const DailyForecast daily(CacheDir());
    WeatherTemplate page;
    page.SetTemplateText("%repeat%[%cond%|%day%|%hilo%|%wind%]%/repeat%");
    page.FillForecast(daily, DetailedForecast(CacheDir()), "", "", "/program");
    EXPECT_NE(page.PageText().find("[&lt;img src=x&gt; &amp; Sun|"), std::string::npos)
        << page.PageText();
    // The injected tag must not appear raw, yet the page's own "<br>" from the day, high/low and
    // wind fields stays. Only answer text is escaped, not the formatting markup.
    EXPECT_EQ(page.PageText().find("<img"), std::string::npos);
    EXPECT_NE(page.PageText().find("<br>"), std::string::npos);
}

TEST_F(WeatherTextDisplayTest, LocationListShowsPlainNames)
{
    SeedCache("Location",
              "<search><loc id=\"TTXX0001\" type=\"1\">Port of Spain, Trinidad &amp; "
              "Tobago</loc><loc id=\"ILXX0001\">&#x5EA;&#x5DC; &#x5D0;&#x5D1;&#x5D9;&#x5D1;, "
              "Israel</loc></search>");
    LocationList list;
    // FillList reads the seeded Location.xml. Each entry name comes out decoded as plain text.
    ASSERT_TRUE(LocationSearch(CacheDir()).FillList(list, ""));
    ASSERT_EQ(list.entries.size(), 2U);
    EXPECT_EQ(list.entries[0].name, "Port of Spain, Trinidad & Tobago");
    EXPECT_EQ(list.entries[1].name, "\xD7\xAA\xD7\x9C \xD7\x90\xD7\x91\xD7\x99\xD7\x91, Israel");
}

} // namespace
} // namespace daybrook
