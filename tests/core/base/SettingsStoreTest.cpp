// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace daybrook {
namespace {

// Each test runs in its own sandbox folders. Data joins a name to the data folder. OnDisk reads
// one value from settings.ini through a fresh IniFile, so it shows what was saved rather than what
// the store holds, and "(missing)" when the key is absent.
class SettingsStoreTest : public ::testing::Test {
protected:
    test::SandboxFolders m_sandbox;
    std::string Data(const std::string& name) const { return m_sandbox.DataFolderPath() + name; }
    std::string OnDisk(const std::string& section, const std::string& key) const
    {
        IniFile file;
        file.Load(Data("settings.ini"), false);
        return file.GetString(section, key, "(missing)");
    }
};

TEST_F(SettingsStoreTest, WritesOnlyWhenSomethingChanged)
{
    {
        SettingsStore store;
        EXPECT_EQ(store.GetString("General", "Theme", "dflt"), "dflt");
        // A store with no changes flushes successfully without creating settings.ini.
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(FileExists(Data("settings.ini")));

        store.SetInt("Desklet", "Left", 25);
        store.SetString("General", "Theme", "x.wct");
        EXPECT_EQ(store.GetInt("Desklet", "Left", 0), 25);
    } // saves on the way out
    std::string text;
    ASSERT_TRUE(ReadFile(Data("settings.ini"), text));
    EXPECT_EQ(text, "\r\n[Desklet]\r\nLeft = 25\r\n\r\n[General]\r\nTheme = x.wct\r\n");

    // A new store reads back the Theme that the previous store saved on leaving scope.
    EXPECT_EQ(SettingsStore().GetString("General", "Theme"), "x.wct");
}

TEST_F(SettingsStoreTest, ReloadFromSwitchesToAnotherFile)
{
    SettingsStore store;
    store.SetString("General", "Theme", "main.wct");
    // The pending change goes to settings.ini before the switch. other.ini does not exist until
    // the next Flush creates it, and the old file's values are no longer visible.
    store.ReloadFrom("other.ini"); // the main file keeps its change
    EXPECT_EQ(store.GetString("General", "Theme", "dflt"), "dflt");
    EXPECT_TRUE(FileExists(Data("settings.ini")));
    EXPECT_FALSE(FileExists(Data("other.ini")));
    EXPECT_TRUE(store.Flush()); // a file that does not exist yet is made at the next save
    EXPECT_TRUE(FileExists(Data("other.ini")));
}

TEST_F(SettingsStoreTest, MissingValuesReadAsTheTableDefaults)
{
    const SettingsStore store;
    // A missing key reads as the default in that setting's table entry. Paths for the theme and
    // sounds are built on ProgramFolder(), and a list with nothing stored is empty.
    EXPECT_TRUE(store.Get(setting::kStatusBar));
    EXPECT_FALSE(store.Get(setting::kMinToTray));
    EXPECT_EQ(store.Get(setting::kUpdateTime), 30);
    EXPECT_EQ(store.Get(setting::kDeskletTranslucency), 90);
    EXPECT_EQ(store.Get(setting::kDeskletColour), 16769728u);
    EXPECT_EQ(store.Get(setting::kNavLines[2]), "Visibility");
    EXPECT_EQ(store.Get(setting::kLocationId), "");
    // Shipped files lie beside the program.
    EXPECT_EQ(store.Get(setting::kTheme), ProgramFolder() + "/Themes/BlueSky.wct");
    EXPECT_EQ(store.Get(setting::kSevereSoundFile), ProgramFolder() + "/Sounds/siren.wav");
    EXPECT_EQ(store.Get(setting::kDefaultSound), ProgramFolder() + "/Sounds/chimes.wav");
    EXPECT_TRUE(store.Get(setting::kRecentSounds).empty());
}

TEST_F(SettingsStoreTest, StoredValuesReadAsTheOldCallsReadThem)
{
    SettingsStore store;
    const struct {
        const IntSetting& setting;
        const char* stored;
        int reads;
    } numbers[] = {
        {setting::kUpdateTime, "45", 45},
        {setting::kUpdateTime, "0", 0},     // manual
        {setting::kUpdateTime, "-5", 0},    // below the range: manual
        {setting::kUpdateTime, " 60x", 60}, // atoi rules
        {setting::kUpdateTime, "", 30},     // empty: the default
        {setting::kDeskletTranslucency, "55", 55},
        {setting::kDeskletTranslucency, "5", 10}, // clamped as the desklet clamps it
        {setting::kDeskletTranslucency, "150", 100},
        {setting::kTrayInfo1, "9", 9},
        {setting::kTrayInfo1, "12", 0}, // out of range: "None"
        {setting::kTrayInfo2, "-1", 0},
        {setting::kPopupFontSize, "13", 13}, // no range: the pop-up maps it
        {setting::kSyncPeriod, "60", 60},
        {setting::kSyncPeriod, "0", 1}, // a period of no minutes would run without end
        {setting::kSyncPeriod, "-3", 1},
        {setting::kSyncPeriod, "100000", 24 * 60},
        {setting::kSyncPeriod, "", 15},
    };
    // Each row stores raw text with SetString, then checks Get. Numbers parse by atoi rules, and
    // each range fixes values in its own way: UpdateTime turns -5 into 0, DeskletTranslucency
    // clamps 5 to 10 and 150 to 100, TrayInfo1 maps 12 to 0, and SyncPeriod clamps 0 to 1 and
    // 100000 to 1440. Empty text gives the default, which is 30 and 15 here.
    for (const auto& n : numbers) {
        store.SetString(n.setting.section, n.setting.key, n.stored);
        EXPECT_EQ(store.Get(n.setting), n.reads) << n.setting.key << " = '" << n.stored << "'";
    }

    const struct {
        const char* stored;
        bool on;
    } flags[] = {{"1", true}, {"0", false}, {"2", true}, {"yes", false}, {"", true}};
    // A flag is on when its number is nonzero: "2" is on, and "yes" parses as 0, so it is off. An
    // empty value gives the default, on for AutoHide.
    for (const auto& f : flags) {
        store.SetString("Desklet", "AutoHide", f.stored);
        EXPECT_EQ(store.Get(setting::kDeskletAutoHide), f.on) << "'" << f.stored << "'";
    }

    // Colours: the decimal value, signed or unsigned, is the same 32 bits.
    const struct {
        const char* stored;
        std::uint32_t colour;
    } colours[] = {{"255", 0xFFu}, {"-1", kNoColor}, {"4294967295", kNoColor}, {"", 16769728u}};
    // "-1" and "4294967295" are the same 32 bits, kNoColor. An empty value gives the default,
    // 16769728.
    for (const auto& c : colours) {
        store.SetString("Desklet", "rgbBack", c.stored);
        EXPECT_EQ(store.Get(setting::kDeskletColour), c.colour) << "'" << c.stored << "'";
    }

    // A text stored empty stays empty; only a missing one reads as the default.
    store.SetString("General", "Theme", "");
    EXPECT_EQ(store.Get(setting::kTheme), "");
}

TEST_F(SettingsStoreTest, SetStoresTheTextTheOldCallsStored)
{
    SettingsStore store;
    store.Set(setting::kStatusBar, false);
    store.Set(setting::kDeskletLock, true);
    store.Set(setting::kUpdateTime, 90);
    store.Set(setting::kTrayInfo1Colour, kNoColor);
    store.Set(setting::kReminderPopup, true);
    store.Set(setting::kHotKeys[3], "c 85");
    store.Add(setting::kRecentSounds, "/a.wav");
    // After Flush, each value is checked in the file itself. Set writes bools as "0" or "1", ints
    // in decimal, and a colour as unsigned decimal, so kNoColor becomes "4294967295". Add puts a
    // list item under "<prefix>_MRU_0".
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(OnDisk("General", "StatusBar"), "0");
    EXPECT_EQ(OnDisk("Desklet", "Lock"), "1");
    EXPECT_EQ(OnDisk("Weather", "UpdateTime"), "90");
    EXPECT_EQ(OnDisk("TrayIcon", "rgbInfo1"), "4294967295");
    EXPECT_EQ(OnDisk("Reminder", "Popup"), "1");
    EXPECT_EQ(OnDisk("System_HotKeys", "UpdateWeather"), "c 85");
    EXPECT_EQ(OnDisk("Reminder", "Sound_MRU_0"), "/a.wav");
}

TEST_F(SettingsStoreTest, NoticeDefaultsFollowTheBalloons)
{
    SettingsStore store;
    for (const bool balloons : {true, false}) {
        SCOPED_TRACE(balloons ? "balloons" : "no balloons");
        // Get's second argument says whether balloons can be shown. With nothing stored, the
        // balloon settings default to it and the popup settings to its opposite.
        EXPECT_EQ(store.Get(setting::kReminderBalloon, balloons), balloons);
        EXPECT_EQ(store.Get(setting::kReminderPopup, balloons), !balloons);
        EXPECT_EQ(store.Get(setting::kSevereBalloon, balloons), balloons);
        EXPECT_EQ(store.Get(setting::kSeverePopup, balloons), !balloons);
    }
    // The alert's message box follows the stored balloon choice; the reminder's follows only
    // whether balloons can be shown.
    store.Set(setting::kSevereBalloon, false);
    store.Set(setting::kReminderBalloon, false);
    // SevereBalloon stored false makes SeverePopup true. ReminderPopup still follows the argument
    // true, so it reads false.
    EXPECT_TRUE(store.Get(setting::kSeverePopup, true));
    EXPECT_FALSE(store.Get(setting::kReminderPopup, true));
    // A stored choice wins over every default.
    store.Set(setting::kSeverePopup, false);
    EXPECT_FALSE(store.Get(setting::kSeverePopup, false));
}

TEST_F(SettingsStoreTest, ChangesAreAnnouncedOnceAndOnlyWhenAValueChanged)
{
    SettingsStore store;
    std::vector<std::pair<std::string, std::string>> heard;
    const Subscription listening = store.Changes().Listen(
        [&heard](const SettingChange& change) { heard.emplace_back(change.section, change.key); });

    // A call returns true, and a SettingChange with section and key is announced, only when the
    // stored text changes. "60" stored again by any call is no change. Set(kDeskletLock, true)
    // stores the same "1" that SetInt already wrote.
    EXPECT_TRUE(store.Set(setting::kUpdateTime, 60));
    EXPECT_FALSE(store.Set(setting::kUpdateTime, 60)); // equal: nothing changed
    EXPECT_FALSE(store.SetString("Weather", "UpdateTime", "60"));
    EXPECT_TRUE(store.SetInt("Desklet", "Lock", 1));
    EXPECT_FALSE(store.Set(setting::kDeskletLock, true));
    EXPECT_TRUE(store.Add(setting::kRecentSounds, "/a.wav"));
    // Returns true yet announces nothing. The empty item below is refused, and ReloadFrom
    // announces nothing either.
    EXPECT_TRUE(store.Add(setting::kRecentSounds, "/a.wav")); // already first: no change
    EXPECT_FALSE(store.Add(setting::kRecentSounds, ""));
    store.ReloadFrom("other.ini");

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Weather", "UpdateTime"}, {"Desklet", "Lock"}, {"Reminder", "Sound"}};
    EXPECT_EQ(heard, expected);
}

TEST(SettingsTableTest, EveryEntryIsOnceInTheTableAndItsDefaultInItsRange)
{
    std::set<std::pair<std::string, std::string>> seen;
    // List settings are compared by their prefix and all others by their key. No section and name
    // pair may appear twice, and every number's default must come through FitToRange unchanged.
    for (const SettingEntry& entry : AllSettings()) {
        const auto [section, key] = std::visit(
            [](const auto* setting) {
                if constexpr (requires { setting->prefix; })
                    return std::pair<std::string, std::string>(setting->section, setting->prefix);
                else
                    return std::pair<std::string, std::string>(setting->section, setting->key);
            },
            entry);
        EXPECT_TRUE(seen.emplace(section, key).second) << section << " " << key;
        if (const auto* number = std::get_if<const IntSetting*>(&entry)) {
            EXPECT_EQ(FitToRange(**number, (*number)->defaultValue), (*number)->defaultValue)
                << key;
        }
    }
}

TEST_F(SettingsStoreTest, FreeNamesSkipTakenOnes)
{
    // Names are tried as "datacomp.wcd" first, then "data001.wcd" and up, skipping any that exist.
    // With true, the full path in the data folder is returned. Cache folders work the same way,
    // and a plain file counts as taken, so cache and cache001 being taken give cache002.
    EXPECT_EQ(FreeDataFileName(false), "datacomp.wcd");
    EXPECT_EQ(FreeDataFileName(true), Data("datacomp.wcd"));
    ASSERT_TRUE(WriteFileAtomic(Data("datacomp.wcd"), ""));
    ASSERT_TRUE(WriteFileAtomic(Data("data001.wcd"), ""));
    EXPECT_EQ(FreeDataFileName(false), "data002.wcd");

    EXPECT_EQ(FreeCacheFolderName(false), "cache");
    ASSERT_TRUE(CreateFolderPath(Data("cache")));
    ASSERT_TRUE(WriteFileAtomic(Data("cache001"), "")); // a file counts as taken too
    EXPECT_EQ(FreeCacheFolderName(true), Data("cache002"));
}

TEST_F(SettingsStoreTest, DatabaseAndCacheNamesAreChosenOnceAndKept)
{
    SettingsStore settings;
    std::string folder;
    // Returns the file name and fills in the folder through the optional pointer. The first call
    // chooses a free name and writes it to settings.ini at once.
    EXPECT_EQ(DatabasePath(settings, &folder), "datacomp.wcd");
    EXPECT_EQ(folder, m_sandbox.DataFolderPath());
    // On disk at once: a program killed before it saves its settings finds the same database
    // at the next start instead of choosing a new, empty one.
    EXPECT_EQ(OnDisk("General", "Database"), "datacomp.wcd");
    ASSERT_TRUE(WriteFileAtomic(Data("datacomp.wcd"), ""));
    EXPECT_EQ(DatabasePath(settings), "datacomp.wcd"); // kept, not chosen again
    EXPECT_EQ(DatabaseFullPath(settings), Data("datacomp.wcd"));

    settings.Set(setting::kDatabase, "/srv/elsewhere/mine.wcd");
    // A stored full path is split into name and folder, and the folder keeps its trailing slash.
    EXPECT_EQ(DatabasePath(settings, &folder), "mine.wcd");
    EXPECT_EQ(folder, "/srv/elsewhere/");

    // The chosen cache folder is stored without a trailing slash and returned with one, both
    // before and after the folder exists.
    EXPECT_EQ(CacheFolder(settings), Data("cache/"));
    EXPECT_EQ(settings.Get(setting::kCacheDir), Data("cache"));
    EXPECT_EQ(OnDisk("General", "CacheDir"), Data("cache"));
    ASSERT_TRUE(CreateFolderPath(Data("cache")));
    EXPECT_EQ(CacheFolder(settings), Data("cache/"));
}

TEST_F(SettingsStoreTest, CreateFolderPathMakesEveryParent)
{
    const std::string deep = Data("a/b/c/");
    // Every missing parent is made. An existing folder also succeeds, but a parent that is a plain
    // file makes the call fail.
    EXPECT_TRUE(CreateFolderPath(deep));
    EXPECT_TRUE(FolderExists(Data("a/b/c")));
    EXPECT_TRUE(CreateFolderPath(deep)); // existing: success
    ASSERT_TRUE(WriteFileAtomic(Data("file"), ""));
    EXPECT_FALSE(CreateFolderPath(Data("file/sub")));
}

TEST(AppLogTest, EntriesKeepTheirOrderAndFormat)
{
    // The clock is fixed at 14:03:09, so FormatEntry shows that time.
    test::FixedClock clock(2007, 1, 5, 14, 3, 9);
    AppLog log; // the live log while it lasts
    Log("Project::New()", "Before CreateDir");
    Log("Project::New()", "After CreateDir");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(AppLog::FormatEntry(entries[1]), "[14:03:09]  Project::New()\tAfter CreateDir");
    // Adding kMaxEntries + 5 more entries drops the oldest, so the size stays at kMaxEntries. The
    // last text is kMaxEntries + 4, the final loop index.
    for (std::size_t i = 0; i < AppLog::kMaxEntries + 5; ++i)
        log.Add("p", std::to_string(i));
    EXPECT_EQ(log.Entries().size(), AppLog::kMaxEntries);
    EXPECT_EQ(log.Entries().back().text, std::to_string(AppLog::kMaxEntries + 4));
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace daybrook
