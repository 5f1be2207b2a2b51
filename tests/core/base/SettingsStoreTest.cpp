#include "base/SettingsStore.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    test::SandboxFolders m_sandbox;
    std::string Data(const std::string& name) const { return m_sandbox.DataFolderPath() + name; }
};

TEST_F(SettingsStoreTest, WritesOnlyWhenSomethingChanged)
{
    SettingsStore& store = SettingsStore::Instance();
    EXPECT_EQ(store.GetString("General", "Theme", "dflt"), "dflt");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(FileExists(Data("settings.ini")));

    store.SetInt("Desklet", "Left", 25);
    store.SetString("General", "Theme", "x.wct");
    EXPECT_EQ(store.GetInt("Desklet", "Left", 0), 25);
    SettingsStore::Destroy(); // saves on the way out
    std::string text;
    ASSERT_TRUE(ReadFile(Data("settings.ini"), text));
    EXPECT_EQ(text, "\r\n[Desklet]\r\nLeft = 25\r\n\r\n[General]\r\nTheme = x.wct\r\n");

    EXPECT_EQ(SettingsStore::Instance().GetString("General", "Theme"), "x.wct");
}

TEST_F(SettingsStoreTest, ReloadFromSwitchesToAnotherFile)
{
    SettingsStore& store = SettingsStore::Instance();
    store.SetString("General", "Theme", "main.wct");
    store.ReloadFrom("other.ini"); // the main file keeps its change
    EXPECT_EQ(store.GetString("General", "Theme", "dflt"), "dflt");
    EXPECT_TRUE(FileExists(Data("settings.ini")));
    EXPECT_FALSE(FileExists(Data("other.ini")));
    EXPECT_TRUE(store.Flush()); // a file that does not exist yet is made at the next save
    EXPECT_TRUE(FileExists(Data("other.ini")));
}

TEST_F(SettingsStoreTest, FreeNamesSkipTakenOnes)
{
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
    std::string folder;
    EXPECT_EQ(DatabasePath(&folder), "datacomp.wcd");
    EXPECT_EQ(folder, m_sandbox.DataFolderPath());
    // On disk at once: a program killed before it saves its settings finds the same database
    // at the next start instead of choosing a new, empty one.
    IniFile onDisk;
    onDisk.Load(Data("settings.ini"), false);
    EXPECT_EQ(onDisk.GetString("General", "Database"), "datacomp.wcd");
    ASSERT_TRUE(WriteFileAtomic(Data("datacomp.wcd"), ""));
    EXPECT_EQ(DatabasePath(), "datacomp.wcd"); // kept, not chosen again
    EXPECT_EQ(DatabaseFullPath(), Data("datacomp.wcd"));

    SettingsStore::Instance().SetString("General", "Database", "/srv/elsewhere/mine.wcd");
    EXPECT_EQ(DatabasePath(&folder), "mine.wcd");
    EXPECT_EQ(folder, "/srv/elsewhere/");

    EXPECT_EQ(CacheFolder(), Data("cache/"));
    EXPECT_EQ(SettingsStore::Instance().GetString("General", "CacheDir"), Data("cache"));
    IniFile cacheOnDisk;
    cacheOnDisk.Load(Data("settings.ini"), false);
    EXPECT_EQ(cacheOnDisk.GetString("General", "CacheDir"), Data("cache"));
    ASSERT_TRUE(CreateFolderPath(Data("cache")));
    EXPECT_EQ(CacheFolder(), Data("cache/"));
}

TEST_F(SettingsStoreTest, CreateFolderPathMakesEveryParent)
{
    const std::string deep = Data("a/b/c/");
    EXPECT_TRUE(CreateFolderPath(deep));
    EXPECT_TRUE(FolderExists(Data("a/b/c")));
    EXPECT_TRUE(CreateFolderPath(deep)); // existing: success
    ASSERT_TRUE(WriteFileAtomic(Data("file"), ""));
    EXPECT_FALSE(CreateFolderPath(Data("file/sub")));
}

TEST(AppLogTest, EntriesKeepTheirOrderAndFormat)
{
    test::FixedClock clock(2007, 1, 5, 14, 3, 9);
    AppLog& log = AppLog::Instance();
    log.Clear();
    log.Add("Project::New()", "Before CreateDir");
    log.Add("Project::New()", "After CreateDir");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(AppLog::FormatEntry(entries[1]), "[14:03:09]  Project::New()\tAfter CreateDir");
    for (std::size_t i = 0; i < AppLog::kMaxEntries + 5; ++i)
        log.Add("p", std::to_string(i));
    EXPECT_EQ(log.Entries().size(), AppLog::kMaxEntries);
    EXPECT_EQ(log.Entries().back().text, std::to_string(AppLog::kMaxEntries + 4));
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace daybrook
