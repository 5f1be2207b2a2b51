// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "core/ical/IcalReportDump.h"
#include "db/DbReminderExceptions.h"
#include "db/DbReminders.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A data folder at Tuesday 1 December 2026, 08:00 UTC.
class ExceptionData {
public:
    // The clock is fixed in the initializer list, before the body opens the database. If the
    // database cannot be opened, the constructor throws, so a test never goes on with a closed
    // database.
    ExceptionData() : m_clock(2026, 12, 1, 8, 0)
    {
        if (!m_database.Open(test::NewTestDatabase(m_sandbox)))
            throw std::runtime_error("cannot open the test database");
    }
    Database& Db() { return m_database; }
    IcalReport Import(const std::string& text)
    {
        return IcalImport::ImportText(m_database, m_settings, text);
    }
    std::string Export()
    {
        IcalReport report;
        // One report goes to both Gather and Build, so whatever Gather records is also there when
        // Build writes the text.
        return IcalExport::Build(IcalExport::Gather(m_database, report), report);
    }
    // The only reminder's exceptions as "day moved-or-skipped" lines.
    std::string Exceptions()
    {
        std::map<int, OccurrenceExceptions> all;
        DbReminderExceptions table(m_database);
        // EnsureTable runs before LoadAll. This is EXPECT rather than ASSERT, so on failure the
        // text comes back empty and the caller's comparison fails as well.
        EXPECT_TRUE(table.EnsureTable() && table.LoadAll(all));
        std::string text;
        // An empty optional prints as "skipped". A moved day prints as its key and then the new
        // time: the 16th moved to the 17th at 07:30 gives "20261216 2026-12-17 07:30".
        for (const auto& [id, exceptions] : all) {
            for (const auto& [day, moved] : exceptions)
                text += std::to_string(day) + " " +
                        (moved ? Format("%04d-%02d-%02d %02d:%02d", moved->year, moved->month,
                                        moved->day, moved->hour, moved->minute)
                               : std::string("skipped")) +
                        "\n";
        }
        return text;
    }

private:
    // Members are built in this order, so the clock is fixed before the database opens. The
    // database, declared last, is destroyed first.
    test::SandboxFolders m_sandbox;
    SettingsStore m_settings;
    test::FixedClock m_clock;
    Database m_database;
};

std::string Fixture(const std::string& name)
{
    std::string text;
    // On a failed read, the failure names the file and an empty text is returned.
    EXPECT_TRUE(ReadFile(std::string(DAYBROOK_TEST_DATA) + "/ical/" + name, text)) << name;
    return text;
}

TEST(OccurrenceExceptionIcalTest, ACancelledAndAMovedOccurrenceOfAKeptRuleAreTaken)
{
    ExceptionData data;
    ASSERT_TRUE(data.Import(Fixture("groupware-export.ics")).ok);
    // Yoga on Mondays 18:00 in Paris is 17:00 here: the 21st cancelled, the 28th on the 29th.
    EXPECT_EQ(data.Exceptions(), "20261221 skipped\n20261228 2026-12-29 17:00\n");
}

// Weekly on Wednesdays at 18:00: the 9th skipped, the 16th moved to Thursday the 17th at 07:30.
TEST(OccurrenceExceptionIcalTest, ExportWritesExdateAndAnOverrideThatComeBackOnImport)
{
    ExceptionData data;
    ReminderRecord record;
    record.recur = 2;
    record.date = "8";
    record.time = "1800";
    record.text = "Choir";
    record.flags = 1;
    ASSERT_EQ(DbReminders(data.Db()).Save(record), 1);
    DbReminderExceptions table(data.Db());
    ASSERT_TRUE(table.EnsureTable());
    // Exceptions are keyed by the occurrence's original day as a yyyymmdd integer. An empty
    // optional skips that day, and a CalDateTime moves it.
    ASSERT_TRUE(table.Save(record.id, 20261209, std::nullopt));
    ASSERT_TRUE(table.Save(record.id, 20261216, CalDateTime(2026, 12, 17, 7, 30)));
    const std::string text = data.Export();
    EXPECT_NE(text.find("EXDATE"), std::string::npos) << text;
    EXPECT_NE(text.find("RECURRENCE-ID"), std::string::npos) << text;

    // This is a second, empty data folder, so every exception it holds can only have come from the
    // exported text.
    ExceptionData other;
    const IcalReport report = other.Import(text);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.itemsTaken, 2) << test::Describe(report);
    EXPECT_EQ(other.Exceptions(), "20261209 skipped\n20261216 2026-12-17 07:30\n");

    // Another program reads them as such: python-icalendar, where Debian has it.
    if (!FileExists("/usr/bin/python3"))
        GTEST_SKIP() << "no /usr/bin/python3";
    test::TempFolder folder;
    folder.Write("export.ics", text);
    const std::string command =
        "/usr/bin/python3 -c 'import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1]).read())\n"
        "for e in cal.walk(\"VEVENT\"):\n"
        "    for x in (e.get(\"EXDATE\").dts if e.get(\"EXDATE\") else []): print(\"exdate\", "
        "x.dt.strftime(\"%Y%m%d %H%M\"))\n"
        "    if e.get(\"RECURRENCE-ID\"): print(\"moved\", e.decoded(\"RECURRENCE-ID\")"
        ".strftime(\"%Y%m%d %H%M\"), e.decoded(\"DTSTART\").strftime(\"%Y%m%d %H%M\"))' " +
        folder.File("export.ics") + " 2>&1";
    // The shell runs the script, and 2>&1 folds its errors into the output that is read below.
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // Each fgets reads at most 255 characters, so a longer line arrives in pieces that are joined
    // here.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = ::pclose(pipe);
    // A missing icalendar module skips the test instead of failing it.
    if (output.find("No module named") != std::string::npos)
        GTEST_SKIP() << output;
    EXPECT_EQ(status, 0) << output;
    // Both dates are written at 18:00 because they name occurrences by their original start. The
    // override's DTSTART carries the new start on the 17th at 07:30.
    EXPECT_EQ(output, "exdate 20261209 1800\nmoved 20261216 1800 20261217 0730\n");
}

} // namespace
} // namespace daybrook
