// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/AppLog.h"

#include "platform/Clock.h"

#include <cstdio>

namespace daybrook {

namespace {
// Guards the chain of logs: Log() holds it while it writes, so a log is never destroyed under
// a writer on another thread (the weather worker logs).
std::mutex& ChainMutex()
{
    static std::mutex mutex;
    return mutex;
}

AppLog* g_current = nullptr;
} // namespace

AppLog::AppLog()
{
    std::lock_guard lock(ChainMutex());
    m_previous = g_current;
    g_current = this;
}

AppLog::~AppLog()
{
    std::lock_guard lock(ChainMutex());
    if (g_current == this) {
        g_current = m_previous;
        return;
    }
    // Destroyed out of order: the log that shadows this one now shadows the one below.
    for (AppLog* log = g_current; log != nullptr; log = log->m_previous) {
        if (log->m_previous == this) {
            log->m_previous = m_previous;
            break;
        }
    }
}

void AppLog::Add(const std::string& place, const std::string& text)
{
    Entry entry{Clock::UnixNow(), place, text};
    std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > kMaxEntries)
        m_entries.pop_front();
}

std::vector<AppLog::Entry> AppLog::Entries() const
{
    std::lock_guard lock(m_mutex);
    return {m_entries.begin(), m_entries.end()};
}

void AppLog::Clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

std::string AppLog::FormatEntry(const Entry& entry)
{
    std::tm tm{};
    localtime_r(&entry.time, &tm);
    char stamp[32];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "[%H:%M:%S]  ", &tm);
    return std::string(stamp, length) + entry.place + "\t" + entry.text;
}

void Log(const std::string& place, const std::string& text)
{
    std::lock_guard lock(ChainMutex());
    if (g_current) {
        g_current->Add(place, text);
        return;
    }
    std::fprintf(stderr, "%s\t%s\n", place.c_str(), text.c_str());
}

AppLog* CurrentLog()
{
    std::lock_guard lock(ChainMutex());
    return g_current;
}

} // namespace daybrook
