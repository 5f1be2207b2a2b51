// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/WallClockGaps.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace daybrook {

namespace {

std::int64_t LocalSeconds(int year, int month, int day, int hour, int minute)
{
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

long OffsetAt(std::time_t instant)
{
    std::tm tm{};
    localtime_r(&instant, &tm);
    return tm.tm_gmtoff;
}

// Wall-clock seconds ([start, end)) in the count of LocalSeconds().
struct Gap {
    std::int64_t start;
    std::int64_t end;
};

// What the time-zone rules say about the years asked for so far: worked out once per year and
// zone, like the clock a fact of the machine, so one memo serves the whole process.
class GapMemo {
public:
    CalDateTime FirstExisting(const CalDateTime& t);

private:
    const std::vector<Gap>& GapsOfYear(int year);
    void CheckZone();

    std::mutex m_mutex;
    bool m_zoneKnown = false;
    bool m_hadZone = false;
    std::string m_zone;
    std::map<int, std::vector<Gap>> m_years;
};

void GapMemo::CheckZone()
{
    const char* zone = std::getenv("TZ");
    const bool hasZone = zone != nullptr;
    if (m_zoneKnown && hasZone == m_hadZone && (!hasZone || m_zone == zone))
        return;
    // localtime_r reads the zone only once; make it take the present one.
    tzset();
    m_zoneKnown = true;
    m_hadZone = hasZone;
    m_zone = hasZone ? zone : "";
    m_years.clear();
}

const std::vector<Gap>& GapMemo::GapsOfYear(int year)
{
    auto found = m_years.find(year);
    if (found != m_years.end())
        return found->second;

    std::vector<Gap>& gaps = m_years[year];
    const std::int64_t yearStart = LocalSeconds(year, 1, 1, 0, 0);
    const std::int64_t yearEnd = LocalSeconds(year + 1, 1, 1, 0, 0);
    // Offsets lie within a day of UTC, so sampling a day either side covers every jump that
    // can touch this year's wall clock. Jumps are months apart; one sample a day finds them.
    const std::int64_t first = yearStart - 86400;
    const std::int64_t last = yearEnd + 86400;
    long before = OffsetAt(static_cast<std::time_t>(first));
    for (std::int64_t at = first + 86400; at <= last; at += 86400) {
        const long after = OffsetAt(static_cast<std::time_t>(at));
        if (after == before)
            continue;
        // The first second with the new offset lies in (at - 86400, at].
        std::int64_t low = at - 86400;
        std::int64_t high = at;
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            if (OffsetAt(static_cast<std::time_t>(middle)) == before)
                low = middle;
            else
                high = middle;
        }
        if (after > before) {
            const Gap gap{high + before, high + after};
            if (gap.end > yearStart && gap.start < yearEnd)
                gaps.push_back(gap);
        }
        before = after;
    }
    return gaps;
}

CalDateTime GapMemo::FirstExisting(const CalDateTime& t)
{
    std::lock_guard lock(m_mutex);
    CheckZone();
    const std::vector<Gap>& gaps = GapsOfYear(t.year);
    if (gaps.empty())
        return t;
    const std::int64_t wall = LocalSeconds(t.year, t.month, t.day, t.hour, t.minute);
    for (const Gap& gap : gaps) {
        if (wall < gap.start || wall >= gap.end)
            continue;
        const std::int64_t minutes = FloorDiv(gap.end + 59, 60);
        const std::int64_t days = FloorDiv(minutes, 1440);
        const std::int64_t minuteOfDay = minutes - days * 1440;
        CalDateTime moved;
        CivilFromDays(days, moved.year, moved.month, moved.day);
        moved.hour = static_cast<int>(minuteOfDay / 60);
        moved.minute = static_cast<int>(minuteOfDay % 60);
        return moved;
    }
    return t;
}

} // namespace

CalDateTime FirstExistingWallClock(const CalDateTime& t)
{
    // The start schedules the reminders on another thread while the window thread may ask too.
    static std::mutex mutex;
    static GapMemo memo;
    const std::lock_guard lock(mutex);
    return memo.FirstExisting(t);
}

} // namespace daybrook
