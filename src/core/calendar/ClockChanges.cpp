// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/ClockChanges.h"

#include "base/TextTranslator.h"
#include "calendar/DateUtils.h"

#include <libical/ical.h>

namespace daybrook {

ClockChanges::ClockChanges(std::string zoneName) : m_zone(std::move(zoneName)) {}

ClockChanges::Change ClockChanges::On(const CalDate& date) const
{
    for (const Day& day : ChangesIn(date.Year())) {
        if (day.month == date.Month() && day.day == date.Day())
            return day.change;
    }
    return Change::None;
}

const std::vector<ClockChanges::Day>& ClockChanges::ChangesIn(int year) const
{
    const std::lock_guard lock(m_mutex);
    auto [found, added] = m_years.try_emplace(year);
    std::vector<Day>& days = found->second;
    if (!added || m_zone.empty())
        return days;
    icaltimezone_set_tzid_prefix("");
    icaltimezone* zone = icaltimezone_get_builtin_timezone(m_zone.c_str());
    if (!zone)
        return days;
    // The offset at noon of each day against the day before: a change at night, or at
    // midnight, falls between the two noons and belongs to the day it happens on.
    const auto noonOffset = [zone](int y, int m, int d) {
        icaltimetype noon = icaltime_null_time();
        noon.year = y;
        noon.month = m;
        noon.day = d;
        noon.hour = 12;
        int daylight = 0;
        return icaltimezone_get_utc_offset(zone, &noon, &daylight);
    };
    int before = noonOffset(year - 1, 12, 31);
    for (int month = 1; month <= 12; ++month) {
        const int length = DaysInMonth(month, year);
        for (int day = 1; day <= length; ++day) {
            const int offset = noonOffset(year, month, day);
            if (offset != before)
                days.push_back({month, day, offset > before ? Change::Forward : Change::Back});
            before = offset;
        }
    }
    return days;
}

std::string ClockChanges::Text(Change change)
{
    switch (change) {
    case Change::Forward:
        return Translate("ClockChanges", "Clocks go forward");
    case Change::Back:
        return Translate("ClockChanges", "Clocks go back");
    case Change::None:
        break;
    }
    return {};
}

} // namespace daybrook
