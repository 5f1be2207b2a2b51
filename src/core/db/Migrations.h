// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace daybrook {

class SqlConnection;

// One step that brings a database file from the schema before it to version. The file's
// schema version is SQLite's user_version: 0 for every file made before the versions began.
struct Migration {
    int version = 0;
    // What the step does, in words the user may be shown when it fails.
    std::string what;
    // Changes the schema or the rows on the connection, inside the transaction Database::Open
    // began; throws (SqlError or another exception) when it cannot.
    std::function<void(SqlConnection&)> apply;
};

// Every step of the program's history, oldest first, versions rising from 1. The last one's
// version is the schema this release writes.
const std::vector<Migration>& SchemaMigrations();

// The latest version of the list (0 for an empty one).
int LatestVersion(const std::vector<Migration>& migrations);

// user_version of the file open on connection.
int SchemaVersion(SqlConnection& connection);
void SetSchemaVersion(SqlConnection& connection, int version);

} // namespace daybrook
