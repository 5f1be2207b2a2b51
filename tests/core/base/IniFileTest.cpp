// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/IniFile.h"

#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>

namespace daybrook {
namespace {

TEST(IniFileTest, ReadingRules)
{
    IniFile ini;
    // Keys before any section go under the empty section name, and a line starting with "#" after
    // spaces is not a key. Keys and values are trimmed, and a line with an empty value or empty
    // key is not stored. A value splits at the first "=" only, and a line with no "=" is skipped.
    // A later duplicate key replaces the earlier one. Section names keep their inner spaces. A
    // trailing backslash joins the next line with "\n", and each part is trimmed.
    ini.Parse("top = before any section\r\n"
              "  # a comment = not a key\r\n"
              "[General]\r\n"
              "  Theme  =  /x/BlueSky.wct  \r\n"
              "Empty =\r\n"
              "= no key\r\n"
              "Equation = a = b\r\n"
              "just words\r\n"
              "Theme = replaced\r\n"
              "[ Spaced Name ]\r\n"
              "k=v\r\n"
              "[Weather]\n" // a bare LF line end is accepted too
              "Tip = line one \\\r\n"
              "line two\\\r\n"
              "   line three  \r\n"
              "After = x"); // no final line end
    EXPECT_EQ(ini.GetString("", "top"), "before any section");
    EXPECT_EQ(ini.GetString("General", "Theme"), "replaced");
    EXPECT_EQ(ini.GetString("General", "Empty", "dflt"), "dflt");
    EXPECT_EQ(ini.GetString("General", "", "dflt"), "dflt");
    EXPECT_EQ(ini.GetString("General", "Equation"), "a = b");
    EXPECT_EQ(ini.GetString("General", "# a comment", "none"), "none");
    EXPECT_EQ(ini.GetString(" Spaced Name ", "k"), "v");
    EXPECT_EQ(ini.GetString("Weather", "Tip"), "line one\nline two\nline three");
    EXPECT_EQ(ini.GetString("Weather", "After"), "x");
    // Names are case-sensitive.
    EXPECT_EQ(ini.GetString("general", "Theme", "dflt"), "dflt");
    EXPECT_EQ(ini.GetString("General", "theme", "dflt"), "dflt");
}

TEST(IniFileTest, NumbersAndColours)
{
    IniFile ini;
    // GetInt reads a leading number as atoi does, so "abc" gives 0 and the default applies only to
    // a missing key. GetColor packs up to three numbers as low, middle and high bytes: "0 0 255"
    // gives 0xFF0000, 300 keeps only its low byte, 44, a missing third number leaves that byte
    // zero, and "-1" gives kNoColor.
    ini.Parse("[S]\r\nn = 42px\r\nneg = -3\r\nword = abc\r\n"
              "blue = 0 0 255\r\nnone = -1\r\nwide = 300 1 2\r\nshort = 10 20\r\n");
    EXPECT_EQ(ini.GetInt("S", "n", 7), 42);
    EXPECT_EQ(ini.GetInt("S", "neg", 7), -3);
    EXPECT_EQ(ini.GetInt("S", "word", 7), 0);
    EXPECT_EQ(ini.GetInt("S", "missing", 7), 7);
    EXPECT_EQ(ini.GetColor("S", "blue", 1), 0xFF0000u);
    EXPECT_EQ(ini.GetColor("S", "none", 1), kNoColor);
    EXPECT_EQ(ini.GetColor("S", "wide", 1), (300u & 0xFF) | (1u << 8) | (2u << 16));
    EXPECT_EQ(ini.GetColor("S", "short", 1), 10u | (20u << 8));
    EXPECT_EQ(ini.GetColor("S", "missing", 123), 123u);
}

TEST(IniFileTest, SavedFileIsOrderedByteWiseWithCrLf)
{
    test::TempFolder folder;
    IniFile ini;
    ini.SetString("General", "zeta", "1");
    ini.SetString("General", "Alpha", "2");
    ini.SetString("Desklet", "Left", "10");
    ini.SetString("", "hidden", "never written");
    ini.SetString("Weather", "TipFormat", "%l\n%t");
    // Save orders sections and keys byte-wise, so "Alpha" comes before "zeta" and "Desklet" before
    // "General". Each section follows an empty line, lines end in CR LF, and a "\n" inside a value
    // is written as a backslash continuation. The empty-named section is never written, which is
    // why the reload compares against everything but "".
    ASSERT_TRUE(ini.Save(folder.File("settings.ini")));
    const std::string text = folder.Read("settings.ini");
    EXPECT_EQ(text, "\r\n[Desklet]\r\nLeft = 10\r\n"
                    "\r\n[General]\r\nAlpha = 2\r\nzeta = 1\r\n"
                    "\r\n[Weather]\r\nTipFormat = %l\\\r\n%t\r\n");
    // A successful save clears the modified flag.
    EXPECT_FALSE(ini.IsModified());

    IniFile back;
    ASSERT_TRUE(back.Load(folder.File("settings.ini"), false));
    EXPECT_EQ(back.GetString("Weather", "TipFormat"), "%l\n%t");
    EXPECT_EQ(back.AllSections(), [&] {
        auto expected = ini.AllSections();
        expected.erase("");
        return expected;
    }());
}

TEST(IniFileTest, UnchangedValueLeavesTheFileUnwritten)
{
    test::TempFolder folder;
    folder.Write("settings.ini", "[General]\r\nTheme = a\r\n");
    const std::string path = folder.File("settings.ini");
    ASSERT_TRUE(SetFileWriteTime(path, 1'000'000));
    {
        IniFile ini;
        ASSERT_TRUE(ini.Load(path, true));
        // SetString returns false when the stored value is already equal, so nothing is marked
        // modified. SaveIfModified then succeeds without writing, as the unchanged write time of
        // 1'000'000 shows.
        EXPECT_FALSE(ini.SetString("General", "Theme", "a"));
        EXPECT_FALSE(ini.IsModified());
        EXPECT_TRUE(ini.SaveIfModified());
    } // auto-save on destruction has nothing to do
    EXPECT_EQ(FileWriteTime(path).value(), 1'000'000);
    EXPECT_EQ(folder.Read("settings.ini"), "[General]\r\nTheme = a\r\n");

    {
        IniFile ini;
        ini.Load(path, true);
        EXPECT_TRUE(ini.SetString("General", "Theme", "b"));
    } // now it saves itself
    // The destructor wrote the change to "b" in the sorted saved layout, leading empty line
    // included.
    EXPECT_EQ(folder.Read("settings.ini"), "\r\n[General]\r\nTheme = b\r\n");
}

TEST(IniFileTest, TwoWritersOfOneFileKeepEachOthersValues)
{
    // The running program and a command-line copy (setting up an account) share the file:
    // each save puts only its own changes over what is on disk.
    test::TempFolder folder;
    // Both copies load the same text. The command copy saves first, adding [Sync] and setting
    // Theme to c. The running copy then puts only its own changes over the disk: its "b" replaces
    // "c", its ClearMRU empties [R] but keeps the header, and [Sync] from the other writer
    // survives.
    folder.Write("settings.ini", "[General]\r\nTheme = a\r\n[R]\r\nS_MRU_0 = x\r\n");
    const std::string path = folder.File("settings.ini");
    IniFile running;
    ASSERT_TRUE(running.Load(path, false));
    IniFile command;
    ASSERT_TRUE(command.Load(path, false));
    command.SetString("Sync", "User", "alice");
    command.SetString("General", "Theme", "c");
    ASSERT_TRUE(command.Save());
    running.SetString("General", "Theme", "b");
    running.ClearMRU("R", "S");
    ASSERT_TRUE(running.Save());
    EXPECT_EQ(folder.Read("settings.ini"),
              "\r\n[General]\r\nTheme = b\r\n\r\n[R]\r\n\r\n[Sync]\r\nUser = alice\r\n");
    // The saving copy now reads what the other wrote.
    EXPECT_EQ(running.GetString("Sync", "User"), "alice");
}

TEST(IniFileTest, MissingFileIsCreatedOnSave)
{
    test::TempFolder folder;
    IniFile ini;
    // Load returns false for a missing file yet keeps the path, so the later SaveIfModified
    // creates the file there.
    EXPECT_FALSE(ini.Load(folder.File("new.ini"), true));
    EXPECT_EQ(ini.GetString("A", "b", "dflt"), "dflt");
    ini.SetString("A", "b", "c");
    EXPECT_TRUE(ini.SaveIfModified());
    EXPECT_EQ(folder.Read("new.ini"), "\r\n[A]\r\nb = c\r\n");
}

TEST(IniFileTest, FullDiskKeepsTheOldFileAndTheChange)
{
    test::TempFolder folder;
    folder.Write("settings.ini", "\r\n[A]\r\nb = old\r\n");
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.File("settings.ini"), false));
    // This 64 KiB value cannot fit under the 4096-byte file-size limit set below.
    ini.SetString("A", "b", std::string(64 * 1024, 'n'));

    // A file-size limit makes the write fail part-way, as a full disk would (also for root).
    struct rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    // SIGXFSZ is ignored so that the over-limit write fails with an error instead of ending the
    // process. The limit and the handler are both restored before any check, so they cannot leak
    // into later tests.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = ini.Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    // The failed save leaves the old text on disk and the change pending, and leaves no extra file
    // in the folder.
    EXPECT_FALSE(saved);
    EXPECT_TRUE(ini.IsModified());
    EXPECT_EQ(folder.Read("settings.ini"), "\r\n[A]\r\nb = old\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1); // no temporary left behind
}

TEST(IniFileTest, SaveIntoAMissingFolderFailsAndStaysModified)
{
    test::TempFolder folder;
    IniFile ini;
    ini.Load(folder.File("gone/settings.ini"), false);
    ini.SetString("A", "b", "c");
    // A save into a folder that does not exist fails, and the change stays pending.
    EXPECT_FALSE(ini.Save());
    EXPECT_TRUE(ini.IsModified());
}

TEST(IniFileTest, Windows1252FileIsReadAsUtf8)
{
    test::TempFolder folder;
    folder.Write("theme.wct", "[Weather]\r\nUnit = 72\xB0 F\r\n");
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.File("theme.wct"), false));
    // The byte 0xB0 is not valid UTF-8, so it is read as Windows-1252 and comes back as the
    // two-byte UTF-8 sequence C2 B0.
    EXPECT_EQ(ini.GetString("Weather", "Unit"), "72\xC2\xB0 F");
}

TEST(IniFileTest, RecentlyUsedLists)
{
    IniFile ini;
    std::vector<std::string> list;
    // AddMRU stores items under "<prefix>_MRU_<n>" keys, with 0 the newest, keeps at most ten, and
    // refuses an empty item. Eleven adds leave "City 10" first and drop "City 0".
    EXPECT_FALSE(ini.AddMRU("Weather", "Loc", ""));
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(ini.AddMRU("Weather", "Loc", "City " + std::to_string(i)));
    ini.GetMRU("Weather", "loc", list); // the prefix matches without regard to case
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "City 10");
    EXPECT_EQ(list.back(), "City 1"); // City 0, the oldest, dropped

    // The match ignores case, so "City 5" is removed and the new spelling goes first, shifting
    // "City 10" to index 1.
    ini.AddMRU("Weather", "Loc", "city 5"); // already there in another case: moves to the front
    list.clear();
    ini.GetMRU("Weather", "Loc", list);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], "city 5");
    EXPECT_EQ(list[1], "City 10");
    EXPECT_EQ(std::count(list.begin(), list.end(), "City 5"), 0);
    EXPECT_EQ(ini.GetString("Weather", "Loc_MRU_0"), "city 5");

    ini.SetModified(false);
    // Re-adding the item that is already first changes nothing, so the flag cleared by
    // SetModified(false) stays clear.
    ini.AddMRU("Weather", "Loc", "city 5"); // already first: no change to write
    EXPECT_FALSE(ini.IsModified());

    // ClearMRU also matches the prefix without regard to case, so "LOC" empties the "Loc" list.
    ini.ClearMRU("Weather", "LOC");
    list.clear();
    ini.GetMRU("Weather", "Loc", list);
    EXPECT_TRUE(list.empty());
}

TEST(IniFileTest, GarbageNeverCrashesOrHangs)
{
    // The fixed seed 1234 makes every run the same.
    std::mt19937 random(1234);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 4000, '\0');
        for (char& c : bytes) {
            // Picks 0 to 3 (a quarter of the bytes) give one of = [ ] and backslash. Picks 4 and 5
            // (an eighth) give CR or LF. The rest are random bytes.
            const unsigned pick = random() % 16;
            c = pick < 4 ? "=[]\\"[pick]
                         : (pick < 6 ? "\r\n"[pick - 4] : static_cast<char>(random()));
        }
        IniFile ini;
        ini.Parse(bytes);
        for (const auto& [section, keys] : ini.AllSections()) {
            for (const auto& [key, value] : keys) {
                EXPECT_FALSE(key.empty());
                EXPECT_FALSE(value.empty());
            }
        }
        // Whatever was read saves and reads back the same.
        IniFile back;
        // SaveText must write exactly what Parse reads back, except the empty-named section, which
        // is never saved.
        back.Parse(ini.SaveText());
        auto expected = ini.AllSections();
        expected.erase("");
        EXPECT_EQ(back.AllSections(), expected) << "round " << round;
    }
}

TEST(IniFileTest, LargeInputsStayLinear)
{
    // A value of 1 MiB (1 << 20 bytes) must come back whole.
    std::string longLine = "[S]\r\nkey = " + std::string(1 << 20, 'x') + "\r\n";
    IniFile ini;
    ini.Parse(longLine);
    EXPECT_EQ(ini.GetString("S", "key").size(), 1u << 20);

    std::string many = "[S]\r\n";
    for (int i = 0; i < 200000; ++i)
        many += "k" + std::to_string(i) + " = v\\\r\n";
    IniFile continued;
    // Every line ends in a backslash, so all lines after "k0 = v" join its value. The value ends
    // with the last line plus the "\n" that its final backslash adds.
    continued.Parse(many); // continuation lines are taken whole: one key holds them all
    ASSERT_EQ(continued.AllSections().at("S").size(), 1u);
    const std::string value = continued.GetString("S", "k0");
    EXPECT_EQ(value.substr(0, 9), "v\nk1 = v\n");
    EXPECT_EQ(value.substr(value.size() - 12), "k199999 = v\n");
}

} // namespace
} // namespace daybrook
