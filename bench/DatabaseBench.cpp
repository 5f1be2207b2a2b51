// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The database's hot paths on a real file with durable commits; run: build/bench/bench_Database
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "todo/TodoStore.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace daybrook {
namespace {

// A database with the three tables in the sandbox's data folder, opened.
void OpenNewDatabase(const test::SandboxFolders& sandbox, Database& database)
{
    const std::string path = test::NewTestDatabase(sandbox);
    // A failed open throws instead of skipping, so no benchmark runs against a database that is
    // not open.
    if (!database.Open(path))
        throw std::runtime_error("cannot open " + path);
}

// Ten years of daily notes and 5,000 reminders.
void FillYears(Database& database, DbNotes& notes, DbReminders& reminders)
{
    // All 8,650 writes share one transaction, so the fill costs a single durable commit instead of
    // one per row.
    Database::Transaction transaction(database);
    CalDate day(2000, 1, 1);
    // 3,650 days from 1 January 2000 end on 28 December 2009, so the month read later (June 2005)
    // is covered in full.
    for (int i = 0; i < 3650; ++i, day.NextDay()) {
        if (!notes.WriteDay(day,
                            "Note for day " + std::to_string(i) + ": it's a fine day for a walk."))
            throw std::runtime_error("cannot write a note");
    }
    for (int i = 0; i < 5000; ++i) {
        ReminderRecord record;
        // The recurrence cycles through 0 to 4, so each of the five values is used by 1,000
        // reminders.
        record.recur = static_cast<std::uint8_t>(i % 5);
        record.date = "12252007";
        record.time = "0930";
        record.text = "Reminder number " + std::to_string(i);
        if (!reminders.Save(record))
            throw std::runtime_error("cannot save a reminder");
    }
    if (!transaction.Commit())
        throw std::runtime_error("cannot commit the notes and reminders");
}

void BM_ReadMonthOfTenYears(benchmark::State& state)
{
    test::SandboxFolders sandbox;
    Database database;
    OpenNewDatabase(sandbox, database);
    DbNotes notes(database);
    DbReminders reminders(database);
    FillYears(database, notes, reminders);
    for (auto _ : state) {
        NoteMap cache;
        notes.ReadRange(CalDate(2005, 6, 1), CalDate(2005, 6, 30), cache);
        // June 2005 has 30 days and each has one note from FillYears, so any other count means the
        // read went wrong.
        if (cache.size() != 30)
            state.SkipWithError("wrong number of notes read");
        benchmark::DoNotOptimize(cache);
    }
}
BENCHMARK(BM_ReadMonthOfTenYears)->Unit(benchmark::kMicrosecond);

void BM_WriteDayDurable(benchmark::State& state)
{
    test::SandboxFolders sandbox;
    Database database;
    OpenNewDatabase(sandbox, database);
    DbNotes notes(database);
    DbReminders reminders(database);
    // The ten years are filled before timing, so each measured write lands in a full table.
    FillYears(database, notes, reminders);
    int i = 0;
    for (auto _ : state) {
        // The text changes on every round through ++i, so every write really alters the row.
        if (!notes.WriteDay(CalDate(2005, 6, 15), "Changed note " + std::to_string(++i)))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteDayDurable)->Unit(benchmark::kMillisecond);

void BM_TodoMoveIn1000(benchmark::State& state)
{
    test::SandboxFolders sandbox;
    Database database;
    OpenNewDatabase(sandbox, database);
    TodoStore store(database);
    // The store reads the empty table first; the later Add calls then build on a loaded list.
    if (!store.Reload())
        throw std::runtime_error("cannot read the todo list");
    {
        Database::Transaction transaction(database);
        for (int i = 0; i < 1000; ++i) {
            TodoItem item;
            item.completion = "0%";
            item.desc = "Todo item " + std::to_string(i);
            if (!store.Add(item))
                throw std::runtime_error("cannot add a todo item");
        }
        if (!transaction.Commit())
            throw std::runtime_error("cannot commit the todo items");
    }
    bool down = true;
    for (auto _ : state) {
        // The top item to the bottom and back: every item is renumbered each time.
        const int id = down ? store.Items().front().id : store.Items().back().id;
        if (!store.Move(id, down ? 1000 : 0))
            state.SkipWithError("move failed");
        down = !down;
    }
}
BENCHMARK(BM_TodoMoveIn1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace daybrook
