// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace daybrook {

// A day read from a date column.
struct SqlDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// One prepared statement. Parameters are numbered from 1 in the order of their "?" markers;
// the columns of the current row are read by name. Database errors throw SqlError.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, sqlite3_stmt* statement);
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&&) = delete;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& Bind(int index, long long value);
    SqlStatement& Bind(int index, int value) { return Bind(index, static_cast<long long>(value)); }
    SqlStatement& Bind(int index, std::string_view text);
    SqlStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    SqlStatement& BindNull(int index);

    // Moves to the next row: true when there is one, false at the end.
    bool Step();
    // Runs a statement that returns no rows; the number of rows it changed.
    int Execute();
    // Makes the statement ready to run again; the bound values stay.
    void Reset();

    bool HasColumn(std::string_view name) const;
    bool IsNull(std::string_view column) const;
    // A null reads as 0 / the empty text / an all-zero date.
    long long GetInt(std::string_view column) const;
    std::string GetText(std::string_view column) const;
    // Reads "YYYY-MM-DD" (a time part behind it is ignored).
    SqlDate GetDate(std::string_view column) const;
    // The same by the column's position in the statement's result (from 0), for the loops
    // that read every row of a large table with the columns they named.
    long long GetIntAt(int index) const;
    std::string GetTextAt(int index) const;

private:
    int FindColumn(std::string_view name) const;
    int ColumnIndex(std::string_view name) const;
    void Check(int result) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement;
    // The columns found so far by the name asked for, valid while the statement was not
    // prepared again (the engine's count of that is m_reprepared).
    mutable std::vector<std::pair<std::string, int>> m_columns;
    mutable int m_reprepared = 0;
};

} // namespace daybrook
