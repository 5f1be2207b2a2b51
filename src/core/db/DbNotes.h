// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "db/DbBase.h"

#include <map>
#include <string>

namespace daybrook {

// Day key "YYYYMMDD" -> note text, in day order.
using NoteMap = std::map<std::string, std::string>;

// The Notes table: at most one free text per day, keyed by the day. An empty note is never
// stored: writing an empty text deletes the day's row.
class DbNotes : public DbBase {
public:
    explicit DbNotes(Database& database) : DbBase(database) {}

    // 1 / 0; a failure is logged as "DbNotes::CreateTable()".
    [[nodiscard]] int CreateTable();

    // The day's note, or the empty text. A note found is added to cache unless the cache holds
    // that day already.
    std::string ReadDay(const CalDate& day, NoteMap& cache);
    // Adds every note from first to last (both included) to cache, keeping entries it holds.
    // A failed read leaves what was gathered so far.
    void ReadRange(const CalDate& first, const CalDate& last, NoteMap& cache);
    // Stores the note (an empty text deletes it). 1 when the file holds the text now, 0 when
    // the connection is closed or the write failed.
    [[nodiscard]] int WriteDay(const CalDate& day, const std::string& text);
    // An empty date (all parts 0 or less) leaves that side open: both empty deletes every note,
    // only a last date deletes the days before it (not the day itself), only a first date
    // deletes that day and all later ones, both delete the range with both ends. 1 / 0.
    [[nodiscard]] int DeleteRange(const CalDate& first, const CalDate& last);

    static std::string DayKey(int year, int month, int day);
};

} // namespace daybrook
