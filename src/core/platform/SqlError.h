// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <stdexcept>
#include <string>

namespace daybrook {

// A database error: the engine's result code and its message. The SQL layer throws it; the
// table classes catch it inside each operation, so it never crosses their boundary.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    // The extended SQLite result code (SQLITE_BUSY, SQLITE_NOTADB, ...).
    int Code() const { return m_code; }

private:
    int m_code;
};

} // namespace daybrook
