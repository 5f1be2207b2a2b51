// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/SystemTime.h"

#include <ctime>
#include <functional>

namespace daybrook {

// The only reader of the system clock. Tests fix it at a local date-time and walk it forward;
// everything that asks for "today" or "now" goes through here.
class Clock {
public:
    // The local wall-clock time now.
    static SystemTime Now();
    // Seconds since 1970 (UTC) now; under a fixed clock, the fixed local time read as local.
    static std::time_t UnixNow();

    // Fixes the clock at a local time; it stays there until advanced or released.
    static void SetFixed(const SystemTime& local);
    static void Advance(long long seconds);
    static void UseSystem();
    static bool IsFixed();

    // Calls onMove after each SetFixed, Advance and UseSystem, on the thread that moved the
    // clock, so that timers armed for a wall-clock moment can be armed again. Returns the id
    // that Unwatch takes.
    static int Watch(std::function<void()> onMove);
    static void Unwatch(int id);
};

} // namespace daybrook
