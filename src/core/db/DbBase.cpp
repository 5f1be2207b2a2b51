// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbBase.h"

#include "db/Database.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"
#include "platform/Text.h"

#include <algorithm>

namespace daybrook {

namespace {

// SQLite parses a chain of ORs as one nested expression of limited depth (1000), so a long
// id list is deleted in slices, all inside the one transaction.
constexpr std::size_t kIdsPerStatement = 200;

// Builds the WHERE body for the ids in [begin, end). Each id is qualified by table, and the ids
// are joined by OR: ids 4 and 9 on "Notes" give "Notes.[_id]=4 OR Notes.[_id]=9". An empty range
// gives an empty string, which DeleteIdList never passes on, because its loop does not run for no
// ids.
std::string IdFilter(const char* table, std::vector<int>::const_iterator begin,
                     std::vector<int>::const_iterator end)
{
    std::string filter;
    for (auto it = begin; it != end; ++it) {
        if (!filter.empty())
            filter += " OR ";
        filter += Format("%s.[_id]=%d", table, *it);
    }
    return filter;
}

} // namespace

bool DbBase::IsOpen() const
{
    return m_database.IsOpen();
}

std::string DbBase::EscapeApostrophes(std::string_view text)
{
    std::string stored;
    // The result is never shorter than the input, since each apostrophe grows by two characters.
    stored.reserve(text.size());
    for (const char c : text) {
        if (c == '\'')
            stored += "~`~";
        else
            stored += c;
    }
    return stored;
}

std::string DbBase::RestoreApostrophes(std::string_view stored)
{
    static constexpr std::string_view kStored = "~`~";
    std::string text;
    text.reserve(stored.size());
    // Whole runs between the marks at a time: most texts hold none.
    std::size_t from = 0;
    // Each search starts after the previous mark. For "it~`~s" the mark is at 2, so "it" and an
    // apostrophe are written and from becomes 5. No further mark is found, and the tail "s"
    // completes "it's".
    for (std::size_t mark = stored.find(kStored); mark != std::string_view::npos;
         mark = stored.find(kStored, from)) {
        text.append(stored, from, mark - from);
        text += '\'';
        from = mark + kStored.size();
    }
    text.append(stored, from, std::string_view::npos);
    return text;
}

int DbBase::CreateTableWith(std::string_view sql, const std::string& place)
{
    // A closed database is reported as 0 without logging anything.
    if (!IsOpen())
        return 0;
    try {
        Connection().Execute(sql);
        return 1;
    } catch (const std::exception& error) {
        // Every exception is logged and turned into 0, so callers only see the flag.
        LogFailure(place, error);
    }
    return 0;
}

void DbBase::LogFailure(const std::string& place, const std::exception& error)
{
    Database::LogFailure(place, error);
}

int DbBase::DeleteIdList(const char* table, std::vector<int> ids)
{
    SqlConnection& db = Connection();
    // Sorting gives the filter its ascending order, and the unique step keeps each id once: {7, 3,
    // 7} becomes {3, 7}.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    SqlTransaction transaction(db);
    // With 450 ids the slices are 0–199, 200–399 and 400–449. The std::min keeps the last slice's
    // end inside the vector.
    for (std::size_t start = 0; start < ids.size(); start += kIdsPerStatement) {
        const auto begin = ids.begin() + static_cast<std::ptrdiff_t>(start);
        const auto end = ids.begin() + static_cast<std::ptrdiff_t>(
                                           std::min(ids.size(), start + kIdsPerStatement));
        db.Execute(Format("DELETE FROM %s WHERE ", table) + IdFilter(table, begin, end));
    }
    transaction.Commit();
    // Failures leave by exception, so reaching this line always means 1.
    return 1;
}

SqlConnection& DbBase::Connection() const
{
    return m_database.Connection();
}

} // namespace daybrook
