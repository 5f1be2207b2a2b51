// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/Database.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

class SqlConnection;

// Base of the table classes. A table object holds no data: it is a handle on the connection of
// the Database it was made with, and every operation fails (0, nothing read) while that is
// closed. Making or destroying one neither opens nor closes anything.
class DbBase {
public:
    explicit DbBase(Database& database) : m_database(database) {}
    virtual ~DbBase() = default;
    DbBase(const DbBase&) = delete;
    DbBase& operator=(const DbBase&) = delete;

    bool IsOpen() const;

    // Stored free texts carry every apostrophe as the three characters "~`~".
    static std::string EscapeApostrophes(std::string_view text);
    static std::string RestoreApostrophes(std::string_view stored);

protected:
    Database& Db() const { return m_database; }
    // The open connection; only valid after IsOpen() returned true.
    SqlConnection& Connection() const;

    // Database::LogFailure: the engine's message under place, any other error under place + " 2".
    static void LogFailure(const std::string& place, const std::exception& error);

    // Runs a CREATE TABLE statement: 1 / 0, a failure logged under place.
    [[nodiscard]] int CreateTableWith(std::string_view sql, const std::string& place);
    // Deletes the rows of table whose _id is listed, in one transaction, the filter naming the
    // ids in ascending order ("Todo.[_id]=3 OR Todo.[_id]=7"). 1, or throws SqlError.
    int DeleteIdList(const char* table, std::vector<int> ids);

private:
    Database& m_database;
};

} // namespace daybrook
