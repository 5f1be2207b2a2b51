// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>

namespace daybrook {

class SqlConnection;

// The full-text index over the notes, reminders and todo items: an FTS5 table that holds no
// copy of the texts, only their words, so that it stays small beside the tables it serves.
// Triggers on the three tables keep it up to date inside the statement that changes a row, so
// a change and its index entry commit or roll back together.
//
// A row of the index is one item; its rowid names the item: kind * kKindStep + key, where the
// key is the note's day as YYYYMMDD or the reminder's or todo item's _id.
class FindIndex {
public:
    static constexpr const char* kTable = "FindIndex";
    enum Kind : std::int64_t { kNote = 1, kReminder = 2, kTodo = 3 };
    static constexpr std::int64_t kKindStep = 10'000'000'000;

    // True when the Notes, Reminders and Todo tables all exist: the index needs all three.
    static bool HasSourceTables(SqlConnection& db);
    // How far the index is checked: its table and triggers only, or also its content against
    // its own structure (FTS5's integrity check, which reads the whole index: tens of
    // milliseconds for fifty years of notes).
    enum class Check { Structure, Content };
    // True when the table and its triggers are there and (Content) the index passes its own
    // check.
    static bool IsSound(SqlConnection& db, Check check = Check::Content);
    // Drops whatever is left of the index and makes it again from the three tables, inside
    // the caller's transaction. Throws SqlError when it cannot.
    static void Rebuild(SqlConnection& db);
    // At open: rebuilds the index (in a transaction of its own) when it is missing or damaged.
    // False when that was needed and failed; the reason is logged. The tables are untouched
    // either way, only searching is affected.
    static bool EnsureSound(SqlConnection& db, Check check = Check::Content);
    // Merges the index into one segment, dropping what deleted items left in it: a compaction
    // alone would keep those leftovers. True when there was an index and it was merged; a
    // failure is only logged.
    static bool Optimize(SqlConnection& db);
};

// The migration step that adds the index to a file made before it existed.
void AddFindIndex(SqlConnection& db);

} // namespace daybrook
