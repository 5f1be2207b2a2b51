// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A program started from the build's own folder keeps its data where an installed copy does,
// and takes along, once, what earlier runs left in the build.
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace daybrook {
namespace {

// Fixture that points XDG_DATA_HOME at one temporary folder and the program folder at the bin
// folder inside another, so every data-folder decision below is made against folders the test
// owns.
class BuildFolderDataTest : public ::testing::Test {
protected:
    // The previous XDG_DATA_HOME is saved first so the destructor can put the shared process
    // environment back. SetDataFolder("") drops any explicit data folder, so DataFolder() is
    // worked out from the program folder's layout.
    BuildFolderDataTest()
    {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"))
            m_savedXdg = xdg;
        setenv("XDG_DATA_HOME", m_home.Path().c_str(), 1);
        std::filesystem::create_directories(m_build.Path() + "/bin");
        SetProgramFolder(Bin());
        SetDataFolder("");
    }
    // Reverses the constructor, unsetting XDG_DATA_HOME when it had no value before, so later
    // tests see the environment they started with.
    ~BuildFolderDataTest() override
    {
        SetProgramFolder("");
        if (m_savedXdg)
            setenv("XDG_DATA_HOME", m_savedXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    std::string Bin() const { return m_build.Path() + "/bin"; }
    // The data folder expected for a non-portable run, with the trailing slash that DataFolder()
    // returns.
    std::string HomeData() const { return m_home.Path() + "/daybrook/"; }
    // The marker's content names the folder it belongs to: naming Bin() makes this a build folder,
    // and naming any other path does not.
    void MarkBuild(const std::string& named)
    {
        ASSERT_TRUE(WriteFileAtomic(Bin() + "/" + kBuildFolderMarker, named + "\n"));
    }
    // Leaves a settings file plus a nested cache file, so a move has to carry subfolders along as
    // well.
    void LeaveData(const std::string& folder, const std::string& note)
    {
        std::filesystem::create_directories(folder + "/cache");
        ASSERT_TRUE(WriteFileAtomic(folder + "/settings.ini", "[General]\nNote=" + note + "\n"));
        ASSERT_TRUE(WriteFileAtomic(folder + "/cache/Current.xml", "<weather/>"));
    }
    // Gives an empty string for a file that cannot be read.
    static std::string Read(const std::string& path)
    {
        std::string bytes;
        return ReadFile(path, bytes) ? bytes : std::string();
    }

    test::TempFolder m_build;
    test::TempFolder m_home;
    std::optional<std::string> m_savedXdg;
};

TEST_F(BuildFolderDataTest, TheBuildKeepsNoDataAndEarlierDataMovesOnce)
{
    MarkBuild(Bin());
    EXPECT_TRUE(IsBuildFolder());
    EXPECT_FALSE(IsPortableLayout());
    EXPECT_EQ(DataFolder(), HomeData());

    LeaveData(Bin() + "/Settings", "from the build");
    // The returned text reports the move and names both the source and the target folder.
    const std::string told = MoveDataOutOfBuildFolder();
    EXPECT_NE(told.find("moved from " + Bin() + "/Settings/ to " + HomeData()), std::string::npos)
        << told;
    EXPECT_FALSE(std::filesystem::exists(Bin() + "/Settings"));
    EXPECT_EQ(Read(HomeData() + "settings.ini"), "[General]\nNote=from the build\n");
    EXPECT_EQ(Read(HomeData() + "cache/Current.xml"), "<weather/>");
    // Once: nothing is left to move.
    EXPECT_EQ(MoveDataOutOfBuildFolder(), "");
}

// When the home data folder already holds data, nothing is copied over it; the report says the
// build's copy "stays there", and both copies keep their own contents.
TEST_F(BuildFolderDataTest, DataAlreadyInTheHomeFolderIsNeverOverwritten)
{
    MarkBuild(Bin());
    LeaveData(Bin() + "/Settings", "from the build");
    LeaveData(HomeData(), "at home");
    const std::string told = MoveDataOutOfBuildFolder();
    EXPECT_NE(told.find("stays there"), std::string::npos) << told;
    EXPECT_EQ(Read(HomeData() + "settings.ini"), "[General]\nNote=at home\n");
    EXPECT_EQ(Read(Bin() + "/Settings/settings.ini"), "[General]\nNote=from the build\n");
}

// A marker that names another folder counts as no marker at all: the layout is portable, the data
// lives in bin/Settings, and nothing is moved.
TEST_F(BuildFolderDataTest, ACopyOfTheBuildElsewhereIsAPortableProgramFolder)
{
    // The marker travels with a copy but names the folder it was made in.
    MarkBuild(m_home.Path() + "/some/other/build/bin");
    LeaveData(Bin() + "/Settings", "portable");
    EXPECT_FALSE(IsBuildFolder());
    EXPECT_TRUE(IsPortableLayout());
    EXPECT_EQ(DataFolder(), Bin() + "/Settings/");
    EXPECT_EQ(MoveDataOutOfBuildFolder(), "");
    EXPECT_EQ(Read(Bin() + "/Settings/settings.ini"), "[General]\nNote=portable\n");
    // Without a marker the same.
    ASSERT_TRUE(RemoveFile(Bin() + "/" + kBuildFolderMarker));
    EXPECT_TRUE(IsPortableLayout());
    EXPECT_EQ(MoveDataOutOfBuildFolder(), "");
}

} // namespace
} // namespace daybrook
