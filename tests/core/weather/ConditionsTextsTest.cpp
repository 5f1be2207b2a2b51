// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/ConditionsTexts.h"

#include "base/TextReplace.h"
#include "core/weather/WeatherTestSupport.h"
#include "weather/CurrentConditions.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace daybrook {
namespace {

using test::Fixture;

// DEG is joined to the expected texts by string-literal concatenation, so each expectation below
// stays one literal.
#define DEG "\xC2\xB0"

// Every text of the refresh; the age is left out, it moves with the clock.
std::string Describe(const ConditionsTexts& texts)
{
    // Joins eleven fields with "|", so an all-empty set of texts gives exactly ten separators,
    // which is what the cleared case below expects.
    return texts.icon + "|" + texts.condition + "|" + texts.temperature + "|" + texts.humidity +
           "|" + texts.uv + "|" + texts.visibility + "|" + texts.wind + "|" + texts.alertTitle +
           "|" + texts.alertLink + "|" + texts.locationName + "|" + texts.lastUpdate;
}

// The fixture answer with every value the navigation panel shows changed.
std::string SecondAnswer()
{
    // Each pair changes one value the panel reads, so a refresh that takes even one field from the
    // other answer matches neither whole answer.
    std::string xml = Fixture("current.xml");
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"<tmp>72</tmp>", "<tmp>31</tmp>"},
             {"<flik>68</flik>", "<flik>25</flik>"},
             {"<t>Partly Cloudy &amp; Breezy</t>", "<t>Light Snow</t>"},
             {"<icon>29</icon>", "<icon>14</icon>"},
             {"<hmid>58</hmid>", "<hmid>91</hmid>"},
             {"<vis>10.0</vis>", "<vis>2.5</vis>"},
             {"<i>0</i>", "<i>1</i>"},
             {"<t>WNW</t>", "<t>NE</t>"},
             {"<s>10</s>", "<s>18</s>"},
             {"<lsup>10/5/07 11:15 PM EDT</lsup>", "<lsup>10/5/07 11:45 PM EDT</lsup>"},
             {"<dnam>New York, NY</dnam>", "<dnam>Albany, NY</dnam>"},
             {"<t>Flood Watch until 6 AM</t>", "<t>Winter Storm Warning</t>"},
             {"<l>http://127.0.0.1:8642/alert/1</l>", "<l>http://127.0.0.1:8642/alert/2</l>"},
         })
        ReplaceAll(xml, from, to);
    return xml;
}

class ConditionsTextsTest : public test::WeatherTest {};

TEST_F(ConditionsTextsTest, FillsEveryFieldOfTheNavigationPanel)
{
    // The 20 passed as the cache age is what ageMinutes reports below.
    SeedCache("Current", Fixture("current.xml"), 20);
    CurrentConditions current(CacheDir());
    const ConditionsTexts texts = ReadConditionsTexts(current);
    // The condition shows a single "&", not the "&amp;" that CurrentConditions::Condition returns
    // from the same fixture.
    EXPECT_EQ(Describe(texts), "29|Partly Cloudy & Breezy|72" DEG " (68" DEG ") F|58%|0 (Low)|"
                               "10.0 mi|WNW 10mph|Flood Watch until 6 AM|"
                               "http://127.0.0.1:8642/alert/1|New York, NY|10/5/07 11:15 PM EDT");
    EXPECT_EQ(texts.ageMinutes, 20);

    // A cleared source leaves every text empty and reports age -1, so "no data" differs from data
    // that is zero minutes old.
    CurrentConditions empty(CacheDir());
    empty.Clear();
    const ConditionsTexts none = ReadConditionsTexts(empty);
    EXPECT_EQ(Describe(none), "||||||||||");
    EXPECT_EQ(none.ageMinutes, -1);
}

// The worker swaps answers in while the user-interface thread refreshes the panel: every
// refresh shows one answer whole, never the temperature of one and the sky of the other.
TEST_F(ConditionsTextsTest, EveryRefreshShowsOneAnswerWhileNewOnesAreSwappedIn)
{
    const std::string answers[2] = {Fixture("current.xml"), SecondAnswer()};
    std::atomic<int> served{0};
    // The shared counter alternates the canned answers, the first request getting current.xml and
    // the second SecondAnswer, so the two downloads below yield the two distinct texts.
    test::LoopbackServer server([&](const std::string&) {
        return test::CannedAnswer{200, answers[served.fetch_add(1) % 2]};
    });
    const std::string address = server.Host() + "/weather/local/USNY0996?cc=*";

    CurrentConditions current(CacheDir());
    ASSERT_TRUE(current.Download(address));
    const std::string first = Describe(ReadConditionsTexts(current));
    ASSERT_TRUE(current.Download(address));
    const std::string second = Describe(ReadConditionsTexts(current));
    // If both downloads gave the same texts, a mixed refresh could never be told apart and the
    // race check below would prove nothing.
    ASSERT_NE(first, second);

    constexpr int kSwaps = 200;
    std::atomic<int> swaps{0};
    // Each successful download swaps in the other answer, so the shown texts keep flipping while
    // the loop below reads them.
    std::thread worker([&] {
        for (int i = 0; i < kSwaps; ++i) {
            if (current.Download(address))
                swaps.fetch_add(1);
        }
    });
    int refreshes = 0;
    int mixed = 0;
    int seen[2] = {0, 0};
    // The loop ends once all swaps are done, and the cap of a million refreshes ends it if a
    // download failed and swaps can never reach kSwaps.
    while (swaps.load() < kSwaps && refreshes < 1'000'000) {
        const std::string shown = Describe(ReadConditionsTexts(current));
        if (shown == first)
            ++seen[0];
        else if (shown == second)
            ++seen[1];
        else if (++mixed == 1)
            ADD_FAILURE() << "a refresh mixed two answers: " << shown;
        ++refreshes;
    }
    // Joining before the checks makes swaps final and keeps the worker from touching current after
    // the test returns.
    worker.join();
    EXPECT_EQ(swaps.load(), kSwaps);
    EXPECT_EQ(mixed, 0);
    // Both answers were on screen while they were being swapped.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

} // namespace
} // namespace daybrook
