// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/CalendarReminderIndex.h"

#include <algorithm>

namespace daybrook {

// Packs a date into one sortable number: 2027-12-24 gives 20271224. The key is unique only while
// month stays within 1 to 12 and day within 1 to 31, which every caller checks before building
// one.
std::int32_t CalendarReminderIndex::DateKey(int year, int month, int day)
{
    return year * 10000 + month * 100 + day;
}

// Empties every list in place, including each weekday, day-of-month and month-and-day slot, so
// Build can refill them; the pointers in m_shown are dropped too.
void CalendarReminderIndex::Clear()
{
    m_shown.clear();
    m_daily.clear();
    for (Positions& list : m_weekly)
        list.clear();
    for (Positions& list : m_monthly)
        list.clear();
    for (auto& month : m_yearly) {
        for (Positions& list : month)
            list.clear();
    }
    m_once.clear();
    m_excepted.clear();
}

void CalendarReminderIndex::Build(const std::map<int, ReminderEntry>& entries)
{
    // Positions from an earlier build would point at the wrong entries, so everything starts
    // empty.
    Clear();
    // The map hands the entries over in id order; a stable sort keeps it among equal times.
    for (const auto& [id, entry] : entries) {
        // A reminder needs both the calendar flag and enabled to appear; any other reminder has no
        // position at all.
        if ((entry.flags & ReminderEntry::kShowOnCalendar) && entry.enabled)
            m_shown.push_back(&entry);
    }
    // Compares minutes of the day: 8:30 is 510, so it sorts before 9:00 at 540.
    std::stable_sort(m_shown.begin(), m_shown.end(),
                     [](const ReminderEntry* a, const ReminderEntry* b) {
                         return a->hour * 60 + a->minute < b->hour * 60 + b->minute;
                     });

    // Positions are visited in ascending order, so every list below is filled in ascending order,
    // which is what the merge in On relies on.
    for (std::uint32_t at = 0; at < m_shown.size(); ++at) {
        const ReminderEntry& entry = *m_shown[at];
        // Days and months outside the calendar's range fall on no day: they are not filed.
        const bool dayInRange = entry.day >= 1 && entry.day <= 31;
        // A repeating reminder with exceptions goes only into m_excepted and into no date list.
        // Each reminder therefore sits in at most one list.
        if (entry.kind != RecurKind::Once && !entry.exceptions.empty()) {
            m_excepted.push_back(at);
            continue;
        }
        switch (entry.kind) {
        case RecurKind::Once:
            if (dayInRange && entry.month >= 1 && entry.month <= 12)
                m_once[DateKey(entry.year, entry.month, entry.day)].push_back(at);
            break;
        case RecurKind::Daily:
            m_daily.push_back(at);
            break;
        case RecurKind::Weekly:
            // Bit n of weekdays is weekday n with 0 for Sunday. Weekdays 0x22 sets bits 1 and 5,
            // so the reminder joins the Monday and Friday lists.
            for (int weekday = 0; weekday < 7; ++weekday) {
                if (entry.weekdays & (1 << weekday))
                    m_weekly[weekday].push_back(at);
            }
            break;
        case RecurKind::Monthly:
            if (dayInRange)
                m_monthly[entry.day].push_back(at);
            break;
        case RecurKind::Yearly:
            if (dayInRange && entry.month >= 1 && entry.month <= 12)
                m_yearly[entry.month][entry.day].push_back(at);
            break;
        }
    }
}

// The walk over m_excepted keeps its ascending order, so the result can be merged like any other
// list.
CalendarReminderIndex::Positions CalendarReminderIndex::ExceptedOn(const CalDate& day) const
{
    Positions on;
    for (const std::uint32_t at : m_excepted) {
        if (m_shown[at]->FallsOn(day))
            on.push_back(at);
    }
    return on;
}

// A single daily reminder makes every day busy. Otherwise the lists are looked at in the same
// order as in On.
bool CalendarReminderIndex::HasAny(const CalDate& day) const
{
    if (!m_daily.empty())
        return true;
    if (!m_excepted.empty() && !ExceptedOn(day).empty())
        return true;
    // The range check guards the array indexes below; a day outside it can still have had daily or
    // excepted reminders found above.
    if (day.Day() < 1 || day.Day() > 31 || day.Month() < 1 || day.Month() > 12)
        return false;
    if (!m_weekly[day.DayOfWeek()].empty() || !m_monthly[day.Day()].empty() ||
        !m_yearly[day.Month()][day.Day()].empty())
        return true;
    return m_once.count(DateKey(day.Year(), day.Month(), day.Day())) != 0;
}

std::vector<const ReminderEntry*> CalendarReminderIndex::On(const CalDate& day,
                                                            std::size_t limit) const
{
    std::vector<const ReminderEntry*> result;
    if (limit == 0)
        return result;

    // At most six lists take part: daily, excepted, weekday, day of month, month and day, and
    // one-time date.
    const Positions* lists[6] = {};
    std::size_t count = 0;
    lists[count++] = &m_daily;
    // A local vector: its address in lists stays valid until this method returns.
    const Positions excepted = ExceptedOn(day);
    if (!excepted.empty())
        lists[count++] = &excepted;
    if (day.Day() >= 1 && day.Day() <= 31 && day.Month() >= 1 && day.Month() <= 12) {
        lists[count++] = &m_weekly[day.DayOfWeek()];
        lists[count++] = &m_monthly[day.Day()];
        lists[count++] = &m_yearly[day.Month()][day.Day()];
        const auto once = m_once.find(DateKey(day.Year(), day.Month(), day.Day()));
        if (once != m_once.end())
            lists[count++] = &once->second;
    }

    // Each list is ascending and a reminder is in at most one of them: take the smallest head
    // until the limit is reached or every list is used up.
    std::size_t heads[6] = {};
    // A merge by smallest head. With lists {0, 4} and {2} and limit 2, it takes 0 and then 2 and
    // stops before 4.
    while (result.size() < limit) {
        std::size_t best = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (heads[i] < lists[i]->size() &&
                (best == count || (*lists[i])[heads[i]] < (*lists[best])[heads[best]]))
                best = i;
        }
        if (best == count)
            break;
        // Advancing the head of the chosen list is the only step that moves the merge forward, so
        // the loop ends when each head reaches the end of its list.
        result.push_back(m_shown[(*lists[best])[heads[best]++]]);
    }
    return result;
}

} // namespace daybrook
