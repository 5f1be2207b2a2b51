// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/RunAtLogin.h"

#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The entry goes to $XDG_CONFIG_HOME/autostart, here a temporary folder.
TEST(RunAtLoginTest, SwitchWritesTheEntryOfThisProgram)
{
    test::TempFolder config;
    // The current value is kept so the process environment can be restored for the tests that
    // follow.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string before = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);

    // The empty temporary folder holds no entry, so the switch starts off.
    EXPECT_FALSE(RunAtLogin::IsOn());
    ASSERT_TRUE(RunAtLogin::Set(true));
    EXPECT_TRUE(RunAtLogin::IsOn());
    const std::string entry = config.Read("autostart/daybrook.desktop");
    // The entry starts this very executable with -min, on a line of its own.
    EXPECT_NE(
        entry.find("Exec=" + QCoreApplication::applicationFilePath().toStdString() + " -min\n"),
        std::string::npos);
    ASSERT_TRUE(RunAtLogin::Set(false));
    EXPECT_FALSE(RunAtLogin::IsOn());
    // Switching off removes the file, not just the setting inside it.
    EXPECT_FALSE(FileExists(config.File("autostart/daybrook.desktop")));

    if (saved)
        setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace daybrook
