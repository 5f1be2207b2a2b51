// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/AutostartEntry.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class AutostartTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    // Declared after m_folder so the folder exists when this path is built; the config and
    // autostart folders under it do not exist until an entry is written.
    std::string m_entry = m_folder.Path() + "/config/autostart/daybrook.desktop";
};

TEST_F(AutostartTest, EntryRoundTripsAndOffRemovesIt)
{
    const std::string program = "/opt/daybrook/daybrook";
    // No entry file yet reads as off.
    EXPECT_FALSE(AutostartEntry::IsRunAtStartup(m_entry, program));

    ASSERT_TRUE(AutostartEntry::SetRunAtStartup(m_entry, program, true)); // makes the folders
    EXPECT_TRUE(AutostartEntry::IsRunAtStartup(m_entry, program));
    const std::string text = m_folder.Read("config/autostart/daybrook.desktop");
    EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
    // The entry starts the program with -min, and each key is checked as a whole line.
    EXPECT_NE(text.find("\nExec=/opt/daybrook/daybrook -min\n"), std::string::npos);
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);

    ASSERT_TRUE(AutostartEntry::SetRunAtStartup(m_entry, program, false));
    EXPECT_FALSE(AutostartEntry::IsRunAtStartup(m_entry, program));
    // Turning off when no entry is there still succeeds.
    EXPECT_TRUE(AutostartEntry::SetRunAtStartup(m_entry, program, false)); // nothing to remove
}

TEST_F(AutostartTest, EntryOfAnotherCopyReadsOffAndIsReplaced)
{
    ASSERT_TRUE(AutostartEntry::SetRunAtStartup(m_entry, "/old/place/daybrook", true));
    // An entry written for another path reads as off for this one.
    EXPECT_FALSE(AutostartEntry::IsRunAtStartup(m_entry, "/new/place/daybrook"));
    // The comparison ignores case, as the stored path may have been typed by hand.
    EXPECT_TRUE(AutostartEntry::IsRunAtStartup(m_entry, "/OLD/Place/daybrook"));

    // Writing for the new path replaces the old entry rather than adding one beside it.
    ASSERT_TRUE(AutostartEntry::SetRunAtStartup(m_entry, "/new/place/daybrook", true));
    EXPECT_TRUE(AutostartEntry::IsRunAtStartup(m_entry, "/new/place/daybrook"));
    EXPECT_FALSE(AutostartEntry::IsRunAtStartup(m_entry, "/old/place/daybrook"));
}

TEST_F(AutostartTest, HandEditedEntriesAreReadLikeTheDesktopReadsThem)
{
    struct Case {
        const char* text;
        bool on;
    };
    // Spaces around the equals sign are accepted; Hidden=true or X-GNOME-Autostart-enabled=false
    // turns the entry off; Exec must carry -min and must sit in the Desktop Entry group, which any
    // later group header ends.
    const Case cases[] = {
        {"[Desktop Entry]\nExec=/p/daybrook -min\n", true},
        {"# made by hand\n[Desktop Entry]\nName=Daybrook\nExec = /p/daybrook -min\n", true},
        {"[Desktop Entry]\nExec=/p/daybrook -min\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=/p/daybrook -min\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nExec=/p/daybrook\n", false},                          // not hidden start
        {"[Other Group]\nExec=/p/daybrook -min\n", false},                       // wrong group
        {"[Desktop Entry]\n[Desktop Action x]\nExec=/p/daybrook -min\n", false}, // an action
        {"", false},
    };
    for (const Case& c : cases) {
        m_folder.Write("entry.desktop", c.text);
        // The text is streamed after a failure to show which case broke.
        EXPECT_EQ(AutostartEntry::IsRunAtStartup(m_folder.File("entry.desktop"), "/p/daybrook"),
                  c.on)
            << c.text;
    }
}

TEST_F(AutostartTest, PathsWithReservedCharactersAreQuoted)
{
    // A path with a space is put in double quotes; a percent sign is doubled.
    EXPECT_EQ(AutostartEntry::ExecLine("/home/me/My Apps/daybrook"),
              "\"/home/me/My Apps/daybrook\" -min");
    EXPECT_EQ(AutostartEntry::ExecLine("/opt/100%/daybrook"), "/opt/100%%/daybrook -min");
    // Inside quotes the dollar sign gets a backslash, and that backslash is itself doubled in the
    // file, so the line holds two backslashes before the dollar.
    EXPECT_EQ(AutostartEntry::ExecLine("/a $b/daybrook"), "\"/a \\\\$b/daybrook\" -min");
    const std::string program = "/home/me/My Apps/day$brook";
    ASSERT_TRUE(AutostartEntry::SetRunAtStartup(m_entry, program, true));
    // A path with both a space and a dollar sign still reads back as on after the quoting.
    EXPECT_TRUE(AutostartEntry::IsRunAtStartup(m_entry, program));
}

TEST_F(AutostartTest, UnwritableFolderReportsFailure)
{
    m_folder.Write("file", "x");
    // A regular file stands where a folder is needed, so the folders cannot be made.
    EXPECT_FALSE(AutostartEntry::SetRunAtStartup(m_folder.File("file") + "/daybrook.desktop",
                                                 "/p/daybrook", true));
    // An empty path also fails.
    EXPECT_FALSE(AutostartEntry::SetRunAtStartup("", "/p/daybrook", true));
}

TEST_F(AutostartTest, DefaultPathFollowsXdgConfigHome)
{
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // The old value is copied, since the pointer from getenv may not stay valid after setenv.
    const std::string saved = savedConfig ? savedConfig : "";
    setenv("XDG_CONFIG_HOME", "/tmp/conf", 1);
    EXPECT_EQ(AutostartEntry::DefaultPath(), "/tmp/conf/autostart/daybrook.desktop");
    // A relative XDG_CONFIG_HOME falls back to the .config folder under HOME; that case is checked
    // only when HOME is absolute.
    setenv("XDG_CONFIG_HOME", "relative", 1); // ignored: not absolute
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        EXPECT_EQ(AutostartEntry::DefaultPath(),
                  std::string(home) + "/.config/autostart/daybrook.desktop");
    }
    // The environment is put back whatever the checks found, since a failed EXPECT does not stop
    // the test.
    if (savedConfig)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace daybrook
