// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace daybrook {

// In-memory diagnostics nobody must see unless they open the Log dialog.
//
// The program makes one AppLog at start and keeps it to the end. While an AppLog lives it is
// the process's log: Log() writes to it from any thread. Making another one (a test that reads
// what a piece of code logged) shadows the first until it is destroyed.
class AppLog {
public:
    struct Entry {
        std::time_t time = 0;
        std::string place; // "Class::Method()"
        std::string text;
    };

    AppLog();
    ~AppLog();
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;

    void Add(const std::string& place, const std::string& text);
    std::vector<Entry> Entries() const;
    void Clear();

    // "[%H:%M:%S]  " in local time, the place, a tab and the text.
    static std::string FormatEntry(const Entry& entry);

    // The oldest entries are dropped beyond this many, so a long-running session stays small.
    static constexpr std::size_t kMaxEntries = 2000;

private:
    mutable std::mutex m_mutex;
    std::deque<Entry> m_entries;
    AppLog* m_previous = nullptr; // the log this one shadows
};

// Adds an entry to the live AppLog; without one the entry goes to stderr.
void Log(const std::string& place, const std::string& text);

// The live AppLog, nullptr when there is none. For tests and the Log dialog's default only: the
// program hands its log to whoever shows it.
AppLog* CurrentLog();

} // namespace daybrook
