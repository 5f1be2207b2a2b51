// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/TrayIconText.h"

#include "platform/Text.h"

#include <gtest/gtest.h>
#include <map>

namespace daybrook {
namespace {

// Current conditions as the format codes see them: 72 F, 55 % humidity, 10 miles.
std::string Expand(const std::string& format)
{
    static const std::map<std::string, std::string> values = {
        {"%T", "72"}, {"%t", "F"},  {"%F", "68"}, {"%H", "55"},
        {"%V", "10"}, {"%d", "mi"}, {"%Ws", "7"}, {"%s", "mph"},
    };
    const auto found = values.find(format);
    return found == values.end() ? std::string() : found->second;
}

std::string NoData(const std::string&)
{
    return {};
}

// Every character is perCharacter pixels wide in every face and size; the height is the size.
MeasureText FixedWidth(int perCharacter)
{
    return [perCharacter](const std::string& text, const std::string&, int points) {
        return TextExtent{static_cast<int>(Utf8Length(text)) * perCharacter, points};
    };
}

TEST(TrayIconTextTest, LineIsCutBackUntilItFitsTheIcon)
{
    struct Case {
        int number;
        bool twoLine;
        int perCharacter;
        const char* line;
    };
    const Case cases[] = {
        {1, true, 5, "72F"}, // two-line mode drops the degree sign
        {1, true, 6, "72"},  // "72F" is 18 pixels
        {1, false, 4,
         "72\xC2\xB0"
         "F"},                       // one line keeps it
        {1, false, 5, "72\xC2\xB0"}, // value and sign
        {3, false, 5, "55%"},        // the percent sign is literal
        {5, false, 4, "10mi"},       // the distance unit
        {9, false, 3, "7mph"},
        {9, false, 5, "7"},
        {0, false, 1, ""},
        {10, false, 1, ""},
        {-1, false, 1, ""},
        {4, false, 1, ""}, // a value the answer lacks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrayIconText::LineText(c.number, c.twoLine, Expand, FixedWidth(c.perCharacter)),
                  c.line)
            << c.number << " at " << c.perCharacter;
    }
    EXPECT_EQ(TrayIconText::LineText(1, true, NoData, FixedWidth(1)), "");
}

TEST(TrayIconTextTest, MeasuresInTheFaceOfItsMode)
{
    std::vector<std::string> faces;
    const MeasureText record = [&faces](const std::string&, const std::string& face, int points) {
        faces.push_back(face + " " + std::to_string(points));
        return TextExtent{1, 1};
    };
    TrayIconText::LineText(1, true, Expand, record);
    TrayIconText::LineText(1, false, Expand, record);
    EXPECT_EQ(faces, (std::vector<std::string>{"Terminal 7", "MS Sans Serif 8"}));
}

TEST(TrayIconTextTest, SecondLineIsInTwoLineModeOnlyUnderAFirstLine)
{
    // Line 1 empty: humidity alone, made and later drawn as one line.
    EXPECT_EQ(TrayIconText::Lines(0, 3, Expand, FixedWidth(5)),
              (std::pair<std::string, std::string>{"", "55%"}));
    EXPECT_EQ(TrayIconText::Lines(1, 2, Expand, FixedWidth(5)),
              (std::pair<std::string, std::string>{"72F", "68F"}));
    EXPECT_EQ(TrayIconText::Lines(0, 0, Expand, FixedWidth(5)),
              (std::pair<std::string, std::string>{"", ""}));
}

TEST(TrayIconTextTest, FitPicksTheLargestSizeAtWhichEveryLineFits)
{
    // Width grows with the size: characters × size / 2 pixels; height is the size.
    const MeasureText scaled = [](const std::string& text, const std::string& face, int points) {
        const int width = static_cast<int>(Utf8Length(text)) * points / 2;
        return TextExtent{face == "Terminal" ? width - 1 : width, points};
    };
    // One line: the whole 16 x 16 box in the one-line face; "55%" is 3 × 11 / 2 = 16 at 11.
    EXPECT_EQ(TrayIconText::Fit("", "55%", scaled), (TrayIconFont{"MS Sans Serif", 11}));
    EXPECT_EQ(TrayIconText::Fit("72", "", scaled), (TrayIconFont{"MS Sans Serif", 14}));
    // Two lines share the icon: 8 pixels high each, so at most 8 points; the longer line
    // decides for both.
    EXPECT_EQ(TrayIconText::Fit("72", "55%", scaled), (TrayIconFont{"Terminal", 8}));
    EXPECT_EQ(TrayIconText::Fit("1000", "5", scaled), (TrayIconFont{"Terminal", 8}));
    EXPECT_EQ(TrayIconText::Fit("10000", "5", scaled), (TrayIconFont{"Terminal", 7}));
    // A single line too wide for the one-line face even at 7 points tries the other face.
    EXPECT_EQ(TrayIconText::Fit("12345", "", scaled), (TrayIconFont{"Terminal", 7}));
    // Nothing fits at all: the smallest size.
    EXPECT_EQ(TrayIconText::Fit("1234567890", "", scaled), (TrayIconFont{"Terminal", 7}));
}

TEST(TrayIconTextTest, ValueNamesInOptionOrder)
{
    EXPECT_STREQ(TrayIconText::ValueName(0), "None");
    EXPECT_STREQ(TrayIconText::ValueName(3), "Humidity");
    EXPECT_STREQ(TrayIconText::ValueName(9), "Wind Speed");
    EXPECT_STREQ(TrayIconText::ValueName(10), "");
}

} // namespace
} // namespace daybrook
