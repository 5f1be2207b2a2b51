// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEvent.h"

#include "calendar/DateUtils.h"
#include "calendar/SpecialEventList.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Parses a line the test expects to be valid. EXPECT_TRUE records a failure naming the line but
// lets the test go on, and a default-constructed SpecialEvent is returned so the caller still has
// a value; a gtest ASSERT cannot be used in a function that returns one.
SpecialEvent Parsed(const std::string& line)
{
    auto event = SpecialEvent::FromLine(line);
    EXPECT_TRUE(event.has_value()) << line;
    return event.value_or(SpecialEvent{});
}

// Every day of the year on which the event falls, as "M/D".
std::vector<std::string> DaysOfYear(const SpecialEvent& event, int year)
{
    std::vector<std::string> days;
    for (int month = 1; month <= 12; ++month) {
        // The bound comes from DaysInMonth, so February runs to 29 only in leap years and a date
        // such as November 31 is never offered to FallsOn. The days come out in calendar order,
        // which the exact vector comparison relies on.
        for (int day = 1; day <= DaysInMonth(month, year); ++day) {
            if (event.FallsOn(day, month, year))
                days.push_back(std::to_string(month) + "/" + std::to_string(day));
        }
    }
    return days;
}

TEST(SpecialEventTest, FallsOnExactlyTheDaysOfItsRule)
{
    using Days = std::vector<std::string>;
    // Each case is an event line, a year, and every day of that year the event must fall on. In
    // these lines the eight digits are month, day and year for kind 0, where a 00 month or a 0000
    // year means every one. For kind 1 they are occurrence, weekday, month and year, and
    // occurrence 0 means the last. For example, 44110000 is the fourth weekday 4 of November,
    // which is 11/22 in 2007.
    const struct {
        const char* line;
        int year;
        Days days;
    } cases[] = {
        {"02290000 0 | Leap day", 2008, {"2/29"}},
        {"02290000 0 | Leap day", 2007, {}},
        {"02290000 0 | Leap day", 2100, {}},
        {"00150000 0 | Mid-month",
         2007,
         {"1/15", "2/15", "3/15", "4/15", "5/15", "6/15", "7/15", "8/15", "9/15", "10/15", "11/15",
          "12/15"}},
        {"12252007 0 | Party", 2007, {"12/25"}},
        {"12252007 0 | Party", 2008, {}},
        {"00312009 0 | Month ends in 2009",
         2009,
         {"1/31", "3/31", "5/31", "7/31", "8/31", "10/31", "12/31"}},
        {"11310000 0 | Thirty-first of November", 2007, {}},
        {"00050000 1 | Last Sunday of May", 2007, {"5/27"}},
        {"20050000 1 | Mother's Day", 2007, {"5/13"}},
        {"44110000 1 | Thanksgiving", 2007, {"11/22"}},
        {"01052008 1 | Memorial Day 2008 only", 2008, {"5/26"}},
        {"01052008 1 | Memorial Day 2008 only", 2007, {}},
        // February 2007 has four of each week day: a fifth Thursday never comes.
        {"54020000 1 | Fifth Thursday", 2007, {}},
        {"54050000 1 | Fifth Thursday", 2007, {"5/31"}},
        // Kinds other than 0 and 1 are kept but never match.
        {"07040000 2 | Unknown kind", 2007, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysOfYear(Parsed(c.line), c.year), c.days) << c.line << " in " << c.year;
}

TEST(SpecialEventTest, ReadsBothLineFormsAndRejectsMalformedOnes)
{
    // The carriage return of a CRLF line must not end up in the description, and a year of 0 is
    // kept as read.
    const SpecialEvent fixed = Parsed("07040000 0 | Independence Day\r");
    EXPECT_EQ(fixed.kind, 0);
    EXPECT_EQ(fixed.month, 7);
    EXPECT_EQ(fixed.day, 4);
    EXPECT_EQ(fixed.year, 0);
    EXPECT_EQ(fixed.description, "Independence Day");

    // For kind 1 the first two digits land in occurrence and weekday, and the day field stays 0.
    // Here that is the second (2) Sunday (0) of May.
    const SpecialEvent rule = Parsed("20050000 1 | Mother's Day");
    EXPECT_EQ(rule.kind, 1);
    EXPECT_EQ(rule.occurrence, 2);
    EXPECT_EQ(rule.weekday, 0);
    EXPECT_EQ(rule.month, 5);
    EXPECT_EQ(rule.day, 0);
    EXPECT_EQ(rule.description, "Mother's Day");

    // The blank after the bar is optional.
    EXPECT_EQ(Parsed("12252007 0 |Tight").description, "Tight");
    // Only one blank after the bar is dropped, and any later bar belongs to the text.
    EXPECT_EQ(Parsed("12252007 0 |  Two blanks | and a bar").description,
              " Two blanks | and a bar");
    EXPECT_EQ(Parsed("12252007 0").description, "");

    // These are rejected: empty or blank lines, a date field of other than eight digits, a missing
    // kind, and text without a date.
    for (const char* bad : {"", "   ", "1225200 0 | Seven digits", "122520070 0 | Nine digits",
                            "12252007 | No kind", "12252007", "| Nothing but text"})
        EXPECT_FALSE(SpecialEvent::FromLine(bad).has_value()) << bad;
}

TEST(SpecialEventTest, WritesTheLineItReads)
{
    // Each line comes back byte for byte, so LineText must zero-pad every field and write the
    // single " | " separator.
    for (const char* line :
         {"12252007 0 | Party", "07040000 0 | Independence Day", "00150000 0 | Mid-month",
          "00050000 1 | Last Sunday of May", "44110000 1 | Thanksgiving"})
        EXPECT_EQ(Parsed(line).LineText(), line);

    SpecialEvent pasted = Parsed("01010000 0 | x");
    // Each CR and each LF becomes one blank, so "\r\n" gives two blanks and the file keeps one
    // event per line.
    pasted.description = "Two\r\nlines";
    EXPECT_EQ(pasted.LineText(), "01010000 0 | Two  lines");

    // A damaged file's stray NUL byte is kept like any other, not taken for the text's end.
    const std::string withNul("03170000 0 | St. Pat\0rick", 25);
    // The length 25 makes the string hold the NUL and the bytes after it; a constructor taking
    // only a char pointer would stop at the NUL.
    EXPECT_EQ(Parsed(withNul).LineText(), withNul);
}

class SpecialEventListTest : public ::testing::Test {
protected:
    // Program() is the sandbox folder that events.dat is written to and read from.
    test::SandboxFolders m_folders;
    const test::TempFolder& Program() const { return m_folders.Program(); }
};

TEST_F(SpecialEventListTest, LoadsLfAndCrlfLinesSkippingMalformedOnesAndFirstMatchWins)
{
    // Mixes CRLF and LF endings, a last line with no ending, an empty line and two malformed
    // lines.
    Program().Write("events.dat", "07040000 0 | Parade\r\n"
                                  "garbage\n"
                                  "07040000 0 | Fireworks\n"
                                  "\r\n"
                                  "0704 0 | Too short\r\n"
                                  "00050000 1 | Last Sunday of May");
    SpecialEventList list;
    ASSERT_TRUE(list.Load(Program().File("events.dat")));
    EXPECT_EQ(list.Descriptions(),
              (std::vector<std::string>{"Parade", "Fireworks", "Last Sunday of May"}));
    // Two lines are skipped, "garbage" and the too-short date; the empty line is passed over
    // without being counted.
    EXPECT_EQ(list.SkippedLines(), 2);
    // Loading is not an edit, so a Save right now would write nothing.
    EXPECT_FALSE(list.IsModified());
    // Parade and Fireworks both fall on July 4, and the earlier line in the file gives the text.
    EXPECT_EQ(list.EventTextFor(CalDate(2007, 7, 4)), "Parade");
    EXPECT_EQ(list.EventTextFor(CalDate(2007, 5, 27)), "Last Sunday of May");
    // May 20, 2007 is a Sunday but not the last one of May, so no rule matches and the text is
    // empty.
    EXPECT_EQ(list.EventTextFor(CalDate(2007, 5, 20)), "");
}

TEST_F(SpecialEventListTest, ReadsWindows1252Descriptions)
{
    // The description holds one byte outside ASCII, as a Windows-1252 file would.
    Program().Write("events.dat", "03190000 0 | Saint Jos\xe9\r\n");
    SpecialEventList list;
    ASSERT_TRUE(list.Load(Program().File("events.dat")));
    // That byte comes back as a two-byte UTF-8 sequence.
    EXPECT_EQ(list.EventTextFor(CalDate(2010, 3, 19)), "Saint Jos\xc3\xa9");
}

TEST_F(SpecialEventListTest, MissingFileGivesAnEmptyListAndReplacesTheOldOne)
{
    Program().Write("events.dat", "07040000 0 | Independence Day\r\n");
    SpecialEventList list;
    ASSERT_TRUE(list.Load(Program().File("events.dat")));
    // Store with -2 appends an event and marks the list modified.
    list.Store(-2, Parsed("01010000 0 | New"));
    // A missing file is not an error. Load returns true, drops the old events together with the
    // unsaved edit, and clears the modified flag.
    EXPECT_TRUE(list.Load(Program().File("missing.dat")));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsModified());
}

TEST_F(SpecialEventListTest, SavesOnlyWhenModifiedWithCrlfAndReportsFailure)
{
    SpecialEventList list;
    // With no arguments EventsReadPath gives the default place, which the checks below expect to
    // be the program folder's events.dat.
    ASSERT_TRUE(list.Load(EventsReadPath()));
    // An unmodified list saves by writing nothing and still reports success.
    EXPECT_TRUE(list.Save());
    EXPECT_FALSE(FileExists(Program().File("events.dat"))) << "nothing changed, nothing written";

    list.Store(-2, Parsed("12252007 0 | Party"));
    list.Store(-2, Parsed("20050000 1 | Mother's Day"));
    ASSERT_TRUE(list.Save());
    EXPECT_FALSE(list.IsModified());
    // Every line, the last included, ends in CRLF.
    EXPECT_EQ(Program().Read("events.dat"), "12252007 0 | Party\r\n20050000 1 | Mother's Day\r\n");

    SpecialEventList again;
    ASSERT_TRUE(again.Load(EventsReadPath()));
    EXPECT_EQ(again.Events(), list.Events());

    // A folder where the file should be: the write fails, the caller hears of it, and the
    // list keeps its changes for another try.
    const std::string blocked = Program().File("blocked/events.dat");
    ASSERT_TRUE(CreateFolder(Program().File("blocked")));
    ASSERT_TRUE(CreateFolder(blocked));
    list.Store(0, Parsed("12262007 0 | Boxing Day"));
    // Save with an explicit path returns false because that path is a folder.
    EXPECT_FALSE(list.Save(blocked));
    EXPECT_TRUE(list.IsModified());
    // The earlier file is untouched, so the failed save wrote nowhere else.
    EXPECT_EQ(Program().Read("events.dat"), "12252007 0 | Party\r\n20050000 1 | Mother's Day\r\n");
}

TEST_F(SpecialEventListTest, InstalledLayoutReadsTheShippedFileUntilTheUserSaves)
{
    const test::TempFolder userData;
    const std::string program = Program().Path();
    // The data folder ends in a slash and the program folder does not, hence the two ways the
    // expected paths are joined below.
    const std::string data = userData.Path() + "/daybrook/";
    Program().Write("events.dat", "07040000 0 | Independence Day\r\n");

    // With true as the first argument, both the file to save and the file to read are the program
    // folder's.
    EXPECT_EQ(EventsFilePath(true, program, data), program + "/events.dat");
    EXPECT_EQ(EventsReadPath(true, program, data), program + "/events.dat");
    // With false, saves go to the data folder, but reads fall back to the program folder's file
    // while the data folder has none.
    EXPECT_EQ(EventsFilePath(false, program, data), data + "events.dat");
    EXPECT_EQ(EventsReadPath(false, program, data), program + "/events.dat");

    SpecialEventList list;
    ASSERT_TRUE(list.Load(EventsReadPath(false, program, data)));
    list.Store(-2, Parsed("12252007 0 | Party"));
    ASSERT_TRUE(list.Save(EventsFilePath(false, program, data))); // makes the data folder

    // Once the data folder's file exists, reads come from it.
    EXPECT_EQ(EventsReadPath(false, program, data), data + "events.dat");
    // The user's file starts with the shipped events followed by the new one, and the shipped file
    // stays as it was.
    EXPECT_EQ(userData.Read("daybrook/events.dat"),
              "07040000 0 | Independence Day\r\n12252007 0 | Party\r\n");
    EXPECT_EQ(Program().Read("events.dat"), "07040000 0 | Independence Day\r\n");
}

TEST_F(SpecialEventListTest, EditorCopyStoresAndDeletes)
{
    SpecialEventList list;
    // Store with -2 appends and returns the new index.
    EXPECT_EQ(list.Store(-2, Parsed("01010000 0 | A")), 0);
    EXPECT_EQ(list.Store(-2, Parsed("01020000 0 | B")), 1);
    EXPECT_EQ(list.Store(-2, Parsed("01030000 0 | C")), 2);
    EXPECT_EQ(list.Store(-2, Parsed("01040000 0 | D")), 3);
    // An index inside the list replaces that event in place and returns the same index.
    EXPECT_EQ(list.Store(1, Parsed("01020000 0 | B2")), 1);
    // An index past the end appends, returning 4, which is the count before the call.
    EXPECT_EQ(list.Store(99, Parsed("01050000 0 | E")), 4);
    ASSERT_NE(list.At(1), nullptr);
    EXPECT_EQ(list.At(1)->description, "B2");
    // At gives nullptr for any index outside 0 to Count() - 1.
    EXPECT_EQ(list.At(5), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);

    list.SetModified(false);
    // Indices refer to the list before deleting, and duplicates and out-of-range ones are ignored.
    // So from A, B2, C, D, E only 0 (A) and 3 (D) go.
    list.Delete({3, 0, 3, 17, -1});
    EXPECT_TRUE(list.IsModified());
    EXPECT_EQ(list.Descriptions(), (std::vector<std::string>{"B2", "C", "E"}));

    list.SetModified(false);
    // An empty set of indices deletes nothing and leaves the list unmodified.
    list.Delete({});
    EXPECT_FALSE(list.IsModified());
}

TEST_F(SpecialEventListTest, EmptyUntilReadAndEveryReadIsAnnounced)
{
    Program().Write("events.dat", "07040000 0 | Fireworks\r\n");
    SpecialEventList list;
    std::vector<std::string> heard; // the Fourth of July's event at each announcement
    // The listener reads the list at each announcement, so heard records the list's state at that
    // moment, not at the end.
    const Subscription subscription = list.Changes().Listen([&](const SpecialEventsChange&) {
        heard.push_back(list.EventTextFor(CalDate(2007, 7, 4)));
    });
    EXPECT_EQ(list.Count(), 0);

    // Reload reads the file and announces it, giving the first entry of heard.
    ASSERT_TRUE(list.Reload());
    // Editing in memory and saving are the editor's business: nothing is announced.
    list.Store(-2, Parsed("12252007 0 | Party"));
    list.Delete({0});
    ASSERT_TRUE(list.Save());
    // A file that cannot be read empties the list: the views must hear of that too.
    ASSERT_TRUE(CreateFolder(Program().File("unreadable.dat")));
    // A folder cannot be read as the file, so Load fails, empties the list and announces that,
    // giving the second, empty entry.
    EXPECT_FALSE(list.Load(Program().File("unreadable.dat")));

    // Exactly two announcements are heard, because Store, Delete and Save add none.
    EXPECT_EQ(heard, (std::vector<std::string>{"Fireworks", ""}));
}

// The shipped file leaves the holidays to the holiday sets; the United States' set shows the
// days the file used to list.
TEST(ShippedEventsTest, LoadsEveryLineAndTheUnitedStatesSetFindsTheHolidays)
{
    // The events file shipped in the source tree, reached through the build's source directory
    // macro.
    const std::string path = std::string(DAYBROOK_SOURCE_DIR) + "/data/events.dat";
    SpecialEventList list;
    ASSERT_TRUE(list.Load(path));
    EXPECT_EQ(list.SkippedLines(), 0);
    // Gives the list the United States holiday set and no second set.
    list.SetHolidays(std::make_shared<const HolidaySet>("US"), nullptr);

    // The file is in exactly the form Daybrook writes it.
    std::string bytes;
    ASSERT_TRUE(ReadFile(path, bytes));
    // FileText reproduces the shipped bytes exactly, so saving would not rewrite the file in
    // another form.
    EXPECT_EQ(list.FileText(), bytes);

    const struct {
        CalDate date;
        const char* text;
    } holidays[] = {
        {{2024, 1, 1}, "New Year's Day"},
        {{2024, 1, 15}, "Martin Luther King Jr. Day"},
        {{2024, 5, 12}, "Mother's Day"},
        {{2024, 5, 27}, "Memorial Day"},
        {{2024, 6, 16}, "Father's Day"},
        {{2024, 7, 4}, "Independence Day"},
        {{2024, 9, 2}, "Labor Day"},
        {{2024, 11, 28}, "Thanksgiving Day"},
        {{2025, 11, 27}, "Thanksgiving Day"},
        {{2024, 12, 25}, "Christmas Day"},
        {{2024, 12, 26}, ""},
    };
    for (const auto& holiday : holidays)
        EXPECT_EQ(list.EventTextFor(holiday.date), holiday.text)
            << holiday.date.Month() << "/" << holiday.date.Day() << "/" << holiday.date.Year();
}

} // namespace
} // namespace daybrook
