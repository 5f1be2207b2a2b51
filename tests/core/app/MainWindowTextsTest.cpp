// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/WindowPlacement.h"
#include "weather/ConditionsTexts.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(WindowPlacementTest, StoredTextIsReadOnlyWhenWhole)
{
    // Five whole numbers are required; the fields compare equal to the struct's five members in
    // order.
    const auto placement = ParseWindowPlacement("100 80 900 700 3");
    ASSERT_TRUE(placement);
    EXPECT_EQ(*placement, (WindowPlacement{100, 80, 900, 700, 3}));
    // Too few or too many fields, non-numbers, and a third number equal to the first are all
    // refused.
    for (const char* damaged :
         {"", "100 80 900", "a b c d e", "100 80 100 700 1", "100 80 900 700 1 extra"})
        EXPECT_FALSE(ParseWindowPlacement(damaged)) << damaged;
}

TEST(WindowPlacementTest, MinimisedWindowsAreStoredAsTheStateTheyComeBackIn)
{
    const WindowPlacement minimised{10, 20, 310, 220, show::kMinimized};
    // The second argument picks the state a minimised window is stored as: 1 when false, 3 when
    // true.
    EXPECT_EQ(WindowPlacementText(minimised, false), "10 20 310 220 1");
    EXPECT_EQ(WindowPlacementText(minimised, true), "10 20 310 220 3");
    // Both minimise states map to maximised when the flag is true; states other than minimise pass
    // through unchanged.
    for (int state : {show::kMinimize, show::kForceMinimize})
        EXPECT_EQ(ShowStateToStore(state, true), show::kMaximized);
    EXPECT_EQ(ShowStateToStore(show::kMaximized, false), show::kMaximized);
    EXPECT_EQ(ShowStateToStore(show::kNormal, true), show::kNormal);
}

TEST(NavLineTest, KeywordsInAnyCaseAndEmptyLinesWithoutData)
{
    ConditionsTexts conditions;
    conditions.humidity = "58%";
    conditions.uv = "0 (Low)";
    conditions.visibility = "Unlimited";
    conditions.wind = "CALM";
    // Keywords match in any case; a keyword with no text ("Pressure") and an empty keyword both
    // give an empty line.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Humidity", "58% Humidity"},
        {"uv", "UV: 0 (Low)"},
        {"VISIBILITY", "Visibility: Unlimited"},
        {"wind", "Wind: CALM"},
        {"Pressure", ""},
        {"", ""},
    };
    for (const auto& [keyword, text] : cases)
        EXPECT_EQ(NavLineText(keyword, conditions), text) << keyword;
    // A known keyword gives an empty line when the conditions hold no data.
    EXPECT_EQ(NavLineText("UV", ConditionsTexts{}), "");
}

} // namespace
} // namespace daybrook
