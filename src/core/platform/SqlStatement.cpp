// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/SqlStatement.h"

#include "platform/SqlError.h"
#include "platform/Text.h"

#include <cstdio>
#include <sqlite3.h>

namespace daybrook {

SqlStatement::SqlStatement(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_statement(statement)
{
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_statement);
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_db(other.m_db), m_statement(other.m_statement), m_columns(std::move(other.m_columns)),
      m_reprepared(other.m_reprepared)
{
    other.m_statement = nullptr;
}

void SqlStatement::Check(int result) const
{
    if (result != SQLITE_OK)
        throw SqlError(result, sqlite3_errmsg(m_db));
}

SqlStatement& SqlStatement::Bind(int index, long long value)
{
    Check(sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text)
{
    Check(sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

SqlStatement& SqlStatement::BindNull(int index)
{
    Check(sqlite3_bind_null(m_statement, index));
    return *this;
}

bool SqlStatement::Step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // The statement's own code is more precise than the connection's after a failed step.
    const std::string message = sqlite3_errmsg(m_db);
    sqlite3_reset(m_statement);
    throw SqlError(result, message);
}

int SqlStatement::Execute()
{
    while (Step()) {
    }
    return sqlite3_changes(m_db);
}

void SqlStatement::Reset()
{
    sqlite3_reset(m_statement);
}

// The engine prepares a statement again after the schema changed, and its columns may then be
// others than at first: the columns found so far are forgotten when the statement was prepared
// again since. Reading a row's columns by name then costs a comparison of the names asked for
// instead of a scan over the statement's column names.
int SqlStatement::FindColumn(std::string_view name) const
{
    const int reprepared = sqlite3_stmt_status(m_statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (reprepared != m_reprepared) {
        m_columns.clear();
        m_reprepared = reprepared;
    }
    for (const auto& [known, index] : m_columns) {
        if (known == name)
            return index;
    }
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(m_statement, i);
        if (column && EqualsIgnoreCase(column, name)) {
            m_columns.emplace_back(name, i);
            return i;
        }
    }
    return -1;
}

bool SqlStatement::HasColumn(std::string_view name) const
{
    return FindColumn(name) >= 0;
}

int SqlStatement::ColumnIndex(std::string_view name) const
{
    const int index = FindColumn(name);
    if (index < 0)
        throw SqlError(SQLITE_ERROR, "no such column: " + std::string(name));
    return index;
}

bool SqlStatement::IsNull(std::string_view column) const
{
    return sqlite3_column_type(m_statement, ColumnIndex(column)) == SQLITE_NULL;
}

long long SqlStatement::GetInt(std::string_view column) const
{
    return GetIntAt(ColumnIndex(column));
}

std::string SqlStatement::GetText(std::string_view column) const
{
    return GetTextAt(ColumnIndex(column));
}

long long SqlStatement::GetIntAt(int index) const
{
    return sqlite3_column_int64(m_statement, index);
}

std::string SqlStatement::GetTextAt(int index) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    if (!text)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)));
}

SqlDate SqlStatement::GetDate(std::string_view column) const
{
    SqlDate date;
    const std::string text = GetText(column);
    if (std::sscanf(text.c_str(), "%d-%d-%d", &date.year, &date.month, &date.day) != 3)
        return {};
    return date;
}

} // namespace daybrook
