// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/LocaleText.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The third field of each SystemTime, the weekday, is given as 0. FromFileTime fills it in, so it
// is checked against the expected day first and then zeroed, letting the whole struct be compared.
// Monday is 1.
TEST(SystemTimeTest, FileTimeRoundTripsAndFillsTheWeekday)
{
    struct Case {
        SystemTime time;
        int dayOfWeek;
    };
    const Case cases[] = {
        {{1601, 1, 0, 1, 0, 0, 0, 0}, 1},       // the file-time epoch, a Monday
        {{1970, 1, 0, 1, 0, 0, 0, 0}, 4},       // Thursday
        {{2000, 2, 0, 29, 23, 59, 59, 999}, 2}, // leap day, Tuesday
        {{2007, 1, 0, 1, 12, 30, 0, 0}, 1},     {{2026, 12, 0, 12, 13, 35, 0, 0}, 6},
    };
    for (const Case& c : cases) {
        SystemTime back = FromFileTime(ToFileTime(c.time));
        EXPECT_EQ(back.dayOfWeek, c.dayOfWeek) << c.time.year;
        back.dayOfWeek = 0;
        EXPECT_EQ(back, c.time) << c.time.year;
    }
    // The epoch itself maps to file time 0.
    EXPECT_EQ(ToFileTime({1601, 1, 0, 1, 0, 0, 0, 0}), 0);
    // One day later is exactly 86400 s, whatever the month or year boundary.
    EXPECT_EQ(ToFileTime({2007, 1, 0, 1, 0, 0, 0, 0}) - ToFileTime({2006, 12, 0, 31, 0, 0, 0, 0}),
              86400 * kFileTimeUnitsPerSecond);
}

// While a FixedClock exists, Clock::Now() reports its time. Advance(45) from 23:59:30 on the last
// day of 2006 lands on 00:00:15 on 1 January 2007, a Monday (1).
TEST(ClockTest, FixedClockAdvancesAcrossDayAndYearEnds)
{
    test::FixedClock clock(2006, 12, 31, 23, 59, 30);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::Now(), test::MakeTime(2006, 12, 31, 23, 59, 30));
    clock.Advance(45);
    EXPECT_EQ(Clock::Now(), test::MakeTime(2007, 1, 1, 0, 0, 15));
    EXPECT_EQ(Clock::Now().dayOfWeek, 1);
}

// Text that is not valid UTF-8 is read as Windows-1252 and re-encoded, so each lone byte becomes
// its character's UTF-8 sequence. Valid UTF-8 loses only a leading byte-order mark. An embedded
// NUL survives because the length is passed explicitly.
TEST(TextTest, Utf8ValidationAndWindows1252Fallback)
{
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("72\xC2\xB0 F"));
    EXPECT_FALSE(IsValidUtf8("72\xB0 F"));     // a lone Windows-1252 degree sign
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));     // truncated
    EXPECT_EQ(DecodeFileText("72\xB0 F \x80 \x93x\x94"),
              "72\xC2\xB0 F \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBFok \xC3\xA9"), "ok \xC3\xA9");
    EXPECT_EQ(DecodeFileText(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(TextTest, CuttingNeverSplitsACodePoint)
{
    // The characters take 1, 2, 3, 4 and 1 bytes, so 5 code points. Utf8Left(text, 4) keeps the
    // first 10 bytes.
    const std::string text = "a\xC2\xB0\xE2\x82\xAC\xF0\x9F\x98\x80z"; // a ° € 😀 z
    EXPECT_EQ(Utf8Length(text), 5u);
    EXPECT_EQ(Utf8Left(text, 0), "");
    EXPECT_EQ(Utf8Left(text, 2), "a\xC2\xB0");
    EXPECT_EQ(Utf8Left(text, 4), "a\xC2\xB0\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A count past the end gives the whole text.
    EXPECT_EQ(Utf8Left(text, 99), text);
}

// Leading spaces are skipped and a sign is accepted. Reading stops at the first non-digit, so no
// digits gives 0, and overflow clamps to 2147483647.
TEST(TextTest, AtoIFollowsTheCLibrary)
{
    EXPECT_EQ(AtoI("  42abc"), 42);
    EXPECT_EQ(AtoI("-7"), -7);
    EXPECT_EQ(AtoI("+3"), 3);
    EXPECT_EQ(AtoI("x1"), 0);
    EXPECT_EQ(AtoI(""), 0);
    EXPECT_EQ(AtoI("99999999999999999999"), 2147483647);
}

TEST(FileSystemTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary)
{
    test::TempFolder folder;
    const std::string path = folder.File("settings.ini");
    ASSERT_TRUE(WriteFileAtomic(path, "first"));
    ASSERT_TRUE(WriteFileAtomic(path, "second"));
    EXPECT_EQ(folder.Read("settings.ini"), "second");
    // Exactly one entry remains in the folder, so the write left no temporary file beside the
    // target.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1);

    // Into a missing folder: fails, nothing made.
    EXPECT_FALSE(WriteFileAtomic(folder.File("missing/x.ini"), "x"));
    EXPECT_FALSE(PathExists(folder.File("missing")));
}

TEST(FileSystemTest, FileTimesAndCopy)
{
    test::TempFolder folder;
    const std::string path = folder.File("feed.xml");
    // A missing file has no write time.
    EXPECT_FALSE(FileWriteTime(path).has_value());
    ASSERT_TRUE(WriteFileAtomic(path, "<weather/>"));
    ASSERT_TRUE(SetFileWriteTime(path, 1'000'000'000));
    EXPECT_EQ(FileWriteTime(path).value(), 1'000'000'000);

    int error = -1;
    // On success the error out-parameter is set to 0.
    EXPECT_TRUE(CopyFileReplacing(path, folder.File("copy.xml"), &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(folder.Read("copy.xml"), "<weather/>");
    // A failed copy from a missing source reports a nonzero error and leaves the existing
    // destination untouched.
    EXPECT_FALSE(CopyFileReplacing(folder.File("none"), folder.File("copy.xml"), &error));
    EXPECT_NE(error, 0);
    EXPECT_EQ(folder.Read("copy.xml"), "<weather/>");
}

TEST(LocaleTextTest, CLocaleTexts)
{
    struct Case {
        int hour, minute;
        const char* text;
    };
    // In the C locale the hour is on a 12-hour clock without a leading zero: hour 0 reads 12 AM
    // and hour 12 reads 12 PM. The long date pads the day to two digits.
    const Case cases[] = {
        {15, 45, "3:45 PM"}, {0, 5, "12:05 AM"}, {12, 0, "12:00 PM"}, {9, 30, "9:30 AM"}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeText(c.hour, c.minute), c.text);
    EXPECT_EQ(LongDateFormText(2007, 1, 5), "Friday, January 05, 2007");
}

TEST(PathsTest, DataFolderFollowsTheProgramFolder)
{
    test::TempFolder folder;
    // The trailing slash given here is dropped by ProgramFolder(). With no marker file the layout
    // is portable, and data goes in Settings/ under the program folder.
    SetProgramFolder(folder.Path() + "/");
    SetDataFolder("");
    EXPECT_EQ(ProgramFolder(), folder.Path());
    EXPECT_TRUE(IsPortableLayout());
    EXPECT_EQ(DataFolder(), folder.Path() + "/Settings/");
    // An explicit data folder overrides the layout and gets a trailing slash added. The empty
    // string returns to the derived folder.
    SetDataFolder(folder.Path() + "/elsewhere");
    EXPECT_EQ(DataFolder(), folder.Path() + "/elsewhere/");
    SetDataFolder("");

    // An installed copy keeps the data in the home folder even when its folder is writable.
    folder.Write(kInstalledMarker, "");
    EXPECT_FALSE(IsPortableLayout());
    EXPECT_NE(DataFolder(), folder.Path() + "/Settings/");
    // Cleared so that later tests do not inherit this program folder.
    SetProgramFolder("");
}

} // namespace
} // namespace daybrook
