// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbNotes.h"

#include "platform/SqlConnection.h"
#include "platform/SqlError.h"
#include "platform/Text.h"

namespace daybrook {

namespace {

// Dates are written month-day-year between # signs; the SQL layer turns them into ISO texts.
std::string DateLiteral(const CalDate& day)
{
    // No zero padding and month first: 2026-03-05 becomes "#3-5-2026#".
    return Format("#%d-%d-%d#", day.Month(), day.Day(), day.Year());
}

bool IsEmptyDate(const CalDate& day)
{
    // Every part must be 0 or less; a date with only some parts at 0 or below counts as a real
    // date.
    return day.Year() <= 0 && day.Month() <= 0 && day.Day() <= 0;
}

std::string SelectDay(const CalDate& day)
{
    // The date is written into the SQL text, not bound as a parameter.
    return "SELECT * FROM Notes WHERE Notes.[_date] = " + DateLiteral(day);
}

// Reads the current row into cache (an entry already there wins) and returns its text.
std::string TakeRow(const SqlStatement& row, NoteMap& cache)
{
    const SqlDate date = row.GetDate("_date");
    std::string text = DbBase::RestoreApostrophes(row.GetText("_text"));
    // emplace keeps an existing entry for the day, yet the function still returns the row's text
    // and not the cached one.
    cache.emplace(DbNotes::DayKey(date.year, date.month, date.day), text);
    return text;
}

} // namespace

// Zero-padded so that NoteMap's string order is day order: (2026, 3, 5) gives "20260305".
std::string DbNotes::DayKey(int year, int month, int day)
{
    return Format("%04d%02d%02d", year, month, day);
}

int DbNotes::CreateTable()
{
    return CreateTableWith(
        "CREATE TABLE Notes (_date DATE CONSTRAINT MyFieldConstraint PRIMARY KEY, _text MEMO)",
        "DbNotes::CreateTable()");
}

std::string DbNotes::ReadDay(const CalDate& day, NoteMap& cache)
{
    if (!IsOpen())
        return {};
    try {
        SqlStatement rows = Connection().Prepare(SelectDay(day));
        // Only the first row is read; the primary key on _date allows one per day.
        if (rows.Step())
            return TakeRow(rows, cache);
    } catch (const std::exception& error) {
        LogFailure("DbNotes::ReadDay()", error);
        // A failed read finds no note.
    }
    return {};
}

void DbNotes::ReadRange(const CalDate& first, const CalDate& last, NoteMap& cache)
{
    if (!IsOpen())
        return;
    try {
        SqlStatement rows =
            Connection().Prepare("SELECT * FROM Notes WHERE Notes.[_date] Between " +
                                 DateLiteral(first) + " And " + DateLiteral(last));
        while (rows.Step())
            TakeRow(rows, cache);
    } catch (const std::exception& error) {
        LogFailure("DbNotes::ReadRange()", error);
        // Keep what was read before the error.
    }
}

int DbNotes::WriteDay(const CalDate& day, const std::string& text)
{
    if (!IsOpen())
        return 0;
    try {
        // Escaped the same way the readers undo with RestoreApostrophes.
        const std::string stored = EscapeApostrophes(text);
        SqlConnection& db = Connection();
        bool exists = false;
        {
            SqlStatement rows = db.Prepare(SelectDay(day));
            exists = rows.Step();
        }
        // With no row and no text there is nothing to delete, so the call succeeds without
        // writing.
        if (!exists && stored.empty())
            return 1;
        const std::string date = DateLiteral(day);
        // Three cases: a new day inserts, an existing day with empty text deletes, and otherwise
        // the text is updated.
        if (!exists) {
            db.Prepare("INSERT INTO Notes (_date, _text) VALUES (" + date + ", ?)")
                .Bind(1, stored)
                .Execute();
        } else if (stored.empty()) {
            db.Execute("DELETE FROM Notes WHERE Notes.[_date] = " + date);
        } else {
            db.Prepare("UPDATE Notes SET _text = ? WHERE Notes.[_date] = " + date)
                .Bind(1, stored)
                .Execute();
        }
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbNotes::WriteDay()", error);
        return 0;
    }
}

int DbNotes::DeleteRange(const CalDate& first, const CalDate& last)
{
    if (!IsOpen())
        return 0;
    std::string sql;
    // Both-empty is tested first, so the one-sided branches below see exactly one empty date.
    if (IsEmptyDate(first) && IsEmptyDate(last))
        sql = "DELETE * FROM Notes";
    else if (IsEmptyDate(first))
        sql = "DELETE FROM Notes WHERE Notes.[_date] < " + DateLiteral(last);
    else if (IsEmptyDate(last))
        sql = "DELETE FROM Notes WHERE Notes.[_date] >= " + DateLiteral(first);
    else
        sql = "DELETE FROM Notes WHERE NOTES.[_date] >= " + DateLiteral(first) +
              " AND NOTES.[_date] <= " + DateLiteral(last);
    try {
        Connection().Execute(sql);
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbNotes::DeleteRange()", error);
        return 0;
    }
}

} // namespace daybrook
