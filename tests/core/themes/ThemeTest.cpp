// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "themes/Theme.h"

#include "base/SettingsStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The test themes come from the test data folder and end in a slash, so file names can be appended
// directly.
const std::string kThemes = std::string(DAYBROOK_TEST_DATA) + "/themes/";

ThemeFields FullThemeFields()
{
    // Every field gets its own value, and the colours climb from 1 to 78 in threes, so a key read
    // into the wrong field, or two fields swapped, makes the comparison with the loaded theme
    // fail.
    ThemeFields f;
    f.themePath = kThemes + "Full/Full.wct";
    // The expected picture is the full path under the theme's folder, so the check expects Load to
    // resolve it.
    f.calendarImage = kThemes + "Full/images/calendar.jpg";
    f.headerStartY = 11;
    f.headerHeight = 22;
    f.headerStartX = 33;
    f.headerWidth = 44;
    f.headerBackColor = Rgb(1, 2, 3);
    f.headerBlend = 55;
    f.monthFont = "Month Font";
    f.monthSize = 40;
    f.monthColor = Rgb(4, 5, 6);
    f.yearFont = "Year Font";
    f.yearSize = 30;
    f.yearColor = Rgb(7, 8, 9);
    f.miniFont = "Mini Font";
    f.miniSize = 9;
    f.miniColor = Rgb(10, 11, 12);
    f.miniDaysColor = Rgb(13, 14, 15);
    f.dowBackColor = Rgb(16, 17, 18);
    f.dowTextColor = Rgb(19, 20, 21);
    f.bodyBackColor = Rgb(22, 23, 24);
    f.gridColor = Rgb(25, 26, 27);
    f.curMonthColor = Rgb(28, 29, 30);
    f.nonMonthColor = Rgb(31, 32, 33);
    f.notesColor = Rgb(34, 35, 36);
    f.remindTickColor = Rgb(37, 38, 39);
    f.hiliteTodayColor = Rgb(40, 41, 42);
    f.hiliteSelectColor = Rgb(43, 44, 45);
    f.eventsFont = "Events Font";
    f.eventsSize = 11;
    f.eventsColor = Rgb(46, 47, 48);
    f.forecastFont = "Forecast Font";
    f.forecastSize = 13;
    f.forecastColor = Rgb(49, 50, 51);
    f.notesDateColor = Rgb(52, 53, 54);
    f.notesSepColor = Rgb(55, 56, 57);
    f.notesWxColor = Rgb(58, 59, 60);
    f.navigationImage = "/opt/pictures/nav.png";
    f.navBackColor = Rgb(61, 62, 63);
    f.navTextColor = Rgb(64, 65, 66);
    f.severeColor = Rgb(67, 68, 69);
    f.navHiliteColor = Rgb(70, 71, 72);
    f.clockColorOn = Rgb(73, 74, 75);
    f.clockColorOff = Rgb(76, 77, 78);
    f.styleCommon = ".cBody { color:#111111; }";
    f.styleForecast = ".cDay { color:#222222; }\n.cHdr { color:#333333; }";
    f.styleCurrent = ".cTemp { color:#444444; }";
    f.styleHourly = ".cHour { color:#555555; }";
    return f;
}

TEST(ThemeTest, DefaultsAreTheDocumentedValues)
{
    // A theme that has loaded nothing shows its default fields.
    const ThemeFields f = Theme().Fields();
    EXPECT_EQ(f.themePath, "");
    EXPECT_EQ(f.calendarImage, "");
    // Colours keep red in the low byte: Rgb(196, 0, 0) is 196, and 0xFFCCCC is red 204, green 204,
    // blue 255.
    EXPECT_EQ(f.monthColor, 196u);           // red in the low byte
    EXPECT_EQ(f.forecastColor, 0xFFCCCCu);   // 204 204 255
    EXPECT_EQ(f.clockColorOn, 176u << 8);    // 0 176 0
    // All bits set marks "no colour", which the Odd theme below compares as kNoColor.
    EXPECT_EQ(f.bodyBackColor, 0xFFFFFFFFu); // no colour
    EXPECT_EQ(f.monthSize, 36);
    EXPECT_EQ(f.miniFont, "MS Sans Serif");

    // The default style sheets are plain concatenations: these joints have no separator.
    EXPECT_EQ(f.styleCommon, ".cBody { background-color:#FFFFFF; color:#000000; }");
    // Each search text includes the point where two default pieces meet, so adding a separator
    // between pieces would break these checks.
    EXPECT_NE(f.styleCurrent.find(".cLoc  { font-size: .9em; }.cWeatherCom { background-color:"
                                  "#ECF0FC; color:#000000; }.cSwa  { color: #CC0000; }"),
              std::string::npos);
    EXPECT_EQ(f.styleCurrent.rfind(".cTemp { font-size: 25px; color:#299AD5; font-weight:bold;} "
                                   "\n.cFlik",
                                   0),
              0u);
    EXPECT_NE(f.styleCurrent.find("{ ; } \n\n.cTime { font-size: .9em; } \n"), std::string::npos);
    EXPECT_NE(f.styleForecast.find("color:#000000;}.cWeatherCom"), std::string::npos);
    EXPECT_EQ(f.styleHourly.rfind(".cHdr { background-color:#A6BBC7; color:#455B73; } \n\n", 0),
              0u);
    EXPECT_NE(f.styleHourly.find("color:#000000; }.cWeatherCom { background-color:#ECF0FC; "
                                 "color:#000000; }"),
              std::string::npos);
}

TEST(ThemeTest, ReadsEveryKeyIntoItsField)
{
    Theme theme;
    ASSERT_TRUE(theme.Load(kThemes + "Full/Full.wct"));
    // The whole structure is compared at once, so a field left unread or read into the wrong place
    // shows up.
    EXPECT_EQ(theme.Fields(), FullThemeFields());
    EXPECT_EQ(theme.Path(), kThemes + "Full/Full.wct");
    // The key count has to change together with FullThemeFields and Full.wct whenever a key is
    // added.
    EXPECT_EQ(ThemeKeys().size(), 47u);
}

TEST(ThemeTest, LoadingResetsWhatTheNewThemeDoesNotSet)
{
    Theme theme;
    ASSERT_TRUE(theme.Load(kThemes + "Full/Full.wct"));
    // The second load starts from defaults: only the path and the grid colour set by GridOnly.wct
    // may differ from a fresh ThemeFields.
    ASSERT_TRUE(theme.Load(kThemes + "GridOnly.wct"));

    ThemeFields expected;
    expected.themePath = kThemes + "GridOnly.wct";
    expected.gridColor = Rgb(0, 0, 255);
    EXPECT_EQ(theme.Fields(), expected);
}

TEST(ThemeTest, ReadsOddValuesByTheirTypeRules)
{
    Theme theme;
    ASSERT_TRUE(theme.Load(kThemes + "Odd.wct"));
    const ThemeFields& f = theme.Fields();
    const ThemeFields defaults;
    EXPECT_EQ(f.headerStartX, 0);             // no number
    EXPECT_EQ(f.headerStartY, -12);           // signed
    // Sizes keep their low 8 bits: 300 - 256 = 44, and -1 gives 255.
    EXPECT_EQ(f.monthSize, 44);               // 300 keeps its low 8 bits
    EXPECT_EQ(f.yearSize, 255);               // -1 likewise
    EXPECT_EQ(f.monthColor, Rgb(10, 20, 0));  // missing component 0
    EXPECT_EQ(f.yearColor, Rgb(0, 1, 255));   // low 8 bits of each
    // Here -1 is kept as kNoColor, not read as the low bits of each part.
    EXPECT_EQ(f.miniColor, kNoColor);         // -1: not drawn
    // An empty value keeps the default, unlike -1, which is read as a value.
    EXPECT_EQ(f.miniFont, defaults.miniFont); // empty: default
    EXPECT_EQ(f.bodyBackColor, kNoColor);
    EXPECT_EQ(f.gridColor, defaults.gridColor); // empty: default
}

TEST(ThemeTest, FailedLoadKeepsTheThemeInForce)
{
    Theme theme;
    ASSERT_TRUE(theme.Load(kThemes + "Full/Full.wct"));
    // An empty path, a missing file and a folder all return false and leave the fields of the
    // theme already loaded unchanged.
    EXPECT_FALSE(theme.Load(""));
    EXPECT_FALSE(theme.Load(kThemes + "Missing.wct"));
    EXPECT_FALSE(theme.Load(kThemes)); // a folder
    EXPECT_EQ(theme.Fields(), FullThemeFields());
}

TEST(ThemeTest, ResolvesImagePathsAgainstTheThemeFolder)
{
    const struct {
        const char* value;
        const char* owner;
        const char* expected;
    } cases[] = {
        {"\\bg.bmp", "/home/u/Themes/Sky.wct", "/home/u/Themes/bg.bmp"},
        {"bg.bmp", "/home/u/Themes/Sky.wct", "/home/u/Themes/bg.bmp"},
        {"Sky\\calendar.jpg", "/home/u/Themes/Sky.wct", "/home/u/Themes/Sky/calendar.jpg"},
        {"Sky/nav.jpg", "/home/u/Themes/Sky.wct", "/home/u/Themes/Sky/nav.jpg"},
        {"/usr/share/x.png", "/home/u/Themes/Sky.wct", "/usr/share/x.png"},
        {"", "/home/u/Themes/Sky.wct", ""},
        {"bg.bmp", "Sky.wct", "bg.bmp"},
    };
    // Backslashes become slashes and a leading backslash still counts as relative to the theme's
    // folder. Absolute paths and empty values stay unchanged, and an owner with no folder of its
    // own leaves the value as written.
    for (const auto& c : cases)
        EXPECT_EQ(ResolveThemeFilePath(c.value, c.owner), c.expected) << c.value;
}

TEST(ThemeTest, RecognisesPacksByExtension)
{
    const struct {
        const char* path;
        bool pack;
    } cases[] = {
        {"SKY.WTP", true},
        {"/a/b/Seasons.wtp", true},
        {"/a/b/Mixed.WtP", true},
        {"/a/b/Sky.wct", false},
        {"/a/pack.wtp/Sky.wct", false},
        {"/a/b/wtp", false},
        {"/a/b/Sky.wtpx", false},
        {"", false},
    };
    // Only the last component's extension counts, and its letters may be of any case: a folder
    // named pack.wtp does not make a pack, and neither do "wtp" without a dot or ".wtpx".
    for (const auto& c : cases)
        EXPECT_EQ(IsThemePack(c.path), c.pack) << c.path;
}

TEST(ThemeTest, ProcessThemeStartsFromTheSetting)
{
    // The sandbox points the default setting at Themes/BlueSky.wct in the program folder, which
    // has no such file, so the theme loaded from it stays at its defaults.
    test::SandboxFolders folders;
    SettingsStore settings;
    EXPECT_EQ(ThemeSettingPath(settings), folders.Program().Path() + "/Themes/BlueSky.wct");

    // The default theme missing from the program folder: defaults.
    {
        Theme theme;
        theme.LoadFromSettings(settings);
        EXPECT_EQ(theme.Fields(), ThemeFields{});
    }

    StoreThemeSetting(settings, kThemes + "GridOnly.wct");
    {
        Theme theme;
        theme.LoadFromSettings(settings);
        EXPECT_EQ(theme.Fields().gridColor, Rgb(0, 0, 255));
    }

    // A pack is not a theme file: it is left to the pack.
    StoreThemeSetting(settings, kThemes + "SKY.WTP");
    Theme theme;
    theme.LoadFromSettings(settings);
    // A setting that names a pack loads no theme file, so the path stays empty until the pack
    // applies a month.
    EXPECT_EQ(theme.Path(), "");
}

} // namespace
} // namespace daybrook
