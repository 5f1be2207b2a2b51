#include "base/ProcessLifetime.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Counts only entries at one place whose text contains the given part, so other lines in the
// shared log do not change the count.
int EntriesAt(const std::string& place, const std::string& part)
{
    int count = 0;
    for (const AppLog::Entry& entry : AppLog::Instance().Entries()) {
        if (entry.place == place && entry.text.find(part) != std::string::npos)
            ++count;
    }
    return count;
}

class ProcessLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { AppLog::Instance().Clear(); }
    std::string Data(const std::string& name) const { return m_sandbox.DataFolderPath() + name; }

    test::SandboxFolders m_sandbox;
};

TEST_F(ProcessLifetimeTest, ALateSettingsWriteAfterShutdownIsLoggedAndNeverReachesTheFile)
{
    SettingsStore::Instance().SetString("General", "Theme", "kept.wct");
    SettingsStore::Destroy(); // the owner's shutdown saves it
    std::string before;
    ASSERT_TRUE(ReadFile(Data("settings.ini"), before));
    EndProcess();

    // A late timer writes a setting and flushes, then the stand-in is deleted too.
    SettingsStore& late = SettingsStore::Instance();
    EXPECT_TRUE(late.IsInert());
    EXPECT_FALSE(SettingsStore::Exists());
    EXPECT_EQ(late.GetString("General", "Theme", "none"), "none");
    EXPECT_TRUE(late.SetString("General", "Theme", "late.wct"));
    EXPECT_FALSE(late.Flush());
    late.ReloadFrom("other.ini");
    EXPECT_EQ(&SettingsStore::Instance(), &late); // one stand-in, not one per call
    SettingsStore::Destroy();

    std::string after;
    ASSERT_TRUE(ReadFile(Data("settings.ini"), after));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(PathExists(Data("other.ini")));
    EXPECT_EQ(EntriesAt("SettingsStore::Instance()", "SettingsStore used after shutdown"), 2);

    // The next session (tests only) loads the real store again.
    RestartProcessForTests();
    // After RestartProcessForTests, Instance() builds a real store again, and it reads the Theme
    // that was saved before shutdown.
    EXPECT_FALSE(SettingsStore::Instance().IsInert());
    EXPECT_EQ(SettingsStore::Instance().GetString("General", "Theme"), "kept.wct");
}

TEST_F(ProcessLifetimeTest, AnObjectTheOwnerDidNotDeleteStaysTheWorkingOne)
{
    SettingsStore& store = SettingsStore::Instance();
    EndProcess();
    EXPECT_EQ(&SettingsStore::Instance(), &store);
    EXPECT_FALSE(store.IsInert());
    EXPECT_TRUE(AppLog::Instance().Entries().empty());
}

} // namespace
} // namespace daybrook
