// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ZoneRules.h"

#include "calendar/DateUtils.h"
#include "platform/FileSystem.h"
#include "platform/SystemTime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

namespace daybrook::weatherd {

namespace {

// One day in seconds, used to turn day counts from the calendar helpers into Unix seconds and
// back.
constexpr std::int64_t kDay = 86400;

// Reads size bytes from at as a big-endian number; the caller must make sure they are there. A
// 4-byte value is taken as signed 32-bit, so FF FF FF FF gives -1 and times before 1970 or offsets
// west of UTC come out negative; an 8-byte value becomes signed by the cast.
std::int64_t BigEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    if (size == 4)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

// "America/Toronto", "Etc/GMT+5", "UTC": letters, digits and _ + - in parts joined by "/".
bool IsZoneName(std::string_view name)
{
    // With '.' not among the allowed characters, no part can be "..", and with no leading slash or
    // empty part the name is appended below the zone folder as it stands.
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/')
        return false;
    std::size_t partStart = 0;
    // Runs one past the end so the last part is checked as if a '/' followed it: "Etc/GMT+5" gives
    // the parts "Etc" and "GMT+5".
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(partStart, i - partStart);
            if (part.empty() || part.front() == '.' || part.front() == '-')
                return false;
            partStart = i + 1;
            continue;
        }
        const char c = name[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '+' && c != '-')
            return false;
    }
    return true;
}

std::string ZoneFolder()
{
    const char* folder = std::getenv("TZDIR");
    // TZDIR is used only when it holds an absolute path; unset, empty or relative falls back to
    // the system folder.
    return folder && *folder == '/' ? folder : "/usr/share/zoneinfo";
}

// Reads "hh[:mm[:ss]]" with an optional sign; false on anything else.
bool ReadClock(std::string_view& text, int& seconds, bool allowSign)
{
    int sign = 1;
    // The text is consumed in place, so the caller goes on right after the clock. "-5:30" gives
    // sign -1 and parts {5, 30, 0}, so seconds is -19800.
    if (allowSign && !text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    int parts[3] = {0, 0, 0};
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            // Minutes and seconds are optional: a missing ':' ends the clock after the hours.
            if (text.empty() || text.front() != ':')
                break;
            text.remove_prefix(1);
        }
        int digits = 0;
        while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
               digits < 3) {
            parts[p] = parts[p] * 10 + (text.front() - '0');
            text.remove_prefix(1);
            ++digits;
        }
        if (digits == 0)
            return false;
    }
    // Each part has at most three digits; hours above 167 or minutes and seconds above 59 are
    // refused.
    if (parts[0] > 167 || parts[1] > 59 || parts[2] > 59)
        return false;
    seconds = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
    return true;
}

// A zone abbreviation: letters, or anything in angle brackets ("<+0545>").
bool SkipName(std::string_view& text)
{
    if (!text.empty() && text.front() == '<') {
        const auto close = text.find('>');
        // close < 2 refuses "<>", which has nothing inside the brackets.
        if (close == std::string_view::npos || close < 2)
            return false;
        text.remove_prefix(close + 1);
        return true;
    }
    std::size_t length = 0;
    while (length < text.size() && std::isalpha(static_cast<unsigned char>(text[length])))
        ++length;
    // A plain abbreviation needs three letters or more; in "EST5EDT" this takes "EST" and stops at
    // the digit.
    if (length < 3)
        return false;
    text.remove_prefix(length);
    return true;
}

bool ReadNumber(std::string_view& text, int low, int high, int& value)
{
    value = 0;
    int digits = 0;
    // At most three digits are read, so the value cannot overflow before the range check.
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) && digits < 3) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits > 0 && value >= low && value <= high;
}

} // namespace

bool ZoneRules::ParseStandingRule(std::string_view text, StandingRule& rule)
{
    // Reset first, so a failed parse leaves valid false and OffsetAt does not use the rule.
    rule = {};
    int west = 0;
    if (!SkipName(text) || !ReadClock(text, west, true))
        return false;
    // The footer's clock counts west of UTC, so "EST5" reads 18000 and standard becomes -18000.
    rule.standard = -west;
    if (text.empty()) {
        rule.valid = true;
        return true;
    }
    if (!SkipName(text))
        return false;
    rule.hasSummer = true;
    // Without its own clock, summer time is one hour ahead of standard time.
    rule.summer = rule.standard + 3600;
    if (!text.empty() && text.front() != ',') {
        if (!ReadClock(text, west, true))
            return false;
        rule.summer = -west;
    }
    // A summer time needs exactly two changes, start then end, each after a comma, as in
    // "EST5EDT,M3.2.0,M11.1.0".
    for (Change* change : {&rule.start, &rule.end}) {
        if (text.empty() || text.front() != ',')
            return false;
        text.remove_prefix(1);
        if (!text.empty() && text.front() == 'M') {
            text.remove_prefix(1);
            change->kind = 'M';
            if (!ReadNumber(text, 1, 12, change->month) || text.empty() || text.front() != '.')
                return false;
            text.remove_prefix(1);
            if (!ReadNumber(text, 1, 5, change->week) || text.empty() || text.front() != '.')
                return false;
            text.remove_prefix(1);
            if (!ReadNumber(text, 0, 6, change->weekday))
                return false;
        } else if (!text.empty() && text.front() == 'J') {
            text.remove_prefix(1);
            change->kind = 'J';
            if (!ReadNumber(text, 1, 365, change->day))
                return false;
        } else {
            change->kind = 'D';
            if (!ReadNumber(text, 0, 365, change->day))
                return false;
        }
        if (!text.empty() && text.front() == '/') {
            text.remove_prefix(1);
            if (!ReadClock(text, change->seconds, true))
                return false;
        }
    }
    // Anything left over after the second change makes the whole rule invalid.
    rule.valid = text.empty();
    return rule.valid;
}

std::int64_t ZoneRules::ChangeMoment(const Change& change, int year, int offsetBefore)
{
    std::int64_t day = DaysFromCivil(year, 1, 1);
    if (change.kind == 'M') {
        const int first = DayOfWeek(change.month, 1, year);
        // The first day of the month with the wanted weekday, plus whole weeks. If the month
        // starts on weekday 3 and weekday 0 is wanted in week 2: 1 + (0 - 3 + 7) % 7 + 7 = 12.
        int dayOfMonth = 1 + (change.weekday - first + 7) % 7 + (change.week - 1) * 7;
        // Week 5 means the last such weekday, so days past the month's end step back a week.
        while (dayOfMonth > DaysInMonth(change.month, year))
            dayOfMonth -= 7;
        day = DaysFromCivil(year, change.month, dayOfMonth);
    } else if (change.kind == 'J') {
        // J counts 1..365 and never names Feb 29, so in a leap year every day from 60 (March 1) on
        // is one further along.
        day += change.day - 1 + (IsLeapYear(year) && change.day >= 60 ? 1 : 0);
    } else {
        day += change.day;
    }
    // The change is given in local time, so the offset in force before it turns it into UTC: start
    // uses standard time, end uses summer time.
    return day * kDay + change.seconds - offsetBefore;
}

int ZoneRules::StandingOffsetAt(std::int64_t t) const
{
    const StandingRule& r = m_standing;
    if (!r.hasSummer)
        return r.standard;
    // Floor division, so moments before 1970 fall on the right local day; the year is taken from
    // standard local time.
    const std::int64_t localDays = (t + r.standard) / kDay - ((t + r.standard) % kDay < 0);
    int year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(localDays, year, month, day);
    const std::int64_t start = ChangeMoment(r.start, year, r.standard);
    const std::int64_t end = ChangeMoment(r.end, year, r.summer);
    // When start comes later in the year than end, summer runs across the new year and is the part
    // outside [end, start).
    const bool summer = start < end ? (t >= start && t < end) : (t < end || t >= start);
    return summer ? r.summer : r.standard;
}

int ZoneRules::OffsetAt(std::int64_t t) const
{
    // With no changes at all, a valid standing rule answers; otherwise times before the first
    // change, or any time when the file has no changes and no rule, get the offset of type 0.
    if (m_changes.empty() || t < m_changes.front())
        return m_changes.empty() && m_standing.valid ? StandingOffsetAt(t) : m_offsetBefore;
    if (t >= m_changes.back() && m_standing.valid)
        return StandingOffsetAt(t);
    // upper_bound finds the first change after t, so the one before it applies, and t exactly on a
    // change takes the new offset. With changes {100, 200}, t = 150 gives offsetAfter[0] and t =
    // 200 gives offsetAfter[1].
    const auto after = std::upper_bound(m_changes.begin(), m_changes.end(), t);
    return m_offsetAfter[static_cast<std::size_t>(after - m_changes.begin() - 1)];
}

std::shared_ptr<const ZoneRules> ZoneRules::FromFileBytes(const std::string& bytes)
{
    constexpr std::size_t kHeader = 44;
    const auto counts = [&](std::size_t at, std::int64_t* c) {
        // A header is 44 bytes, beginning "TZif"; its six 4-byte counts start at byte 20.
        if (bytes.size() < at + kHeader || bytes.compare(at, 4, "TZif") != 0)
            return false;
        for (int i = 0; i < 6; ++i)
            c[i] = BigEndian(bytes, at + 20 + static_cast<std::size_t>(i) * 4, 4);
        // Each count must be below 100000, which keeps the sizes computed from them small.
        return std::all_of(c, c + 6, [](std::int64_t n) { return n >= 0 && n < 100000; });
    };
    // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
    std::int64_t c[6];
    if (!counts(0, c))
        return nullptr;
    const char version = bytes[4];
    std::size_t at = kHeader;
    int timeSize = 4;
    if (version >= '2') {
        // Skip the 32-bit data; the 64-bit block after it has the full range.
        at += static_cast<std::size_t>(c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0]);
        if (!counts(at, c))
            return nullptr;
        at += kHeader;
        timeSize = 8;
    }
    const auto timeCount = static_cast<std::size_t>(c[3]);
    const auto typeCount = static_cast<std::size_t>(c[4]);
    // The same layout in the block being read, with times and leap records widened to timeSize.
    const std::size_t dataSize = timeCount * static_cast<std::size_t>(timeSize + 1) +
                                 typeCount * 6 + static_cast<std::size_t>(c[5]) +
                                 static_cast<std::size_t>(c[2]) * (timeSize + 4u) +
                                 static_cast<std::size_t>(c[1] + c[0]);
    // The file must hold the whole block and at least one type, because offsetOfType(0) is read
    // below.
    if (typeCount == 0 || bytes.size() < at + dataSize)
        return nullptr;
    auto rules = std::make_shared<ZoneRules>();
    const std::size_t typesAt = at + timeCount * static_cast<std::size_t>(timeSize + 1);
    const auto offsetOfType = [&](std::size_t type) {
        // Each type record is 6 bytes, beginning with its 4-byte offset east of UTC.
        return static_cast<int>(BigEndian(bytes, typesAt + type * 6, 4));
    };
    for (std::size_t i = 0; i < timeCount; ++i) {
        const std::int64_t moment =
            BigEndian(bytes, at + i * static_cast<std::size_t>(timeSize), timeSize);
        const auto type = static_cast<unsigned char>(
            bytes[at + timeCount * static_cast<std::size_t>(timeSize) + i]);
        // Moments must rise strictly and each index must name an existing type, since OffsetAt
        // searches m_changes by binary search.
        if (type >= typeCount || (!rules->m_changes.empty() && moment <= rules->m_changes.back()))
            return nullptr;
        rules->m_changes.push_back(moment);
        rules->m_offsetAfter.push_back(offsetOfType(type));
    }
    rules->m_offsetBefore = offsetOfType(0);
    if (version >= '2') {
        const std::size_t footer = at + dataSize;
        // The footer is a rule text between two newlines. An empty or unparsable rule leaves
        // m_standing invalid, so OffsetAt keeps the last change's offset from then on.
        if (footer < bytes.size() && bytes[footer] == '\n') {
            const std::size_t end = bytes.find('\n', footer + 1);
            if (end != std::string::npos && end > footer + 1)
                ParseStandingRule(std::string_view(bytes).substr(footer + 1, end - footer - 1),
                                  rules->m_standing);
        }
    }
    return rules;
}

std::shared_ptr<const ZoneRules> ZoneRules::Find(std::string_view name)
{
    if (!IsZoneName(name))
        return nullptr;
    // Zones are read once per process and kept: a service asks for few of them.
    static std::mutex mutex;
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<const ZoneRules>, std::less<>> zones;
    // The lock is held while the file is read, so callers asking for the same new zone at once
    // read it only once.
    std::lock_guard lock(mutex);
    if (const auto found = zones.find(name); found != zones.end())
        return found->second;
    std::string bytes;
    std::shared_ptr<const ZoneRules> rules;
    // Files of 1 MiB or more are not parsed.
    if (ReadFile(ZoneFolder() + "/" + std::string(name), bytes) && bytes.size() < 1024 * 1024)
        rules = FromFileBytes(bytes);
    if (rules) // a name that is no zone is not kept, so that odd answers cannot fill the map
        zones.emplace(std::string(name), rules);
    return rules;
}

} // namespace daybrook::weatherd
