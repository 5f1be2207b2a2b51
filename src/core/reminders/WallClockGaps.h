#pragma once

#include "calendar/CalDateTime.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace daybrook {

// The local wall-clock times that never happen because the clocks jump forward (the start of
// daylight saving). A reminder set for such a time goes off at the first minute after the jump.
// The gaps of a year are worked out once from the time-zone rules and kept; a change of the TZ
// variable starts over.
class WallClockGaps {
public:
    static WallClockGaps& Instance();

    // t itself when the wall clock shows it that day, else the first whole minute after the gap.
    CalDateTime FirstExisting(const CalDateTime& t);

private:
    // Wall-clock seconds ([start, end)) in the count of LocalSeconds().
    struct Gap {
        std::int64_t start;
        std::int64_t end;
    };

    const std::vector<Gap>& GapsOfYear(int year);
    void CheckZone();

    std::mutex m_mutex;
    bool m_zoneKnown = false;
    bool m_hadZone = false;
    std::string m_zone;
    std::map<int, std::vector<Gap>> m_years;
};

} // namespace daybrook
