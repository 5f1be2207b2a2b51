// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/IniFile.h"
#include "base/SettingsStore.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "themes/Theme.h"
#include "themes/ThemePack.h"
#include "themes/ThemeViews.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace daybrook {
namespace {

// Themes are read from the source tree's data folder, so the test checks the files that ship, not
// copies made by an install.
const std::string kShipped = std::string(DAYBROOK_SOURCE_DIR) + "/data/Themes";

std::vector<std::string> ShippedFiles(const char* extension)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kShipped)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path().string());
    }
    // Sorting makes the order of themes, and of their failure traces, independent of the order the
    // directory listing happens to give.
    std::sort(files.begin(), files.end());
    return files;
}

// Width and height from a baseline or progressive JPEG's frame header.
std::optional<std::pair<int, int>> JpegSize(const std::string& path)
{
    std::string bytes;
    // Anything shorter than four bytes, or not opening with the JPEG start-of-image marker FF D8,
    // is rejected before any segment is read.
    if (!ReadFile(path, bytes) || bytes.size() < 4 || bytes.compare(0, 2, "\xFF\xD8") != 0)
        return std::nullopt;
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // i + 9 < size keeps bytes i to i + 8 readable, which covers the size fields of a frame
    // header. A segment is FF, a marker byte and a big-endian length that counts itself but not
    // the marker, so a segment of length 16 at i = 2 moves i to 20.
    for (std::size_t i = 2; i + 9 < bytes.size();) {
        // A byte other than FF where a marker should start ends the search without a size.
        if (at(i) != 0xFF)
            return std::nullopt;
        const unsigned marker = at(i + 1);
        const std::size_t length = at(i + 2) * 256u + at(i + 3);
        // Markers C0 to C2 are the baseline, extended and progressive frame headers. After the
        // length and the precision byte comes the height (bytes 5 and 6), then the width (bytes 7
        // and 8), and the pair is returned as width then height; for example, 01 E0 gives 480.
        if (marker >= 0xC0 && marker <= 0xC2)
            return std::pair{at(i + 7) * 256 + at(i + 8), at(i + 5) * 256 + at(i + 6)};
        i += 2 + length;
    }
    return std::nullopt;
}

// "-1" stands for no colour. Any other value needs exactly three numbers, each separated by one
// blank, with one to three digits and no more than 255: "10 20 30" passes, while "10  20 30" (an
// empty number), "10 20" and "256 0 0" fail.
bool IsColourText(const std::string& text)
{
    if (text == "-1")
        return true;
    int count = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view number = rest.substr(0, blank);
        if (number.empty() || number.size() > 3 ||
            number.find_first_not_of("0123456789") != std::string_view::npos || AtoI(number) > 255)
            return false;
        ++count;
        // The blank goes with the number; with no blank left the whole rest is used up, which ends
        // the loop.
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
    }
    return count == 3;
}

// Every shipped theme spells out every key, in a valid form, so none of them falls back to a
// default by accident; its pictures exist and hold the header band it names.
TEST(ShippedThemesTest, EveryThemeSetsEveryKeyAndItsPicturesExist)
{
    const std::vector<std::string> themes = ShippedFiles(".wct");
    // A minimum of four themes, with BlueSky.wct among them, catches a data folder that was
    // emptied or renamed.
    ASSERT_GE(themes.size(), 4u);
    EXPECT_TRUE(std::find(themes.begin(), themes.end(), kShipped + "/BlueSky.wct") != themes.end());

    for (const std::string& path : themes) {
        SCOPED_TRACE(path);
        IniFile file;
        ASSERT_TRUE(file.Load(path, false));
        for (const ThemeKey& key : ThemeKeys()) {
            const std::string value = file.GetString(key.section, key.key);
            SCOPED_TRACE(std::string(key.section) + "/" + key.key + " = " + value);
            // An empty value fails the key: it would let the theme fall back to a default.
            ASSERT_FALSE(value.empty());
            switch (key.type) {
            case ThemeKey::Type::Color:
                EXPECT_TRUE(IsColourText(value));
                break;
            case ThemeKey::Type::Size8:
                // Size8 values must lie in 1..255, so a size of zero never ships.
                EXPECT_GE(AtoI(value), 1);
                EXPECT_LE(AtoI(value), 255);
                break;
            case ThemeKey::Type::Int32:
                // Int32 values may hold only digits and minus signs.
                EXPECT_EQ(value.find_first_not_of("-0123456789"), std::string::npos);
                break;
            case ThemeKey::Type::Path:
                // A picture path is resolved against the theme file's own folder and must name a
                // JPEG whose frame header can be read.
                EXPECT_TRUE(JpegSize(ResolveThemeFilePath(value, path)).has_value());
                break;
            case ThemeKey::Type::Text:
                break;
            }
        }

        Theme theme;
        ASSERT_TRUE(theme.Load(path));
        const ThemeFields& f = theme.Fields();
        const auto size = JpegSize(f.calendarImage);
        ASSERT_TRUE(size.has_value());
        // The header band, given as start plus extent, has to fit inside the calendar picture; for
        // example, a start of 33 with a width of 44 needs a picture at least 77 wide.
        EXPECT_LE(f.headerStartX + f.headerWidth, size->first);
        EXPECT_LE(f.headerStartY + f.headerHeight, size->second);
        EXPECT_GT(f.headerWidth, 0);
        EXPECT_GT(f.headerHeight, 0);
    }
}

TEST(ShippedThemesTest, ThePackNamesALoadableThemeForEveryMonth)
{
    const std::vector<std::string> packs = ShippedFiles(".wtp");
    ASSERT_FALSE(packs.empty());
    for (const std::string& path : packs) {
        SCOPED_TRACE(path);
        // Each pack gets fresh sandbox folders, which live only for that pack's pass through the
        // loop.
        const test::SandboxFolders folders; // the pack's settings are the sandbox's
        SettingsStore settings;
        Theme theme;
        ThemeViews views;
        ThemePack pack(theme, views, settings);
        ASSERT_TRUE(pack.Open(path));
        for (int month = 1; month <= 12; ++month) {
            // Resetting before each month makes the path check below see this month's theme and
            // not one left over from an earlier month.
            theme.ResetToDefaults();
            EXPECT_TRUE(pack.ApplyMonth(CalDate(2024, month, 1))) << EnglishMonthName(month);
            // rfind(prefix, 0) == 0 tests that the path starts with the shipped folder, so every
            // month's theme must come from the shipped files.
            EXPECT_EQ(theme.Path().rfind(kShipped + "/", 0), 0u) << theme.Path();
        }
    }
}

} // namespace
} // namespace daybrook
