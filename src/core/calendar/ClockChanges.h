// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace daybrook {

// The days a time zone puts its clocks forward or back, read from the system's zone rules.
// A zone without changes, or one the rules do not know, has none.
class ClockChanges {
public:
    enum class Change { None, Forward, Back };

    // An Olson name ("Europe/Berlin"); "" for none.
    explicit ClockChanges(std::string zoneName);
    ClockChanges(const ClockChanges&) = delete;
    ClockChanges& operator=(const ClockChanges&) = delete;

    const std::string& ZoneName() const { return m_zone; }
    Change On(const CalDate& date) const;
    // "Clocks go forward" / "Clocks go back" in the user's language; "" for None.
    static std::string Text(Change change);

private:
    struct Day {
        int month;
        int day;
        Change change;
    };
    const std::vector<Day>& ChangesIn(int year) const;

    std::string m_zone;
    mutable std::mutex m_mutex;
    mutable std::map<int, std::vector<Day>> m_years;
};

} // namespace daybrook
