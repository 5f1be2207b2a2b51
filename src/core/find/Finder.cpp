// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "find/Finder.h"

#include "base/Translatable.h"
#include "calendar/DateUtils.h"
#include "calendar/SpecialEvent.h"
#include "calendar/SubscribedDays.h"
#include "db/Database.h"
#include "db/DbBase.h"
#include "db/FindIndex.h"
#include "platform/SqlConnection.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <tuple>

namespace daybrook {

namespace {

// The rows of one table for the items the index found (or for all, without an expression).
struct TableQuery {
    FindMatch::Kind kind;
    FindIndex::Kind indexKind;
    // Each SELECT must name these five result columns, because FindInDatabase reads them by name.
    const char* columns; // over the row "r": day, recur, id, body, extra
    const char* table;
    const char* join; // the row of the index entry "f"
};

const TableQuery kTables[] = {
    {FindMatch::Kind::Note, FindIndex::kNote,
     "r._date AS day, 0 AS recur, 0 AS id, r._text AS body", "Notes",
     "r._date = printf('%04d-%02d-%02d', f.rowid / 10000 % 10000, f.rowid / 100 % 100, "
     "f.rowid % 100)"},
    {FindMatch::Kind::Reminder, FindIndex::kReminder,
     "r._date AS day, r._recur AS recur, r._id AS id, r._text AS body", "Reminders",
     "r._id = f.rowid - 20000000000"},
    {FindMatch::Kind::TodoItem, FindIndex::kTodo,
     "'' AS day, 0 AS recur, r._id AS id, coalesce(r._desc, '') || char(10) || "
     "coalesce(r._notes, '') AS body",
     "Todo", "r._id = f.rowid - 30000000000"},
};

int Digits(const std::string& text, std::size_t at, std::size_t count)
{
    // atoi gives 0 for a field without digits, which DateOf then rejects.
    return std::atoi(text.substr(at, count).c_str());
}

// A note's day 'YYYY-MM-DD'; a reminder's "MMDDYYYY" when it names a day (once, monthly,
// yearly): daily ones hold zeros and weekly ones a mask of week days.
CalDate DateOf(FindMatch::Kind kind, const std::string& day, long long recur)
{
    // The reminder's day string is month, day, year, so "03152026" gives 2026-03-15. Recur values
    // 1 and 2 are never dated. The checks turn an all-zero field into an undated match.
    if (kind == FindMatch::Kind::Note && day.size() >= 10)
        return CalDate(Digits(day, 0, 4), Digits(day, 5, 2), Digits(day, 8, 2));
    if (kind == FindMatch::Kind::Reminder && day.size() == 8 && recur != 1 && recur != 2) {
        const CalDate date(Digits(day, 4, 4), Digits(day, 0, 2), Digits(day, 2, 2));
        if (date.Year() > 0 && date.Month() >= 1 && date.Month() <= 12 && date.Day() >= 1)
            return date;
    }
    return {};
}

// The day the event falls on in the year of today (this month for a monthly one).
CalDate EventDate(const SpecialEvent& event, const CalDate& today)
{
    // A zero year or month means "every", so today's is used. The first day of that month the
    // event falls on is taken: a monthly event on the 15th, seen in March, gives 15 March this
    // year. An event falling on no day of the month is undated.
    const int year = event.year > 0 ? event.year : today.Year();
    const int month = event.month > 0 ? event.month : today.Month();
    if (month < 1 || month > 12)
        return {};
    for (int day = 1; day <= DaysInMonth(month, year); ++day) {
        if (event.FallsOn(day, month, year))
            return CalDate(year, month, day);
    }
    return {};
}

bool NewerFirst(const FindMatch& a, const FindMatch& b)
{
    if (a.HasDate() != b.HasDate())
        return a.HasDate();
    const auto key = [](const FindMatch& m) {
        return std::make_tuple(m.date.Year(), m.date.Month(), m.date.Day());
    };
    if (key(a) != key(b))
        return key(a) > key(b);
    if (a.kind != b.kind)
        return a.kind < b.kind;
    return a.id < b.id;
}

} // namespace

const char* KindText(FindMatch::Kind kind)
{
    // The untranslated source text is returned; the GUI translates it, and FindLine writes it as
    // it is.
    switch (kind) {
    case FindMatch::Kind::Note:
        return QT_TRANSLATE_NOOP("Finder", "Note");
    case FindMatch::Kind::Reminder:
        return QT_TRANSLATE_NOOP("Finder", "Reminder");
    case FindMatch::Kind::TodoItem:
        return QT_TRANSLATE_NOOP("Finder", "Todo item");
    case FindMatch::Kind::SpecialEvent:
        return QT_TRANSLATE_NOOP("Finder", "Event");
    }
    // Reached only by a value outside the enumeration.
    return "";
}

Finder::Finder(Database& database) : m_database(database) {}

void Finder::SetSpecialEvents(const std::vector<SpecialEvent>& events, const CalDate& today,
                              const SubscribedDays* subscribed, const SubscribedDays* accountEvents)
{
    // Each call replaces all event entries. Tokens are computed once here so that every Find only
    // compares them.
    m_events.clear();
    const auto add = [this](int id, const CalDate& date, const std::string& text) {
        EventEntry entry;
        entry.match.kind = FindMatch::Kind::SpecialEvent;
        entry.match.id = id;
        entry.match.date = date;
        entry.match.text = text;
        entry.tokens = m_tokenizer.Tokens(entry.match.text);
        m_events.push_back(std::move(entry));
    };
    // Entries of the user's list keep their index as id, so the caller can find the event again.
    for (std::size_t index = 0; index < events.size(); ++index)
        add(static_cast<int>(index), EventDate(events[index], today), events[index].description);
    // A subscribed event is no entry of the user's list: its id is -1, its day says where.
    if (subscribed) {
        subscribed->ForEach(
            [&](const CalDate& day, const SubscribedEvent& event) { add(-1, day, event.text); });
    }
    if (!accountEvents)
        return;
    // A repeating or multi-day event is one entry, on the day nearest ahead of today.
    std::map<std::pair<std::int64_t, std::string>, std::pair<CalDate, const SubscribedEvent*>>
        nearest;
    // A day on or after today beats a past day. Among days ahead the earliest wins; among past
    // days the latest. With today on 10 March and occurrences on the 3rd, 17th and 24th, the 17th
    // is kept.
    const auto nearer = [&today](const CalDate& a, const CalDate& b) {
        const bool aAhead = !today.IsLaterThan(a);
        const bool bAhead = !today.IsLaterThan(b);
        if (aAhead != bAhead)
            return aAhead;
        return aAhead ? b.IsLaterThan(a) : a.IsLaterThan(b);
    };
    // The stored event pointers point into accountEvents and are read before this method returns;
    // add copies the text.
    accountEvents->ForEach([&](const CalDate& day, const SubscribedEvent& event) {
        const auto key = std::make_pair(event.calendarId, event.uid);
        const auto found = nearest.find(key);
        if (found == nearest.end() || nearer(day, found->second.first))
            nearest[key] = {day, &event};
    });
    // Entries are added in key order, by calendar id then uid; the key is copied onto the match so
    // the event can be found in its calendar.
    for (const auto& [key, entry] : nearest) {
        add(-1, entry.first, entry.second->text);
        m_events.back().match.calendarId = key.first;
        m_events.back().match.uid = key.second;
    }
}

std::vector<FindMatch> Finder::Find(std::string_view text, bool* ok) const
{
    // ok is reset first so a caller reusing the flag sees this call's result.
    if (ok)
        *ok = true;
    std::vector<FindMatch> found;
    const FindQuery query(m_tokenizer, text);
    // A query of exclusions only returns nothing without touching the database.
    if (!query.FindsAnything())
        return found;
    try {
        FindInDatabase(query, found);
    } catch (const std::exception& error) {
        // A database failure is logged and reported through ok, but the special events are still
        // searched, so a partial list is returned.
        Database::LogFailure("Finder::Find()", error);
        if (ok)
            *ok = false;
    }
    for (const EventEntry& event : m_events) {
        if (query.Matches(event.tokens))
            found.push_back(event.match);
    }
    // Database rows and event entries are sorted together, so the order does not depend on where a
    // match came from.
    std::sort(found.begin(), found.end(), NewerFirst);
    return found;
}

void Finder::FindInDatabase(const FindQuery& query, std::vector<FindMatch>& found) const
{
    if (!m_database.IsOpen())
        throw std::runtime_error("the database is not open");
    SqlConnection& db = m_database.Connection();
    const std::string expression = query.IndexExpression();
    // Rows are checked on their own text when the index answer may be too wide, or when no
    // expression narrows anything and every row is read.
    const bool check = !query.IndexIsExact() || expression.empty();
    for (const TableQuery& table : kTables) {
        std::string sql = std::string("SELECT ") + table.columns + " FROM ";
        if (expression.empty()) {
            sql += std::string(table.table) + " AS r";
        } else {
            sql += std::string("FindIndex AS f JOIN ") + table.table + " AS r ON " + table.join +
                   " WHERE FindIndex MATCH ? AND f.rowid BETWEEN ? AND ?";
        }
        SqlStatement rows = db.Prepare(sql);
        if (!expression.empty()) {
            // Index rowids of one kind lie in one block of kKindStep values, so the BETWEEN range
            // keeps each table's query to its own items.
            const long long first = table.indexKind * FindIndex::kKindStep;
            rows.Bind(1, expression).Bind(2, first).Bind(3, first + FindIndex::kKindStep - 1);
        }
        while (rows.Step()) {
            FindMatch match;
            match.kind = table.kind;
            // Apostrophes are restored before tokenizing, so the checked words and the returned
            // text are the ones the user wrote.
            match.text = DbBase::RestoreApostrophes(rows.GetText("body"));
            if (table.kind == FindMatch::Kind::TodoItem && match.text.ends_with('\n'))
                match.text.pop_back();
            // The text is checked before id and date are read, so a rejected row costs no more
            // work.
            if (check && !query.Matches(m_tokenizer.Tokens(match.text)))
                continue;
            match.id = static_cast<int>(rows.GetInt("id"));
            match.date = DateOf(table.kind, rows.GetText("day"), rows.GetInt("recur"));
            found.push_back(std::move(match));
        }
    }
}

std::vector<std::pair<int, int>> Finder::Highlights(std::string_view query,
                                                    std::string_view text) const
{
    // The query is parsed again on each call. The ranges are byte offsets into text, matching the
    // tokens' begin and end.
    return FindQuery(m_tokenizer, query).Highlights(m_tokenizer.Tokens(text), text);
}

} // namespace daybrook
