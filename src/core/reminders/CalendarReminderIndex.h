// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "reminders/ReminderEntry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace daybrook {

// The reminders shown on the calendar (enabled, flags bit 0), filed by the days they fall on:
// daily ones, weekly ones by weekday, monthly ones by day, yearly ones by month and day and
// one-time ones by date; the few with a skipped or moved occurrence are asked themselves. A day's
// reminders are then a merge of at most five short lists instead of a walk over every reminder, and
// a day cell can ask for only as many as it can show. The index holds pointers into the map it was
// built from: rebuild it after the map changed.
class CalendarReminderIndex {
public:
    void Build(const std::map<int, ReminderEntry>& entries);
    void Clear();

    // Any shown reminder that falls on day.
    bool HasAny(const CalDate& day) const;
    // The first limit shown reminders that fall on day, by time of day then id.
    std::vector<const ReminderEntry*> On(const CalDate& day, std::size_t limit) const;

private:
    // Positions in m_shown, ascending: m_shown is ordered by time of day then id, so a list in
    // ascending positions is in display order too.
    using Positions = std::vector<std::uint32_t>;

    static std::int32_t DateKey(int year, int month, int day);
    // The reminders with exceptions that fall on day.
    Positions ExceptedOn(const CalDate& day) const;

    std::vector<const ReminderEntry*> m_shown;
    Positions m_daily;
    Positions m_weekly[7];   // [day of week], 0 = Sunday
    Positions m_monthly[32]; // [day of month]
    Positions m_yearly[13][32];
    std::map<std::int32_t, Positions> m_once; // by year * 10000 + month * 100 + day
    // Repeating reminders with an occurrence skipped or moved: asked one by one.
    Positions m_excepted;
};

} // namespace daybrook
