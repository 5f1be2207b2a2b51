// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "PerfDataFolder.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/CalDate.h"
#include "calendar/DateUtils.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "db/Project.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace daybrook {

namespace {
// Any failed step throws, so Make stops at the first failure instead of leaving a folder with
// fewer items than asked for.
void Check(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error("cannot " + what);
}

// Local calendar year from the system clock; tm_year counts from 1900, so 126 gives 2026.
int ThisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}
} // namespace

// Starts from the defaults of Counts and multiplies each of the three counts by scale, so scale 2
// doubles each of them.
PerfDataFolder::Counts PerfDataFolder::CountsAt(int scale)
{
    Counts counts;
    counts.noteYears *= scale;
    counts.reminders *= scale;
    counts.todoItems *= scale;
    return counts;
}

void PerfDataFolder::Make(const std::string& programFolder, const std::string& dataFolder,
                          const std::string& weatherFolder, const Counts& counts)
{
    namespace fs = std::filesystem;
    fs::create_directories(dataFolder);
    // The folders are set before the settings store is made, and the cache and database paths are
    // then derived from those settings.
    SetProgramFolder(programFolder);
    SetDataFolder(dataFolder);
    SettingsStore settings;

    // The seasons pack: one theme per month, so start-up opens the pack and its month's theme.
    settings.Set(setting::kTheme, programFolder + "/Themes/Seasons.wtp");
    // A location with a full cache; updates go to a closed loopback port and fail quietly.
    settings.Set(setting::kLocationId, "USNY0996");
    settings.Set(setting::kWeatherHost, "http://127.0.0.1:9");

    const std::string cache = CacheFolder(settings);
    fs::create_directories(cache);
    for (const char* feed : {"current", "forecast", "detailed", "hourly", "links"}) {
        std::string name = feed;
        // The cache file name is the feed name with its first letter in upper case ("current"
        // becomes "Current.xml"); this works because all five names begin with a lowercase letter.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        fs::copy_file(weatherFolder + "/" + feed + ".xml", cache + name + ".xml",
                      fs::copy_options::overwrite_existing);
    }

    const std::string path = DatabaseFullPath(settings);
    // Any database from an earlier run is removed, so the counts below are the whole content of
    // the new one.
    fs::remove(path);
    Database database;
    Check(Project::EnsureDatabase(database, path, true), "make the database " + path);
    Check(database.Open(path), "open " + path);
    FillNotes(database, counts.noteYears, ThisYear());
    FillReminders(database, counts.reminders);
    FillTodo(database, counts.todoItems);
    database.Close();
    Check(settings.Flush(), "write the settings");
}

void PerfDataFolder::FillNotes(Database& database, int years, int lastYear)
{
    DbNotes notes(database);
    Database::Transaction transaction(database);
    // The notes end with lastYear and cover one note per day: years 3 and lastYear 2026 start on 1
    // January 2024 and run through 31 December 2026, with n counting the days.
    CalDate day(lastYear - years + 1, 1, 1);
    int n = 0;
    for (; day.Year() <= lastYear; day.NextDay(), ++n) {
        const std::string text =
            Format("Note %d: meeting at %02d:30, call back, buy bread", n, 8 + n % 10);
        Check(notes.WriteDay(day, text) == 1, "store a note");
    }
    Check(transaction.Commit() == 1, "commit the notes");
}

void PerfDataFolder::FillReminders(Database& database, int count)
{
    DbReminders table(database);
    Database::Transaction transaction(database);
    // The fixed seed makes every run produce the same reminders.
    std::mt19937 random(42);
    const int year = ThisYear();
    for (int i = 0; i < count; ++i) {
        ReminderRecord record;
        record.text = "Reminder number " + std::to_string(i);
        record.time =
            Format("%02d%02d", static_cast<int>(random() % 24), static_cast<int>(random() % 60));
        record.flags = static_cast<int>(random() % 2);
        record.priority = static_cast<std::uint8_t>(i % 3);
        // The five kinds in turn: once, daily, weekly, monthly, yearly.
        record.recur = static_cast<std::uint8_t>(i % 5);
        switch (record.recur) {
        // A one-time date is written as MMDDYYYY within this year or the next two, with the day
        // drawn within that month's length, so February of a leap year allows 1 to 29.
        case 0: {
            const int month = static_cast<int>(random() % 12) + 1;
            const int y = year + static_cast<int>(random() % 3);
            record.date = Format("%02d%02d%04d", month,
                                 static_cast<int>(random() % DaysInMonth(month, y)) + 1, y);
            break;
        }
        case 1:
            record.date = "00000000";
            break;
        case 2:
            // A weekly reminder stores a number from 1 to 127 as its date.
            record.date = std::to_string(random() % 127 + 1);
            break;
        case 3:
            // A monthly reminder is written as 00DD0000 with a day from 1 to 31.
            record.date = Format("00%02d0000", static_cast<int>(random() % 31) + 1);
            break;
        default:
            // A yearly reminder is written as MMDD0000, with the day kept to 28 or lower so that
            // it exists in every month.
            record.date = Format("%02d%02d0000", static_cast<int>(random() % 12) + 1,
                                 static_cast<int>(random() % 28) + 1);
            break;
        }
        Check(table.Save(record) == 1, "store a reminder");
    }
    Check(transaction.Commit() == 1, "commit the reminders");
}

void PerfDataFolder::FillTodo(Database& database, int count)
{
    DbTodo table(database);
    Database::Transaction transaction(database);
    for (int i = 0; i < count; ++i) {
        TodoItem item;
        item.order = i;
        // Every fourth item is complete; the others take i % 100 percent, so item 8 is "100%" and
        // item 6 is "6%".
        item.completion = i % 4 == 0 ? "100%" : std::to_string(i % 100) + "%";
        item.desc = "Todo item number " + std::to_string(i) + " with a longer description";
        item.notes = "Some notes for item " + std::to_string(i);
        Check(table.Save(item) == 1, "store a todo item");
    }
    Check(transaction.Commit() == 1, "commit the todo items");
}

} // namespace daybrook
