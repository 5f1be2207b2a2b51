// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/DayCellText.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Ten pixels a code point: easy to reason about widths.
int TenPerCharacter(std::string_view text)
{
    int count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count * 10;
}

TEST(DayCellText, NoteThenReminderLinesWhenShown)
{
    const std::vector<std::string> reminders{"9:00 AM - dentist", "5:00 PM - call Ann"};
    EXPECT_EQ(DayCellText::Compose("Buy milk", reminders, true),
              "Buy milk\n9:00 AM - dentist\n5:00 PM - call Ann");
    EXPECT_EQ(DayCellText::Compose("Buy milk", reminders, false), "Buy milk");
    EXPECT_EQ(DayCellText::Compose("", reminders, true), "9:00 AM - dentist\n5:00 PM - call Ann");
    EXPECT_EQ(DayCellText::Compose("", {}, true), "");
}

TEST(DayCellText, WrapsWordsAtLineBreaksAndStopsWhenTheBoxIsFull)
{
    // 60 px wide: six characters a line.
    EXPECT_EQ(DayCellText::FittingLines("aa bb cc dd\r\nee", 60, 100, 10, TenPerCharacter),
              (std::vector<std::string>{"aa bb", "cc dd", "ee"}));
    // Two lines of room (25 px of 10 px lines): the third is never laid out.
    EXPECT_EQ(DayCellText::FittingLines("one\ntwo\nthree", 60, 25, 10, TenPerCharacter),
              (std::vector<std::string>{"one", "two"}));
    // Less than one line of room draws nothing.
    EXPECT_TRUE(DayCellText::FittingLines("one", 60, 9, 10, TenPerCharacter).empty());
    // Empty lines keep their place.
    EXPECT_EQ(DayCellText::FittingLines("a\n\nb", 60, 100, 10, TenPerCharacter),
              (std::vector<std::string>{"a", "", "b"}));
}

TEST(DayCellText, BreaksOverlongWordsBetweenWholeCharacters)
{
    EXPECT_EQ(DayCellText::WrapAll("abcdefgh ij", 30, TenPerCharacter),
              (std::vector<std::string>{"abc", "def", "gh", "ij"}));
    // "°" is two bytes: it is never cut in half.
    EXPECT_EQ(DayCellText::WrapAll("75°F/60°F", 30, TenPerCharacter),
              (std::vector<std::string>{"75°", "F/6", "0°F"}));
    // A box narrower than one character still shows every character.
    EXPECT_EQ(DayCellText::WrapAll("ab", 5, TenPerCharacter), (std::vector<std::string>{"a", "b"}));
}

} // namespace
} // namespace daybrook
