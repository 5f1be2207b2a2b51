// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace daybrook {

// One event of a subscribed calendar or of a calendar of the account, as a day shows it.
struct SubscribedEvent {
    std::string text;
    std::uint32_t rgb = 0; // the calendar's colour, 0xRRGGBB
    std::string calendar;  // the calendar's name
    // Where an event of the account's calendars is stored (calendarId 0 for a subscription's).
    std::int64_t calendarId = 0;
    std::string uid{};
    std::string recurrenceId{};
    bool readOnly = true;
};

// The events of calendars by day: read-only here, never part of the events file.
class SubscribedDays {
public:
    void Add(const CalDate& day, SubscribedEvent event);
    // The day's events in the order added; empty when there are none.
    const std::vector<SubscribedEvent>& On(const CalDate& day) const;
    std::size_t DayCount() const { return m_days.size(); }
    // Calls visit(day, event) for every event, days in no particular order.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        for (const auto& [key, events] : m_days) {
            const CalDate day(key / 10000, key / 100 % 100, key % 100);
            for (const SubscribedEvent& event : events)
                visit(day, event);
        }
    }

private:
    static int Key(const CalDate& day)
    {
        return day.Year() * 10000 + day.Month() * 100 + day.Day();
    }

    std::unordered_map<int, std::vector<SubscribedEvent>> m_days;
};

} // namespace daybrook
