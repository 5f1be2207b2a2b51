// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "themes/ThemeContrast.h"

#include "support/TestSupport.h"
#include "themes/Theme.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(ThemeContrast, RatiosOfKnownPairs)
{
    EXPECT_NEAR(ContrastRatio(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Rgb(255, 255, 255), Rgb(0, 0, 0)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Rgb(30, 92, 160), Rgb(30, 92, 160)), 1.0, 1e-9);
    // Grey completed rows on the blue list: the pair that could not be read.
    EXPECT_NEAR(ContrastRatio(Rgb(160, 160, 160), Rgb(30, 92, 160)), 2.6, 0.05);
    EXPECT_NEAR(ContrastRatio(Rgb(118, 118, 118), Rgb(255, 255, 255)), 4.54, 0.01);
}

TEST(ThemeContrast, CompletedTextIsSofterButStillReadable)
{
    struct Case {
        std::uint32_t text, back;
    };
    for (const Case& c :
         {Case{Rgb(255, 255, 255), Rgb(30, 92, 160)}, Case{Rgb(0, 0, 0), Rgb(255, 255, 255)},
          Case{Rgb(214, 220, 245), Rgb(12, 18, 48)}}) {
        const std::uint32_t softer = SofterTextColour(c.text, c.back);
        EXPECT_NE(softer, c.text);
        EXPECT_GE(ContrastRatio(softer, c.back), kTextContrast);
        EXPECT_LT(ContrastRatio(softer, c.back), ContrastRatio(c.text, c.back));
    }
    // Text that does not reach the floor itself is not made worse.
    EXPECT_EQ(SofterTextColour(Rgb(160, 160, 160), Rgb(30, 92, 160)), Rgb(160, 160, 160));
}

TEST(ThemeContrast, TextOnAChosenBackgroundIsMadeReadable)
{
    const std::uint32_t lightBlue = Rgb(192, 224, 255);
    const std::uint32_t yellow = Rgb(255, 200, 96);
    EXPECT_LT(ContrastRatio(yellow, lightBlue), 1.5);
    EXPECT_GE(ContrastRatio(ReadableTextColour(yellow, lightBlue), lightBlue), kTextContrast);
    EXPECT_GE(ContrastRatio(ReadableTextColour(Rgb(20, 20, 60), Rgb(10, 10, 30)), Rgb(10, 10, 30)),
              kTextContrast);
    EXPECT_EQ(ReadableTextColour(Rgb(0, 0, 0), lightBlue), Rgb(0, 0, 0));
}

TEST(ThemeContrast, AVeilIsAsOpaqueAsTheWorstPixelBehindTheTextNeeds)
{
    const std::uint32_t white = Rgb(255, 255, 255);
    const std::uint32_t blue = Rgb(39, 104, 168);
    // The header's own colour serves while white text reads on it; else black does.
    EXPECT_EQ(VeilColour(white, blue, kLargeTextContrast), blue);
    EXPECT_EQ(VeilColour(white, Rgb(150, 190, 230), kTextContrast), Rgb(0, 0, 0));
    EXPECT_EQ(VeilColour(Rgb(20, 40, 20), kNoColor, kTextContrast), white);

    EXPECT_EQ(VeilAlpha({Rgb(10, 20, 60), blue}, white, blue, kTextContrast), 0);
    // A cloud behind white text: the veil must all but hide it.
    const int cloud = VeilAlpha({Rgb(10, 20, 60), white}, white, blue, kTextContrast);
    EXPECT_GT(cloud, 200);
    // Only as much as needed: a little less would not do.
    const std::uint32_t mist = Rgb(120, 160, 210);
    const int alpha = VeilAlpha({mist}, white, Rgb(0, 0, 0), kTextContrast);
    ASSERT_GT(alpha, 8);
    const auto over = [&](int a) {
        std::uint32_t mixed = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int back = int((mist >> shift) & 0xFFu);
            mixed |= std::uint32_t(std::lround(back * (255 - a) / 255.0)) << shift;
        }
        return ContrastRatio(white, mixed);
    };
    EXPECT_GE(over(alpha), kTextContrast);
    EXPECT_LT(over(alpha - 8), kTextContrast * 1.02);
}

// Every text of every shipped theme reads against what it is drawn on.
TEST(ThemeContrast, EveryShippedThemeReachesTheFloorInEveryRole)
{
    int themes = 0;
    const std::string folder = std::string(DAYBROOK_SOURCE_DIR) + "/data/Themes";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wct")
            continue;
        ++themes;
        Theme theme;
        ASSERT_TRUE(theme.Load(entry.path().string()));
        for (const ThemeTextRole& role : ThemeTextRoles(theme.Fields())) {
            EXPECT_GE(ContrastRatio(role.text, role.back), role.floor)
                << entry.path().filename().string() << ": " << role.name;
        }
    }
    EXPECT_GE(themes, 5);
}

} // namespace
} // namespace daybrook
