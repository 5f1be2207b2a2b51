// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "find/FindCommand.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

#ifdef DAYBROOK_WITH_PERFDATA
#include "PerfDataFolder.h"
#endif

#include <gtest/gtest.h>
#include <sstream>

namespace daybrook {
namespace {

#ifdef DAYBROOK_WITH_PERFDATA
// Ten years of notes (3,653 of them), thousands of reminders and todo items: one word written
// on one day is found there and nowhere else.
TEST(FindCommandTest, FindsTheOneDayOfTenYearsThatHoldsTheWord)
{
    test::SandboxFolders sandbox;
    PerfDataFolder::Make(DAYBROOK_PROGRAM_DIR, sandbox.DataFolderPath(),
                         DAYBROOK_TEST_DATA "/weather", PerfDataFolder::CountsAt(1));
    // The events are read from the sandbox, not from the build.
    SetProgramFolder(sandbox.Program().Path());
    const int year = CalDate::Today().Year() - 5;
    {
        SettingsStore settings;
        Database database;
        ASSERT_TRUE(database.Open(DatabaseFullPath(settings)));
        ASSERT_EQ(DbNotes(database).WriteDay(CalDate(year, 8, 17), "The plumber came at 9"), 1);
    }

    SettingsStore settings;
    std::string output;
    std::string errors;
    EXPECT_EQ(RunFindCommand(settings, "plumber", output, errors), 0) << errors;
    EXPECT_EQ(output, Format("%04d-08-17\tNote\tThe plumber came at 9\n", year));
    EXPECT_EQ(errors, "");

    // Every other day's note holds "bread": all of them, newest first, but that one.
    const auto lines = [&](const std::string& query) {
        std::string found;
        static_cast<void>(RunFindCommand(settings, query, found, errors));
        std::istringstream rows(found);
        std::vector<std::string> list;
        for (std::string line; std::getline(rows, line);)
            list.push_back(line);
        return list;
    };
    const std::vector<std::string> others = lines("bread");
    EXPECT_GE(others.size(), 3651u);
    EXPECT_EQ(lines("bread -plumber").size(), others.size());
    EXPECT_EQ(lines("bread plumber").size(), 0u);
    for (std::size_t i = 1; i < others.size(); ++i)
        ASSERT_LT(others[i].substr(0, 10), others[i - 1].substr(0, 10)) << i;

    output.clear();
    EXPECT_EQ(RunFindCommand(settings, "plumbers", output, errors), 1);
    EXPECT_EQ(output, "");
}
#endif

TEST(FindCommandTest, AMissingDatabaseIsReportedNotMade)
{
    test::SandboxFolders sandbox;
    SettingsStore settings;
    std::string output;
    std::string errors;
    EXPECT_EQ(RunFindCommand(settings, "plumber", output, errors), 2);
    EXPECT_NE(errors.find("could not be opened"), std::string::npos) << errors;
    EXPECT_FALSE(FileExists(DatabaseFullPath(settings)));
}

} // namespace
} // namespace daybrook
