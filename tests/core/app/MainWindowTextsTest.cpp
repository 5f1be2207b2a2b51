#include "app/CommandLine.h"
#include "app/WindowPlacement.h"
#include "weather/ConditionsTexts.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(CommandLineTest, OptionsAndSettingsFileNames)
{
    struct Case {
        std::vector<std::string> arguments;
        bool hidden;
        std::string settingsFile;
        std::string lastFlag;
    };
    const std::vector<Case> cases = {
        {{}, false, "", ""},
        {{"-min"}, true, "", "min"},
        {{"/MIN"}, true, "", "min"},
        {{"-i", "work.ini"}, false, "work.ini", "i"},
        {{"/ini", "home.ini", "-min"}, true, "home.ini", "min"},
        {{"bare.ini", "-min"}, true, "bare.ini", "min"},
        // A bare name after another option belongs to nothing.
        {{"-min", "late.ini"}, true, "", "min"},
        {{"-x", "late.ini"}, false, "", "x"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.startHidden, c.hidden) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.settingsFile, c.settingsFile) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.lastFlag, c.lastFlag) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLineTest, CalendarFileTransfersTakeTheNextWordAsTheirFile)
{
    const CommandLine out = ParseCommandLine({"-i", "work.ini", "--export-ics", "/tmp/a b.ics"});
    EXPECT_EQ(out.exportIcs, "/tmp/a b.ics");
    EXPECT_EQ(out.settingsFile, "work.ini");
    EXPECT_EQ(ParseCommandLine({"--IMPORT-ICS", "-dash.ics"}).importIcs, "-dash.ics");
    // Without a file there is nothing to transfer.
    EXPECT_EQ(ParseCommandLine({"--import-ics"}).importIcs, "");
    // A search may start with a word to leave out.
    EXPECT_EQ(ParseCommandLine({"--find", "-sink plumber"}).find, "-sink plumber");
}

TEST(CommandLineTest, SyncSetupTakesTheAddressAndTheUserName)
{
    const CommandLine out =
        ParseCommandLine({"-i", "work.ini", "--sync-setup", "https://h/dav/", "--user", "/me"});
    EXPECT_EQ(out.syncSetup, "https://h/dav/");
    EXPECT_EQ(out.syncUser, "/me");
    EXPECT_EQ(out.settingsFile, "work.ini");
    EXPECT_EQ(ParseCommandLine({"--sync-setup", "h"}).syncUser, "");
}

TEST(WindowPlacementTest, StoredTextIsReadOnlyWhenWhole)
{
    const auto placement = ParseWindowPlacement("100 80 900 700 3");
    ASSERT_TRUE(placement);
    EXPECT_EQ(*placement, (WindowPlacement{100, 80, 900, 700, 3}));
    for (const char* damaged :
         {"", "100 80 900", "a b c d e", "100 80 100 700 1", "100 80 900 700 1 extra"})
        EXPECT_FALSE(ParseWindowPlacement(damaged)) << damaged;
}

TEST(WindowPlacementTest, MinimisedWindowsAreStoredAsTheStateTheyComeBackIn)
{
    const WindowPlacement minimised{10, 20, 310, 220, show::kMinimized};
    EXPECT_EQ(WindowPlacementText(minimised, false), "10 20 310 220 1");
    EXPECT_EQ(WindowPlacementText(minimised, true), "10 20 310 220 3");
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
    EXPECT_EQ(NavLineText("UV", ConditionsTexts{}), "");
}

} // namespace
} // namespace daybrook
