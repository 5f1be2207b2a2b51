// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "calendar/CalDate.h"
#include "db/DbNotes.h"

#include <string>
#include <utility>
#include <vector>

namespace daybrook {

class Database;

// What changed among the notes: one day, or (manyDays) any number of them.
struct NoteChange {
    CalDate day;
    bool manyDays = false; // a range was deleted: every shown day may have changed
};

// The note texts the month view shows: the month before the shown month, the shown month and
// the month after, plus one further month read when a day outside those three is asked for.
// Writes go through to the Notes table and are announced, and so is a reload; reading the months
// of another month shown is not.
class NoteCache {
public:
    explicit NoteCache(Database& database);
    NoteCache(const NoteCache&) = delete;
    NoteCache& operator=(const NoteCache&) = delete;

    // Reads the three months around the given one afresh (the calendar shows another month).
    void LoadMonths(int year, int month);
    // Reads the same months again after notes changed behind the cache (an import), and
    // announces manyDays.
    void Reload();

    // The day's note, or the empty text.
    std::string Note(const CalDate& day);
    bool HasNote(const CalDate& day) { return !Note(day).empty(); }
    // Stores the day's note; an empty text deletes it. The cache shows the text even when the
    // table refused it (the result is then 0), so nothing typed disappears from the screen.
    [[nodiscard]] int SetNote(const CalDate& day, const std::string& text);
    // Stores many days' notes (an empty text deletes the day's note) in one transaction, the
    // caller's when one is open, then reads the months shown again and announces manyDays once.
    // False when the table refused one (the cache then shows the table as it is).
    [[nodiscard]] bool SetMany(const std::vector<std::pair<CalDate, std::string>>& notes);
    // Deletes notes by DbNotes::DeleteRange and reads the months again.
    [[nodiscard]] int DeleteRange(const CalDate& first, const CalDate& last);

    // SetNote announces its day, SetMany, DeleteRange and Reload announce manyDays.
    Announcer<NoteChange>& Changes() { return m_changes; }

    int ShownYear() const { return m_year; }
    int ShownMonth() const { return m_month; }

private:
    // Index of the month counted from year 0: months compare as plain numbers.
    static int MonthIndex(int year, int month) { return year * 12 + month - 1; }
    bool InShownMonths(const CalDate& day) const;
    bool InExtraMonth(const CalDate& day) const;
    NoteMap* MapFor(const CalDate& day);
    void ReadShownMonths();

    Database& m_database;
    DbNotes m_db;
    int m_year = 0;
    int m_month = 0;
    NoteMap m_notes;
    int m_extraIndex = -1; // the further month, -1: none read
    NoteMap m_extra;
    Announcer<NoteChange> m_changes;
};

} // namespace daybrook
