// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/Clock.h"

#include <chrono>
#include <map>
#include <mutex>

namespace daybrook {

namespace {
// g_mutex guards the fixed-clock state, and g_watchMutex guards the watcher map and its ids.
std::mutex g_mutex;
bool g_fixed = false;
FileTime g_fixedTime = 0;
std::mutex g_watchMutex;
std::map<int, std::function<void()>> g_watchers;
int g_lastWatchId = 0;

void TellWatchers()
{
    // The map is copied under the lock and called without it, so a callback may call Watch or
    // Unwatch without deadlocking; one unwatched mid-round still runs this time.
    std::map<int, std::function<void()>> watchers;
    {
        std::lock_guard lock(g_watchMutex);
        watchers = g_watchers;
    }
    for (const auto& [id, onMove] : watchers)
        onMove();
}

SystemTime FromTm(const std::tm& tm, int milliseconds)
{
    SystemTime time;
    time.year = tm.tm_year + 1900;
    time.month = tm.tm_mon + 1;
    time.dayOfWeek = tm.tm_wday;
    time.day = tm.tm_mday;
    time.hour = tm.tm_hour;
    time.minute = tm.tm_min;
    time.second = tm.tm_sec;
    time.milliseconds = milliseconds;
    return time;
}
} // namespace

SystemTime Clock::Now()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_fixed)
            return FromFileTime(g_fixedTime);
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    std::tm tm{};
    localtime_r(&seconds, &tm);
    // Taking the milliseconds since the epoch modulo 1000 gives the part of the current second.
    return FromTm(tm, static_cast<int>(ms.count() % 1000));
}

std::time_t Clock::UnixNow()
{
    std::unique_lock lock(g_mutex);
    if (!g_fixed)
        return std::time(nullptr);
    const SystemTime local = FromFileTime(g_fixedTime);
    // The lock is released once the fixed time is read; tm_isdst -1 lets mktime decide daylight
    // saving for that local time.
    lock.unlock();
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

void Clock::SetFixed(const SystemTime& local)
{
    {
        std::lock_guard lock(g_mutex);
        g_fixed = true;
        g_fixedTime = ToFileTime(local);
    }
    // Watchers are told only after g_mutex is released, so they can call Now or IsFixed.
    TellWatchers();
}

void Clock::Advance(long long seconds)
{
    {
        std::lock_guard lock(g_mutex);
        // This adds to the stored time even when the clock is not fixed; Now and UnixNow read it
        // only while g_fixed is set.
        g_fixedTime += seconds * kFileTimeUnitsPerSecond;
    }
    TellWatchers();
}

void Clock::UseSystem()
{
    {
        std::lock_guard lock(g_mutex);
        g_fixed = false;
    }
    TellWatchers();
}

bool Clock::IsFixed()
{
    std::lock_guard lock(g_mutex);
    return g_fixed;
}

int Clock::Watch(std::function<void()> onMove)
{
    std::lock_guard lock(g_watchMutex);
    // Ids start at 1 and only grow, so an id is never handed out twice.
    g_watchers.emplace(++g_lastWatchId, std::move(onMove));
    return g_lastWatchId;
}

void Clock::Unwatch(int id)
{
    std::lock_guard lock(g_watchMutex);
    g_watchers.erase(id);
}

} // namespace daybrook
