// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/ReminderPopup.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(ReminderPopup, ListsFifteenLinesThenDots)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 20; ++i)
        lines.push_back("9:" + std::to_string(10 + i) + " AM - call " + std::to_string(i));
    const std::string text = ReminderPopup::Text(CalDate(2007, 1, 5), lines);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Reminders for January 5, 2007");
    EXPECT_NE(text.find("call 15\n...", 0), std::string::npos);
    EXPECT_EQ(text.find("call 16"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n..."));

    lines.resize(15);
    EXPECT_FALSE(ReminderPopup::Text(CalDate(2007, 1, 5), lines).ends_with("..."));
    EXPECT_EQ(ReminderPopup::Text(CalDate(2007, 1, 5), {"8:00 AM - one"}),
              "Reminders for January 5, 2007\n8:00 AM - one");
}

TEST(ReminderPopup, FontSizeKeepsTheKnownSizesAndZero)
{
    for (const auto& [setting, points] : {std::pair{0, 0},
                                          {8, 8},
                                          {9, 10},
                                          {10, 10},
                                          {12, 12},
                                          {14, 14},
                                          {16, 10},
                                          {18, 18},
                                          {24, 24},
                                          {-3, 10}}) {
        EXPECT_EQ(ReminderPopup::FontPoints(setting), points) << setting;
    }
}

TEST(ReminderPopup, StaysInsideTheClientArea)
{
    const CalRect client{0, 0, 800, 600};
    // Room enough: 16 px right of the mouse, 17 px a line, capped by the wrapped height.
    EXPECT_EQ(ReminderPopup::Place(100, 100, 200, 3, 60, client), (CalRect{116, 100, 320, 151}));
    EXPECT_EQ(ReminderPopup::Place(100, 100, 200, 3, 40, client), (CalRect{116, 100, 320, 140}));
    // Wide and tall texts are capped at 480 x 400.
    EXPECT_EQ(ReminderPopup::Place(10, 10, 900, 30, 1000, client), (CalRect{26, 10, 506, 410}));
    // Past the right edge: moved left by the overflow and 20 down.
    EXPECT_EQ(ReminderPopup::Place(700, 100, 200, 2, 34, client), (CalRect{591, 120, 795, 154}));
    // Past the bottom edge: moved up by the overflow.
    EXPECT_EQ(ReminderPopup::Place(100, 580, 200, 2, 34, client), (CalRect{116, 561, 320, 595}));
}

} // namespace
} // namespace daybrook
