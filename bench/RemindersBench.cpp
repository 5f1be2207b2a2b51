// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The reminders model with 10,000 reminders: rebuilding the pending list, and the reminder marks
// of a month's 37 day cells. Run: build/bench/bench_Reminders
#include "base/SettingsStore.h"
#include "calendar/DateUtils.h"
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "db/DbReminders.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <stdexcept>

namespace {

using namespace daybrook;

// Ten thousand rows, so a step that looks at every reminder shows up in milliseconds.
constexpr int kReminders = 10000;

// A data folder with a database of 10,000 reminders and a store loaded from it. With
// calendarMarks off, only one-time reminders of other years carry the calendar flag, so every
// cell of the month has to look at every reminder.
class BigStore {
public:
    // The clock stands at 2007-12-20 10:00, before every one-time date made below (2008 to 2011),
    // and December 2007 is the month MonthCells walks.
    explicit BigStore(bool calendarMarks) : m_clock(2007, 12, 20, 10, 0)
    {
        const std::string path = test::NewTestDatabase(m_folders, "big.wcd");
        if (!m_database.Open(path))
            throw std::runtime_error("cannot open " + path);
        {
            // The inner block ends the table and the transaction before the store reads the
            // database, so Load sees all the rows after the single commit.
            DbReminders table(m_database);
            Database::Transaction transaction(m_database);
            // A fixed seed gives every run and every benchmark the same 10,000 reminders.
            std::mt19937 random(42);
            for (int i = 0; i < kReminders; ++i) {
                ReminderRecord record;
                record.text = "Reminder number " + std::to_string(i);
                record.soundFile = "/usr/share/daybrook/Sounds/chimes.wav";
                // Time is HHMM: hour 9 and minute 5 give "0905".
                record.time = Format("%02d%02d", static_cast<int>(random() % 24),
                                     static_cast<int>(random() % 60));
                // A random 0 or 1 only when calendarMarks is on; the one-time branch then sets 1
                // regardless.
                record.flags = calendarMarks ? static_cast<int>(random() % 2) : 0;
                // kind 0 to 9 picks the mix: 0-3 one-time (40%), 4-5 recur 1, 6-7 recur 2, 8 recur
                // 3, 9 recur 4.
                const int kind = static_cast<int>(random() % 10);
                if (kind < 4) {
                    const int month = static_cast<int>(random() % 12) + 1;
                    const int year = 2008 + static_cast<int>(random() % 4);
                    record.recur = 0;
                    // Date is MMDDYYYY, and the day is drawn from 1 to DaysInMonth, so it is
                    // always valid: month 2, drawn 27, year 2009 give "02282009".
                    record.date =
                        Format("%02d%02d%04d", month,
                               static_cast<int>(random() % DaysInMonth(month, year)) + 1, year);
                    record.flags = 1;
                } else if (kind < 6) {
                    record.recur = 1;
                    record.date = "00000000";
                } else if (kind < 8) {
                    record.recur = 2;
                    record.date = std::to_string(random() % 127 + 1);
                } else if (kind < 9) {
                    record.recur = 3;
                    record.date = Format("00%02d0000", static_cast<int>(random() % 31) + 1);
                } else {
                    record.recur = 4;
                    // Days stop at 28, so the date exists in every month.
                    record.date = Format("%02d%02d0000", static_cast<int>(random() % 12) + 1,
                                         static_cast<int>(random() % 28) + 1);
                }
                if (!table.Save(record))
                    throw std::runtime_error("cannot save a reminder");
            }
            if (!transaction.Commit())
                throw std::runtime_error("cannot commit the reminders");
        }
        // The store is made only after the commit, holding references to the database and the
        // settings.
        m_store = std::make_unique<ReminderStore>(m_database, m_settings);
        if (!m_store->Load())
            throw std::runtime_error("cannot read the reminders");
    }
    ReminderStore& Store() { return *m_store; }

private:
    test::SandboxFolders m_folders;
    SettingsStore m_settings;
    test::FixedClock m_clock;
    Database m_database;
    // Declared last, the store is destroyed first, before the database it reads.
    std::unique_ptr<ReminderStore> m_store;
};

void BM_BuildPending10k(benchmark::State& state)
{
    BigStore big(true);
    std::vector<ReminderEntry> list;
    for (auto _ : state) {
        // The same list is passed each time, so the count reported after the loop is that of the
        // last build.
        big.Store().BuildPending(list, true, true);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["listed"] = static_cast<double>(list.size());
}
BENCHMARK(BM_BuildPending10k)->Unit(benchmark::kMillisecond);

void MonthCells(benchmark::State& state, bool calendarMarks)
{
    BigStore big(calendarMarks);
    int month = 12;
    int year = 2007;
    // Cells start at the grid's first day and advance with NextDay, so the 37 cells run past the
    // end of December.
    const int startDay = GridStartDay(month, year);
    int marked = 0;
    for (auto _ : state) {
        marked = 0;
        CalDate day(year, month, startDay);
        for (int cell = 0; cell < 37; ++cell, day.NextDay())
            marked += big.Store().HasRemindersOn(day) ? 1 : 0;
        benchmark::DoNotOptimize(marked);
    }
    // Only the last iteration's count is reported; every iteration counts the same cells.
    state.counters["marked"] = marked;
}

void BM_HasRemindersOn37Cells(benchmark::State& state)
{
    MonthCells(state, true);
}
BENCHMARK(BM_HasRemindersOn37Cells)->Unit(benchmark::kMillisecond);

// Worst case: no cell has a reminder, so each one scans all 10,000.
void BM_HasRemindersOn37CellsNoneMarked(benchmark::State& state)
{
    MonthCells(state, false);
}
BENCHMARK(BM_HasRemindersOn37CellsNoneMarked)->Unit(benchmark::kMillisecond);

} // namespace
