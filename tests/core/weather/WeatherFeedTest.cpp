// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/WeatherTestSupport.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/OnlineState.h"
#include "weather/CurrentConditions.h"
#include "weather/LocationSearch.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::CannedAnswer;
using test::Fixture;
using test::LoopbackServer;

// Adds two helpers to the shared weather fixture: the path of the current-conditions cache file,
// and a count of what the cache folder holds.
class WeatherFeedTest : public test::WeatherTest {
protected:
    // CacheDir() ends with "/", so plain concatenation names the file inside the folder.
    std::string CachePath() { return CacheDir() + "Current.xml"; }
    // Counts every directory entry in the cache folder, without recursing, whether file or folder.
    // After an atomic save it should find only Current.xml, which shows that no temporary file is
    // left behind.
    std::size_t FilesInCache()
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(CacheDir()))
            ++count;
        return count;
    }
};

// SeedCache backdates the file's modification time, and the feed takes its age from that time
// rather than from anything in the XML.
TEST_F(WeatherFeedTest, CacheFileGivesDataAndItsTrueAgeAtStart)
{
    SeedCache("Current", Fixture("current.xml"), 120);
    CurrentConditions feed(CacheDir());
    EXPECT_EQ(feed.AgeMinutes(), 120);
    // Condition() returns the text as stored, so the "&amp;" entity is still there; decoding
    // belongs to the display functions.
    EXPECT_EQ(feed.Condition(), "Partly Cloudy &amp; Breezy");
    EXPECT_FALSE(feed.IsDirty());
    // Advance counts seconds, as the 3600-second step below shows. Here the age becomes 120 × 60 +
    // 59 seconds, about 120.98 minutes, which truncates to 120.
    m_clock.Advance(59);
    EXPECT_EQ(feed.AgeMinutes(), 120); // whole minutes, truncated
}

TEST_F(WeatherFeedTest, DownloadReplacesTheDataAndSaveStampsTheFile)
{
    SeedCache("Current", "<weather><cc><tmp>50</tmp></cc></weather>", 600);
    LoopbackServer server([](const std::string&) {
        return CannedAnswer{200, Fixture("current.xml")};
    });
    // The fixed clock only moves on Advance, so the download and the save both see exactly this
    // time.
    const std::time_t expected = Clock::UnixNow();
    {
        CurrentConditions feed(CacheDir());
        ASSERT_TRUE(feed.Download(server.Host() + "/weather/local/X?cc=*"));
        EXPECT_EQ(feed.XmlText(), Fixture("current.xml"));
        // DataTime is stamped from the clock when the download succeeds, not taken from the
        // answer.
        EXPECT_EQ(feed.DataTime(), expected);
        EXPECT_EQ(feed.AgeMinutes(), 0);
        EXPECT_TRUE(feed.IsDirty());
        EXPECT_EQ(feed.RequestAddress(), server.Host() + "/weather/local/X?cc=*");
        // Save writes the file, sets its modification time to DataTime and clears the dirty flag;
        // this write time is what a restart reads the age from.
        ASSERT_TRUE(feed.Save());
        EXPECT_FALSE(feed.IsDirty());
        EXPECT_EQ(FileWriteTime(CachePath()), expected);
        m_clock.Advance(3600);
        // A save with nothing new leaves the file alone.
        ASSERT_TRUE(feed.Save());
        EXPECT_EQ(FileWriteTime(CachePath()), expected);
    }
    std::string bytes;
    ASSERT_TRUE(ReadFile(CachePath(), bytes));
    EXPECT_EQ(bytes, Fixture("current.xml"));
    EXPECT_EQ(FilesInCache(), 1u); // no temporary file left behind
    CurrentConditions restarted(CacheDir());
    // The file still carries `expected` and the clock reads expected + 3600 seconds, so the age is
    // 60 minutes.
    EXPECT_EQ(restarted.AgeMinutes(), 60);
    // With false the temperature has no feels-like part; compare "72° (68°) F" for true in the
    // updater test.
    EXPECT_EQ(restarted.Temperature(false), "72\xC2\xB0 F");
}

TEST_F(WeatherFeedTest, FailedDownloadsKeepTextTimeAndCacheFile)
{
    const std::string good = Fixture("current.xml");
    // Each path gives a different fault. Fields that a path does not set keep the CannedAnswer
    // defaults.
    LoopbackServer server([](const std::string& target) {
        CannedAnswer answer;
        if (target == "/empty")
            answer.body = "";
        else if (target == "/error")
            answer.body = Fixture("error.xml");
        else if (target == "/html")
            answer = {502, Fixture("proxy-page.html")};
        else if (target == "/hang")
            answer.hang = true;
        else if (target == "/huge")
            answer.padTo = 1024 * 1024;
        return answer;
    });
    // `offline` forces the online state to false before the download. `errorText` is what Download
    // must write into its error argument.
    struct Case {
        const char* name;
        std::string address;
        bool offline;
        const char* errorText;
    };
    // Only the error answer carries a message; every other failure must clear the argument to "".
    // The hung server is stopped by the fixture's 1500 ms transfer limit, and the 1 MiB body
    // exceeds its 256 KiB cap.
    const Case cases[] = {
        {"offline", server.Host() + "/empty", true, ""},
        {"empty body", server.Host() + "/empty", false, ""},
        {"error answer", server.Host() + "/error", false, "Invalid location provided."},
        {"HTML page", server.Host() + "/html", false, ""},
        {"hung server", server.Host() + "/hang", false, ""},
        {"oversize body", server.Host() + "/huge", false, ""},
        {"bad address", "gopher://x", false, ""},
    };
    SeedCache("Current", good, 30);
    const auto fileTime = FileWriteTime(CachePath());
    CurrentConditions feed(CacheDir());
    // The time loaded from the 30-minute-old cache file; no failed download may replace it.
    const std::time_t dataTime = feed.DataTime();
    for (const Case& c : cases) {
        // nullopt lifts the forced state again after the offline case. The fixture destructor also
        // resets it, for the tests that follow.
        SetForcedOnline(c.offline ? std::optional<bool>(false) : std::nullopt);
        // Seeded with "stale" so each case proves that Download overwrites the argument even when
        // it has no message.
        std::string error = "stale";
        EXPECT_FALSE(feed.Download(c.address, &error)) << c.name;
        EXPECT_EQ(error, c.errorText) << c.name;
        EXPECT_EQ(feed.XmlText(), good) << c.name;
        EXPECT_EQ(feed.DataTime(), dataTime) << c.name;
        // A failed download leaves the feed clean. The following Save is then a no-op that returns
        // true and keeps the file's write time.
        EXPECT_FALSE(feed.IsDirty()) << c.name;
        EXPECT_TRUE(feed.Save()) << c.name;
        EXPECT_EQ(FileWriteTime(CachePath()), fileTime) << c.name;
    }
    std::string bytes;
    ReadFile(CachePath(), bytes);
    EXPECT_EQ(bytes, good);
}

TEST_F(WeatherFeedTest, ClearThenSaveRemovesTheCacheFile)
{
    SeedCache("Current", Fixture("current.xml"), 5);
    {
        CurrentConditions feed(CacheDir());
        feed.Clear();
        // -1 is the age reported when there is no data.
        EXPECT_EQ(feed.AgeMinutes(), -1);
        EXPECT_EQ(feed.Temperature(true), "");
        // Saving a cleared feed deletes the cache file instead of writing an empty one, so a
        // restart also finds nothing.
        ASSERT_TRUE(feed.Save());
        EXPECT_FALSE(FileExists(CachePath()));
    }
    CurrentConditions restarted(CacheDir());
    EXPECT_EQ(restarted.AgeMinutes(), -1);
    EXPECT_FALSE(restarted.HasData());
}

TEST_F(WeatherFeedTest, UnwritableCacheKeepsTheDataDirty)
{
    LoopbackServer server([](const std::string&) {
        return CannedAnswer{200, Fixture("current.xml")};
    });
    CurrentConditions feed(CacheDir());
    ASSERT_TRUE(feed.Download(server.Host() + "/cc"));
    // A plain file where the cache folder should be.
    std::filesystem::remove_all(CacheDir());
    // Dropping the trailing "/" from CacheDir() puts a regular file at the folder's own path, so
    // creating the folder or writing into it must fail.
    ASSERT_TRUE(WriteFileAtomic(CacheDir().substr(0, CacheDir().size() - 1), "in the way"));
    // The failed save keeps the feed dirty, so a later save tries again; the downloaded data stays
    // in memory and can still be shown.
    EXPECT_FALSE(feed.Save());
    EXPECT_TRUE(feed.IsDirty());
    EXPECT_EQ(feed.Temperature(false), "72\xC2\xB0 F");
}

TEST_F(WeatherFeedTest, AnswersWrittenOnWindowsAreReadAsWindows1252)
{
    // The lone byte 0xB7 is not valid UTF-8 by itself. The feed therefore reads the file as
    // Windows-1252.
    SeedCache("Current", "<weather><head><ut>C</ut></head><cc><tmp>-5</tmp><t>Fog \xB7 Mist</t>"
                         "</cc></weather>");
    CurrentConditions feed(CacheDir());
    // That byte comes out as its two-byte UTF-8 form. The degree sign is appended in UTF-8 in the
    // same way.
    EXPECT_EQ(feed.Condition(), "Fog \xC2\xB7 Mist");
    EXPECT_EQ(feed.Temperature(false), "-5\xC2\xB0 C");
}

TEST_F(WeatherFeedTest, DataStampedAheadOfTheClockCountsAsNew)
{
    // A negative minutesAgo puts the file's time 90 minutes after now. The age is clamped to 0
    // rather than going negative.
    SeedCache("Current", Fixture("current.xml"), -90); // the clock was set back
    CurrentConditions feed(CacheDir());
    EXPECT_EQ(feed.AgeMinutes(), 0);
}

TEST_F(WeatherFeedTest, LocationSearchRefusesWeatherShapedAnswers)
{
    LoopbackServer server([](const std::string&) {
        return CannedAnswer{200, Fixture("current.xml")};
    });
    LocationSearch search(CacheDir());
    // A 200 answer is not enough: the search rejects a body shaped like current conditions and
    // keeps no data.
    EXPECT_FALSE(search.Search("x", server.Host()));
    EXPECT_FALSE(search.HasData());
}

} // namespace
} // namespace daybrook
