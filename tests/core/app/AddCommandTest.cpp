// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/AddCommand.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "db/DbReminders.h"
#include "platform/FileSystem.h"
#include "reminders/ReminderSettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Monday 14 December 2026, 10:00, with a data folder that has no database yet.
class AddCommandTest : public ::testing::Test {
protected:
    // The fixed clock makes the relative words below resolve predictably: from Monday 14 December,
    // "fri" is Friday 18 December, "tomorrow" is Tuesday 15 December, and "today 9am" lies an hour
    // in the past.
    AddCommandTest() : m_clock(2026, 12, 14, 10, 0)
    {
        // The blank copy an installed Daybrook keeps beside the program.
        EXPECT_TRUE(CopyFileReplacing(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd",
                                      m_folders.Program().File("bldc.wcd")));
    }

    // Opens the database named by the settings afresh on each call, so it sees what the commands
    // committed; when Open fails it returns no rows, which a test expecting an empty result also
    // accepts.
    std::vector<ReminderRecord> Rows()
    {
        Database database;
        std::vector<ReminderRecord> rows;
        if (!database.Open(DatabaseFullPath(m_settings)))
            return rows;
        DbReminders table(database);
        EXPECT_TRUE(table.LoadAll(rows));
        return rows;
    }

    test::SandboxFolders m_folders;
    SettingsStore m_settings;
    test::FixedClock m_clock;
};

TEST_F(AddCommandTest, StoresWhatItReadAndSaysSo)
{
    // The first add starts with no database file, and the three rows read at the end show that the
    // command produced one.
    ASSERT_FALSE(PathExists(DatabaseFullPath(m_settings)));
    std::string output;
    // Exit code 0 means stored; on failure the command's own output explains why.
    ASSERT_EQ(RunAddCommand(m_settings, "Dentist fri 3pm remind me 15 min before",
                            QuickEntryLanguage::English, output),
              0)
        << output;
    // From Monday, "fri" is 18 December; 15 minutes before 3:00 PM rings at 2:45 PM, and that ring
    // time, not the event time, is what gets stored as "1445" below.
    EXPECT_EQ(output, "Stored: Dentist, 3:00 PM\n"
                      "Friday, December 18, 3:00 PM — once — rings at 2:45 PM\n");
    // The German line is a weekly reminder; its first ring after Monday 14 December at 10:00 is
    // Monday 21 December at 8:00.
    ASSERT_EQ(RunAddCommand(m_settings, "jeden Montag 8 Uhr Müll rausbringen",
                            QuickEntryLanguage::German, output),
              0)
        << output;
    EXPECT_EQ(output, "Stored: Müll rausbringen\n"
                      "Montag, 21. Dezember, 8:00 — jeden Montag — klingelt um 8:00\n");
    // Two times in one line: 5pm is used and 6pm is reported on a line of its own after the
    // summary.
    ASSERT_EQ(RunAddCommand(m_settings, "Call Anna tomorrow 5pm 6pm", QuickEntryLanguage::English,
                            output),
              0);
    EXPECT_NE(output.find("\nNot placed: 6pm\n"), std::string::npos) << output;

    // Rows come back in the order the three commands stored them.
    const std::vector<ReminderRecord> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].recur, 0);
    // The one-off date is stored as month, day and year digits: 12, 18, 2026.
    EXPECT_EQ(rows[0].date, "12182026");
    EXPECT_EQ(rows[0].time, "1445");
    EXPECT_EQ(rows[0].text, "Dentist, 3:00 PM");
    EXPECT_EQ(rows[0].soundFile, DefaultReminderSound(m_settings));
    EXPECT_EQ(rows[0].flags, 1);
    // The weekly reminder has recurrence 2 and a one-character date instead of a full
    // month-day-year string.
    EXPECT_EQ(rows[1].recur, 2);
    EXPECT_EQ(rows[1].date, "2");
    EXPECT_EQ(rows[1].time, "0800");
    EXPECT_EQ(rows[1].text, "Müll rausbringen");
    // The word it could not place stays in the text.
    EXPECT_EQ(rows[2].text, "Call Anna 6pm");
}

TEST_F(AddCommandTest, RefusesALineItCannotStoreAndStoresNothing)
{
    // Each case pairs a refused line with the first line of the refusal it must produce.
    const struct {
        const char* line;
        const char* first; // the output's first line
    } cases[] = {
        {"Dentist", "Nothing stored: There is no day or time in this line."},
        {"", "Nothing stored: There is no day or time in this line."},
        {"Standup today 9am", "Nothing stored: That time has already passed."},
        {"Review every second tuesday 10am",
         "Nothing stored: Daybrook's reminders cannot do \"every second tuesday\"; the editor "
         "shows what could be read."},
    };
    // Every refused line exits with 1, and only the text up to the first newline is compared.
    for (const auto& c : cases) {
        std::string output;
        EXPECT_EQ(RunAddCommand(m_settings, c.line, QuickEntryLanguage::English, output), 1)
            << c.line;
        EXPECT_EQ(output.substr(0, output.find('\n')), c.first);
    }
    // None of the four refusals left a stored reminder behind.
    EXPECT_TRUE(Rows().empty());
}

TEST_F(AddCommandTest, AnUnusableDatabaseIsReportedAndNothingClaimsSuccess)
{
    // A file that is no database where the database should be.
    ASSERT_TRUE(WriteFileAtomic(DatabaseFullPath(m_settings), "not a database"));
    std::string output;
    // Exit code 2 separates a database that cannot be used from a line that is refused (1).
    EXPECT_EQ(RunAddCommand(m_settings, "Dentist fri 3pm", QuickEntryLanguage::English, output), 2);
    // rfind with position 0 checks only whether the output starts with that text.
    EXPECT_EQ(output.rfind("The database ", 0), 0u) << output;
}

} // namespace
} // namespace daybrook
