// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/ZoneRules.h"

#include "platform/FileSystem.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace daybrook {

namespace {

// Seconds in one day.
constexpr long kDay = 86400;
// 0 is Sunday, the same order as std::chrono::weekday and a POSIX rule's day field.
const char* const kDayNames[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// --- the zone file -------------------------------------------------------------------------

std::uint32_t Big32(const std::string& bytes, std::size_t at)
{
    // The bytes are read most significant first, as TZif stores them: 00 00 0E 10 gives 3600.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::int64_t Big64(const std::string& bytes, std::size_t at)
{
    // The high word comes first; the result is taken as signed, so moments before 1970 come out
    // negative.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(Big32(bytes, at)) << 32) |
                                     Big32(bytes, at + 4));
}

struct Transition {
    std::int64_t when = 0; // seconds since 1970 UTC
    long offset = 0;       // the offset from then on
};

struct ZoneFile {
    std::vector<Transition> transitions;
    std::string rule; // the closing POSIX rule
};

// The counts of a TZif header at at: isut, isstd, leap, time, type, char.
struct Counts {
    std::uint32_t isut, isstd, leap, time, type, chars;
};

bool ReadCounts(const std::string& bytes, std::size_t at, Counts& counts)
{
    // A header is 44 bytes: the magic at 0, the version at 4 and the six counts from 20.
    if (bytes.size() < at + 44 || bytes.compare(at, 4, "TZif") != 0)
        return false;
    counts = {Big32(bytes, at + 20), Big32(bytes, at + 24), Big32(bytes, at + 28),
              Big32(bytes, at + 32), Big32(bytes, at + 36), Big32(bytes, at + 40)};
    // Sizes a real zone file never comes near: a broken file is not read past its end.
    return counts.time < 100000 && counts.type < 256 && counts.chars < 4096 &&
           counts.leap < 10000 && counts.isut <= counts.type && counts.isstd <= counts.type;
}

// The 64-bit part of a version 2 or later zone file and the rule after it.
bool ParseZoneFile(const std::string& bytes, ZoneFile& file)
{
    Counts first{};
    // Only version '2' or later has the 64-bit block and the rule footer read below.
    if (!ReadCounts(bytes, 0, first) || bytes[4] < '2')
        return false;
    // Skips the version-1 block, which has 4-byte times and 8-byte leap records: time 10, type 2,
    // chars 8 and all else 0 give 44 + 50 + 12 + 8 = 114.
    const std::size_t second = 44 + first.time * 5 + first.type * 6 + first.chars + first.leap * 8 +
                               first.isstd + first.isut;
    Counts counts{};
    if (!ReadCounts(bytes, second, counts))
        return false;
    const std::size_t times = second + 44;
    // The 64-bit block holds 8-byte times, then one type index per time, then 6-byte type records,
    // the abbreviation chars, 12-byte leap records and the isstd and isut flags.
    const std::size_t indexes = times + counts.time * 8;
    const std::size_t types = indexes + counts.time;
    const std::size_t footer =
        types + counts.type * 6 + counts.chars + counts.leap * 12 + counts.isstd + counts.isut;
    // The footer is the POSIX rule between two newlines; an empty rule later fails in ParseRule,
    // because it has no name.
    if (bytes.size() < footer + 2 || bytes[footer] != '\n')
        return false;
    const std::size_t end = bytes.find('\n', footer + 1);
    if (end == std::string::npos)
        return false;
    file.rule = bytes.substr(footer + 1, end - footer - 1);
    for (std::uint32_t i = 0; i < counts.time; ++i) {
        const auto type = static_cast<unsigned char>(bytes[indexes + i]);
        // Each index must name an existing type; a transition's offset is the first 4 bytes of
        // that type's record, read as signed.
        if (type >= counts.type)
            return false;
        file.transitions.push_back(
            {Big64(bytes, times + i * 8),
             static_cast<long>(static_cast<std::int32_t>(Big32(bytes, types + type * 6)))});
    }
    return true;
}

// --- the POSIX rule ------------------------------------------------------------------------

struct RuleReader {
    const std::string& text;
    std::size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    // Returns '\0' at the end, so every character test fails there without reading past the text.
    char Peek() const { return AtEnd() ? '\0' : text[at]; }

    // "CET", or "<+0530>" written as "+0530".
    bool Name(std::string& name)
    {
        // A bracketed name may hold signs and digits; everything up to '>' is taken.
        if (Peek() == '<') {
            const std::size_t close = text.find('>', at);
            if (close == std::string::npos)
                return false;
            name = text.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            const std::size_t start = at;
            while (std::isalpha(static_cast<unsigned char>(Peek())))
                ++at;
            name = text.substr(start, at - start);
        }
        // A name of fewer than three characters is refused.
        return name.size() >= 3;
    }

    // [+-]hh[:mm[:ss]] as seconds.
    bool Time(long& seconds)
    {
        long sign = 1;
        if (Peek() == '+' || Peek() == '-')
            sign = text[at++] == '-' ? -1 : 1;
        long parts[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && Peek() != ':')
                break;
            if (i > 0)
                ++at;
            if (!std::isdigit(static_cast<unsigned char>(Peek())))
                return false;
            long value = 0;
            // Each field takes at most three digits, so change times beyond 99 hours can be read.
            for (int digits = 0; digits < 3 && std::isdigit(static_cast<unsigned char>(Peek()));
                 ++digits)
                value = value * 10 + (text[at++] - '0');
            parts[i] = value;
        }
        // For example, "-5:30" gives -(5 * 3600 + 30 * 60) = -19800.
        seconds = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
        return true;
    }

    bool Number(int& value)
    {
        if (!std::isdigit(static_cast<unsigned char>(Peek())))
            return false;
        value = 0;
        // Stops once the value reaches 1000, so a long run of digits cannot overflow; the digits
        // left over then fail the caller's next check.
        while (std::isdigit(static_cast<unsigned char>(Peek())) && value < 1000)
            value = value * 10 + (text[at++] - '0');
        return true;
    }

    // Mm.w.d[/time]; the day-of-year forms no zone of the database uses are not read.
    bool Change(ZoneRules::Change& change)
    {
        // For example, "M3.5.0/1" is March, week 5 (the last), Sunday, at 01:00.
        if (Peek() != 'M')
            return false;
        ++at;
        if (!Number(change.month) || Peek() != '.')
            return false;
        ++at;
        if (!Number(change.week) || Peek() != '.')
            return false;
        ++at;
        if (!Number(change.weekday))
            return false;
        // Without "/time" the change is at 02:00 local time.
        change.seconds = 7200;
        if (Peek() == '/') {
            ++at;
            if (!Time(change.seconds))
                return false;
        }
        // The time may run up to a week either side of midnight, which moves the change onto
        // another day.
        return change.month >= 1 && change.month <= 12 && change.week >= 1 && change.week <= 5 &&
               change.weekday <= 6 && change.seconds > -7 * kDay && change.seconds < 7 * kDay;
    }
};

// --- days ----------------------------------------------------------------------------------

long long FloorDiv(long long a, long long b)
{
    // Rounds toward minus infinity: FloorDiv(-1, 86400) is -1, where / gives 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The day a change falls on in year, as days since 1970.
long long ChangeDay(const ZoneRules::Change& change, int year)
{
    using namespace std::chrono;
    const weekday day{static_cast<unsigned>(change.weekday)};
    const auto y = std::chrono::year{year};
    const auto m = month{static_cast<unsigned>(change.month)};
    // Week 5 is the last such weekday of the month, otherwise the nth one: M3.2.0 in 2026 is the
    // second Sunday of March, the 8th.
    const sys_days found =
        change.week == 5 ? sys_days(year_month_weekday_last(y, m, weekday_last(day)))
                         : sys_days(year_month_weekday(
                               y, m, weekday_indexed(day, static_cast<unsigned>(change.week))));
    return found.time_since_epoch().count();
}

// The wall-clock time of the change in year (in the offset before it), seconds since 1970.
long long ChangeLocal(const ZoneRules::Change& change, int year)
{
    // The time may be negative or longer than a day, which moves the moment into a neighboring
    // day.
    return ChangeDay(change, year) * kDay + change.seconds;
}

int YearOf(long long localSeconds)
{
    using namespace std::chrono;
    // Floor division, so second counts before 1970 still give the right year.
    const year_month_day day{sys_days(days(FloorDiv(localSeconds, kDay)))};
    return static_cast<int>(day.year());
}

int DaysInMonth(int month)
{
    // February counts 28 days.
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1];
}

// The yearly RRULE of a change. A change at a time past midnight or before it (Jerusalem's
// "Friday after the fourth Thursday") falls on another weekday within a range of days.
bool RuleText(const ZoneRules::Change& change, std::string& rule)
{
    // The whole days the change time moves its date: 26 hours give 1 and -1 hour gives -1.
    const long long shift = FloorDiv(change.seconds, kDay);
    rule = "FREQ=YEARLY;BYMONTH=" + std::to_string(change.month) + ";BYDAY=";
    if (shift == 0) {
        // Without a shift, BYDAY carries the position: week 5 and Sunday give -1SU.
        rule += (change.week == 5 ? std::string("-1") : std::to_string(change.week)) +
                kDayNames[change.weekday];
        return true;
    }
    const int last = DaysInMonth(change.month);
    // An nth weekday lies in days 7(n-1)+1 to 7n, and a last one in last-6 to last; shifted by the
    // day count, this seven-day window holds exactly one day of the shifted weekday. Jerusalem's
    // M3.4.4/26 has a shift of 1 and gives FR with BYMONTHDAY=23 to 29.
    const long long low = (change.week == 5 ? last - 6 : 7 * (change.week - 1) + 1) + shift;
    // A window that reaches outside the month cannot be written this way, so the change is
    // refused.
    if (low < 1 || low + 6 > last)
        return false;
    // The weekday wraps in both directions: Sunday shifted by -1 becomes SA.
    rule += std::string(kDayNames[((change.weekday + shift) % 7 + 7) % 7]) + ";BYMONTHDAY=";
    for (long long day = low; day <= low + 6; ++day)
        rule += std::to_string(day) + (day < low + 6 ? "," : "");
    return true;
}

icaltimetype LocalTime(long long seconds)
{
    using namespace std::chrono;
    // Splits the local seconds into calendar fields with no zone attached, so the result is a
    // floating time, as a VTIMEZONE's DTSTART is written.
    const long long dayNumber = FloorDiv(seconds, kDay);
    const long long rest = seconds - dayNumber * kDay;
    const year_month_day day{sys_days(days(dayNumber))};
    icaltimetype t = icaltime_null_time();
    t.year = static_cast<int>(day.year());
    t.month = static_cast<int>(static_cast<unsigned>(day.month()));
    t.day = static_cast<int>(static_cast<unsigned>(day.day()));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

icalcomponent* Observance(icalcomponent_kind kind, const icaltimetype& start, long from, long to,
                          const std::string& name, const std::string& rule)
{
    // One STANDARD or DAYLIGHT part; from and to are offsets in seconds east of UTC.
    icalcomponent* part = icalcomponent_new(kind);
    icalcomponent_add_property(part, icalproperty_new_dtstart(start));
    icalcomponent_add_property(part, icalproperty_new_tzoffsetfrom(static_cast<int>(from)));
    icalcomponent_add_property(part, icalproperty_new_tzoffsetto(static_cast<int>(to)));
    icalcomponent_add_property(part, icalproperty_new_tzname(name.c_str()));
    if (!rule.empty())
        icalcomponent_add_property(
            part, icalproperty_new_rrule(icalrecurrencetype_from_string(rule.c_str())));
    return part;
}

} // namespace

bool ZoneRules::ParseRule(const std::string& rule)
{
    // Reads a rule such as "CET-1CEST,M3.5.0,M10.5.0/3".
    RuleReader reader{rule};
    long west = 0;
    if (!reader.Name(m_standardName) || !reader.Time(west))
        return false;
    // Stored with east as positive: "CET-1" gives 3600.
    m_standardOffset = -west;
    // A name and an offset alone describe a zone without daylight saving.
    if (reader.AtEnd())
        return true;
    if (!reader.Name(m_daylightName))
        return false;
    // Daylight time is one hour ahead of standard time unless an offset is written.
    m_daylightOffset = m_standardOffset + 3600;
    if (reader.Peek() != ',') {
        if (!reader.Time(west))
            return false;
        m_daylightOffset = -west;
    }
    // A daylight name without its dates means the POSIX default, which no zone file uses.
    if (reader.Peek() != ',')
        return false;
    ++reader.at;
    if (!reader.Change(m_start) || reader.Peek() != ',')
        return false;
    ++reader.at;
    if (!reader.Change(m_end) || !reader.AtEnd())
        return false;
    m_daylight = true;
    std::string text;
    // The texts are thrown away; the rule is refused unless both changes can be written as RRULEs,
    // which Component relies on.
    return RuleText(m_start, text) && RuleText(m_end, text);
}

bool ZoneRules::FromZoneFile(const std::string& name, const std::string& bytes, ZoneRules& rules)
{
    ZoneFile file;
    ZoneRules read;
    read.m_name = name;
    if (!ParseZoneFile(bytes, file) || !read.ParseRule(file.rule))
        return false;
    const std::vector<Transition>& changes = file.transitions;
    // A zone without daylight saving keeps one offset from m_fromYear on.
    if (!read.m_daylight) {
        // From the year after the last change of offset, or 1970 for a zone that never had one.
        read.m_fromYear =
            changes.empty() ? 1970 : YearOf(changes.back().when + changes.back().offset) + 1;
        rules = read;
        return true;
    }
    // Back from the last change listed, as long as each is the one the rule gives; a year with
    // a change by an older rule is not the rule's.
    int from = -1;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        const int year = YearOf(change->when + change->offset);
        const bool toDaylight = change->offset == read.m_daylightOffset;
        const bool toStandard = change->offset == read.m_standardOffset;
        // A change fits the rule only at the exact moment the rule gives for its year: the start
        // in standard time, the end in daylight time, each converted to UTC.
        const bool byRule =
            (toDaylight &&
             change->when == ChangeLocal(read.m_start, year) - read.m_standardOffset) ||
            (toStandard && change->when == ChangeLocal(read.m_end, year) - read.m_daylightOffset);
        if (!byRule) {
            // At the first change that does not fit, the year moves one later when nothing fitted
            // yet or when that year also holds a change that fitted, so a year split between two
            // rules is not given to the rule.
            if (from == -1 || from == year)
                from = year + 1;
            break;
        }
        from = year;
    }
    // from stays -1 only when the file lists no transitions.
    read.m_fromYear = from == -1 ? 1970 : from;
    rules = read;
    return true;
}

bool ZoneRules::Read(const std::string& name, ZoneRules& rules)
{
    // A zone's name is a path below the zone folder, never one out of it.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos)
        return false;
    // A non-empty TZDIR takes the place of the default zone folder.
    const char* folder = std::getenv("TZDIR");
    const std::string path =
        std::string(folder && *folder ? folder : "/usr/share/zoneinfo") + "/" + name;
    std::string bytes;
    // The whole file is read; a file that is not a version 2 or later TZif file fails in
    // ParseZoneFile.
    return ReadFile(path, bytes) && FromZoneFile(name, bytes, rules);
}

icalcomponent* ZoneRules::Component() const
{
    // The caller owns the returned VTIMEZONE.
    icalcomponent* zone = icalcomponent_new_vtimezone();
    icalcomponent_add_property(zone, icalproperty_new_tzid(m_name.c_str()));
    if (!m_daylight) {
        // Without daylight saving the zone has one STANDARD part from January 1 of m_fromYear,
        // with equal offsets and no RRULE.
        icaltimetype start = icaltime_null_time();
        start.year = m_fromYear;
        start.month = 1;
        start.day = 1;
        icalcomponent_add_component(zone,
                                    Observance(ICAL_XSTANDARD_COMPONENT, start, m_standardOffset,
                                               m_standardOffset, m_standardName, {}));
        return zone;
    }
    std::string startRule;
    std::string endRule;
    RuleText(m_start, startRule);
    RuleText(m_end, endRule);
    // The DAYLIGHT part starts at the rule's start in m_fromYear, in standard wall time, and the
    // STANDARD part at its end, in daylight wall time; each repeats yearly by its RRULE.
    icalcomponent_add_component(
        zone, Observance(ICAL_XDAYLIGHT_COMPONENT, LocalTime(ChangeLocal(m_start, m_fromYear)),
                         m_standardOffset, m_daylightOffset, m_daylightName, startRule));
    icalcomponent_add_component(
        zone, Observance(ICAL_XSTANDARD_COMPONENT, LocalTime(ChangeLocal(m_end, m_fromYear)),
                         m_daylightOffset, m_standardOffset, m_standardName, endRule));
    return zone;
}

} // namespace daybrook
