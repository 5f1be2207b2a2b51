// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "notes/NoteCache.h"

#include "calendar/DateUtils.h"
#include "db/Database.h"

namespace daybrook {

namespace {

// The month index counts months from year 0 (year * 12 + month - 1), so the division gives the
// year and the remainder the month; index 24301 gives year 2025, remainder 1, month 2, hence
// February 1, 2025.
CalDate FirstOfMonth(int index)
{
    return CalDate(index / 12, index % 12 + 1, 1);
}

CalDate LastOfMonth(int index)
{
    const int year = index / 12;
    const int month = index % 12 + 1;
    return CalDate(year, month, DaysInMonth(month, year));
}

} // namespace

NoteCache::NoteCache(Database& database) : m_database(database), m_db(database) {}

void NoteCache::LoadMonths(int year, int month)
{
    m_year = year;
    m_month = month;
    m_notes.clear();
    m_extra.clear();
    m_extraIndex = -1;
    const int shown = MonthIndex(year, month);
    // Index arithmetic crosses year ends by itself: January 2025 is index 24300, so shown - 1 is
    // 24299, which is December 2024, and the read covers December 1 through February 28.
    m_db.ReadRange(FirstOfMonth(shown - 1), LastOfMonth(shown + 1), m_notes);
}

void NoteCache::ReadShownMonths()
{
    // A month of 0 means LoadMonths was never called, so there are no shown months to read again.
    if (m_month != 0)
        LoadMonths(m_year, m_month);
}

void NoteCache::Reload()
{
    // The further month is read again when next asked for: it changed behind the cache too.
    m_extraIndex = -1;
    m_extra.clear();
    ReadShownMonths();
    // The default CalDate, together with manyDays, tells listeners that any day may have changed.
    m_changes.Announce(NoteChange{CalDate(), true});
}

bool NoteCache::InShownMonths(const CalDate& day) const
{
    if (m_month == 0)
        return false;
    // An offset of -1, 0 or 1 means the day falls in the month before, the shown month or the
    // month after.
    const int offset = MonthIndex(day.Year(), day.Month()) - MonthIndex(m_year, m_month);
    return offset >= -1 && offset <= 1;
}

bool NoteCache::InExtraMonth(const CalDate& day) const
{
    return m_extraIndex >= 0 && MonthIndex(day.Year(), day.Month()) == m_extraIndex;
}

NoteMap* NoteCache::MapFor(const CalDate& day)
{
    if (InShownMonths(day))
        return &m_notes;
    // Only one further month is kept: asking for a day in another one drops the previous month and
    // reads the new one from the table.
    if (!InExtraMonth(day)) {
        m_extra.clear();
        m_extraIndex = MonthIndex(day.Year(), day.Month());
        m_db.ReadRange(FirstOfMonth(m_extraIndex), LastOfMonth(m_extraIndex), m_extra);
    }
    return &m_extra;
}

std::string NoteCache::Note(const CalDate& day)
{
    // Days without a valid year or month return the empty text without reading the cache or the
    // table.
    if (day.Year() <= 0 || day.Month() < 1 || day.Month() > 12)
        return {};
    const NoteMap& map = *MapFor(day);
    const auto found = map.find(DbNotes::DayKey(day.Year(), day.Month(), day.Day()));
    return found == map.end() ? std::string() : found->second;
}

int NoteCache::SetNote(const CalDate& day, const std::string& text)
{
    if (day.Year() <= 0 || day.Month() < 1 || day.Month() > 12)
        return 0;
    NoteMap& map = *MapFor(day);
    const std::string key = DbNotes::DayKey(day.Year(), day.Month(), day.Day());
    // Erasing the key, rather than storing an empty text, keeps HasNote false for that day.
    if (text.empty())
        map.erase(key);
    else
        map[key] = text;
    // The map was updated first, so the typed text stays in the cache even when WriteDay returns
    // 0.
    const int result = m_db.WriteDay(day, text);
    // Announced even when the table refused it: the cache, which the views read, changed.
    m_changes.Announce(NoteChange{day, false});
    return result;
}

bool NoteCache::SetMany(const std::vector<std::pair<CalDate, std::string>>& notes)
{
    if (notes.empty())
        return true;
    bool stored = false;
    {
        Database::Transaction transaction(m_database);
        stored = transaction.Ok();
        // The loop stops at the first write the table refuses, and the commit is then skipped.
        for (std::size_t i = 0; stored && i < notes.size(); ++i)
            stored = m_db.WriteDay(notes[i].first, notes[i].second) != 0;
        stored = stored && transaction.Commit();
    }
    // The writes went straight to the table, so both maps are dropped and read again after the
    // transaction's scope has ended.
    m_extra.clear();
    m_extraIndex = -1;
    ReadShownMonths();
    m_changes.Announce(NoteChange{CalDate(), true});
    return stored;
}

int NoteCache::DeleteRange(const CalDate& first, const CalDate& last)
{
    // The result is whatever DbNotes::DeleteRange returns, passed through unchanged.
    const int result = m_db.DeleteRange(first, last);
    m_extra.clear();
    m_extraIndex = -1;
    ReadShownMonths();
    m_changes.Announce(NoteChange{CalDate(), true});
    return result;
}

} // namespace daybrook
