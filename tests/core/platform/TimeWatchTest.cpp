// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/Clock.h"
#include "platform/ClockSetWatch.h"
#include "platform/ZoneChangeWatch.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <poll.h>

namespace daybrook {
namespace {

bool Readable(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    return poll(&watched, 1, 0) == 1;
}

TEST(ClockTest, WatchersHearEveryMoveOfTheClockUntilTheyLeave)
{
    int moves = 0;
    const int id = Clock::Watch([&moves] { ++moves; });
    Clock::SetFixed(test::MakeTime(2025, 3, 15, 8, 59, 30));
    Clock::Advance(90);
    EXPECT_EQ(moves, 2);
    Clock::Unwatch(id);
    Clock::Advance(60);
    Clock::UseSystem();
    EXPECT_EQ(moves, 2);
}

TEST(ClockSetWatchTest, StaysQuietWhileTheClockIsNotSet)
{
    ClockSetWatch watch;
    EXPECT_EQ(watch.Fd(), -1);
    EXPECT_FALSE(watch.TakeJump()) << "not open";
    ASSERT_TRUE(watch.Open());
    ASSERT_GE(watch.Fd(), 0);
    // Armed far ahead: nothing to read, and reading says no jump.
    EXPECT_FALSE(Readable(watch.Fd()));
    EXPECT_FALSE(watch.TakeJump());
    EXPECT_FALSE(Readable(watch.Fd()));
}

TEST(ZoneChangeWatchTest, TellsOfTheZoneFilesOnly)
{
    test::TempFolder folder;
    ZoneChangeWatch watch;
    ASSERT_TRUE(watch.Open(folder.Path()));
    EXPECT_FALSE(Readable(watch.Fd()));
    EXPECT_FALSE(watch.TakeZoneChange());

    // Another file of the folder wakes the watch but is no zone change.
    folder.Write("resolv.conf", "nameserver 127.0.0.1\n");
    EXPECT_TRUE(Readable(watch.Fd()));
    EXPECT_FALSE(watch.TakeZoneChange());

    // The link replaced by a rename, as the zone tools do; a file written over it; removed.
    folder.Write("localtime.new", "TZif");
    EXPECT_FALSE(watch.TakeZoneChange());
    ASSERT_EQ(std::rename(folder.File("localtime.new").c_str(), folder.File("localtime").c_str()),
              0);
    EXPECT_TRUE(watch.TakeZoneChange());
    folder.Write("timezone", "Europe/Berlin\n");
    EXPECT_TRUE(watch.TakeZoneChange());
    ASSERT_EQ(std::remove(folder.File("localtime").c_str()), 0);
    EXPECT_TRUE(watch.TakeZoneChange());
    EXPECT_FALSE(watch.TakeZoneChange()) << "each change is told once";

    ZoneChangeWatch missing;
    EXPECT_FALSE(missing.Open(folder.File("no-such-folder")));
    EXPECT_EQ(missing.Fd(), -1);
}

} // namespace
} // namespace daybrook
