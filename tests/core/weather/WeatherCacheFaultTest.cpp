// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/LoopbackServer.h"
#include "core/weather/WeatherTestSupport.h"
#include "platform/FileSystem.h"
#include "weather/CurrentConditions.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::CannedAnswer;
using test::Fixture;
using test::LoopbackServer;

class WeatherCacheFaultTest : public test::WeatherTest {};

// A new answer for the feed from a service that is gone again once it answered: the faulty
// folder is made while no other thread runs, so it can have a mount namespace of its own.
void DownloadAnswer(CurrentConditions& feed)
{
    LoopbackServer server([](const std::string&) {
        return CannedAnswer{200, Fixture("current.xml")};
    });
    ASSERT_TRUE(feed.Download(server.Host() + "/weather/local/X?cc=*"));
}

// The cache folder read-only or on a full disk: a new answer is shown but its cache file cannot
// be written. The save says so, the feed stays dirty for the next try, and the cache file of
// the previous answer is untouched, so a restart still shows it.
TEST_F(WeatherCacheFaultTest, ACacheThatCannotBeWrittenKeepsThePreviousFileAndTriesAgain)
{
    const std::string old = "<weather><cc><tmp>50</tmp></cc></weather>";
    SeedCache("Current", old, 600);
    for (const auto kind :
         {test::FaultyFolder::Kind::ReadOnly, test::FaultyFolder::Kind::SmallDisk}) {
        SCOPED_TRACE(kind == test::FaultyFolder::Kind::ReadOnly ? "read-only" : "full disk");
        CurrentConditions feed(CacheDir());
        ASSERT_NO_FATAL_FAILURE(DownloadAnswer(feed));
        {
            std::string bytes;
            ASSERT_TRUE(ReadFile(CacheDir() + "Current.xml", bytes));
            // The small disk is a new, empty file system over the cache folder, with the old
            // file copied onto it and the rest filled.
            test::FaultyFolder fault(CacheDir(), kind, 64 * 1024);
            if (!fault.Ok())
                GTEST_SKIP() << "no faulty cache folder: " << fault.Why();
            if (kind == test::FaultyFolder::Kind::SmallDisk) {
                ASSERT_TRUE(WriteFileAtomic(CacheDir() + "Current.xml", bytes));
                fault.Fill("filler");
            }
            EXPECT_FALSE(feed.Save());
            EXPECT_TRUE(feed.IsDirty());
            std::string after;
            ASSERT_TRUE(ReadFile(CacheDir() + "Current.xml", after));
            EXPECT_EQ(after, old);
            EXPECT_EQ(feed.XmlText(), Fixture("current.xml")); // the new answer is shown
            if (kind == test::FaultyFolder::Kind::SmallDisk) {
                ASSERT_TRUE(RemoveFile(CacheDir() + "filler"));
            }
        }
        // The fault gone, the next save writes the answer.
        if (kind == test::FaultyFolder::Kind::ReadOnly) {
            EXPECT_TRUE(feed.Save());
            std::string after;
            ASSERT_TRUE(ReadFile(CacheDir() + "Current.xml", after));
            EXPECT_EQ(after, Fixture("current.xml"));
            ASSERT_TRUE(WriteFileAtomic(CacheDir() + "Current.xml", old));
        }
    }
    // A cache file another program deleted is simply written anew.
    CurrentConditions feed(CacheDir());
    ASSERT_TRUE(RemoveFile(CacheDir() + "Current.xml"));
    ASSERT_NO_FATAL_FAILURE(DownloadAnswer(feed));
    EXPECT_TRUE(feed.Save());
    EXPECT_TRUE(FileExists(CacheDir() + "Current.xml"));
}

} // namespace
} // namespace daybrook
