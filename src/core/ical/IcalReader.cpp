// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalReader.h"

#include "calendar/DateUtils.h"
#include "ical/IcalTimes.h"
#include "platform/Clock.h"
#include "platform/LocaleText.h"
#include "platform/Text.h"
#include "reminders/ReminderDateField.h"
#include "reminders/ReminderEntry.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <set>

namespace daybrook {

namespace {

// --- component -> items -------------------------------------------------------------------

std::string Text(const char* text)
{
    // Turns null into "", so callers never test for null.
    return text ? text : "";
}

std::string FirstLine(const std::string& text)
{
    // The cut falls at the first CR or LF, so "A\r\nB" gives "A". Text without a break is returned
    // whole.
    const std::size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

std::string DayText(const CalDate& day)
{
    // Year with four digits, month and day with two each. DayKey gives the same digits without
    // dashes, for use inside keys.
    return Format("%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
}

std::string DayKey(const CalDate& day)
{
    return Format("%04d%02d%02d", day.Year(), day.Month(), day.Day());
}

struct LocalTime {
    CalDate day;
    int hour = 0;
    int minute = 0;
    // Example: a floating 23:30 moved on by one hour lands at 00:30 of the next day, giving +1.
    int dayShift = 0; // local day minus the day in the event's own zone
};

// t as local wall-clock time, offsetSeconds later: zoned and UTC times are converted across
// daylight-saving changes, floating ones kept as written.
LocalTime ToLocal(const icaltimetype& t, long offsetSeconds = 0)
{
    LocalTime local;
    const CalDate own(t.year, t.month, t.day);
    // A date has no time, so it keeps its written day, 00:00 and no shift.
    if (t.is_date) {
        local.day = own;
        return local;
    }
    if (t.zone) {
        // The offset is added to the absolute instant. localtime_r then reads that instant in the
        // process's zone, so daylight-saving changes are followed.
        const std::time_t when = icaltime_as_timet_with_zone(t, t.zone) + offsetSeconds;
        std::tm tm{};
        localtime_r(&when, &tm);
        local.day = CalDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        local.hour = tm.tm_hour;
        local.minute = tm.tm_min;
    } else {
        // Floating times move by whole minutes; seconds below a minute are dropped. Example: 23:30
        // with +3600 gives 1470 minutes, which the loop turns into 00:30 of the next day. 00:05
        // with -900 gives -10, which becomes 23:50 of the day before.
        long long minutes = t.hour * 60LL + t.minute + offsetSeconds / 60;
        local.day = own;
        for (; minutes < 0; minutes += 1440)
            local.day.PrevDay();
        for (; minutes >= 1440; minutes -= 1440)
            local.day.NextDay();
        local.hour = static_cast<int>(minutes / 60);
        local.minute = static_cast<int>(minutes % 60);
    }
    local.dayShift = local.day.DaysBetween(own);
    return local;
}

// Whether a day lies before today, or before keepPastDays days ago.
bool DayPassed(const CalDate& day, int keepPastDays = 0)
{
    // Example: with keepPastDays 2, a day three days back has passed, but one two days back has
    // not. Only days strictly before the cutoff count.
    CalDate cutoff(Clock::Now());
    for (int i = 0; i < keepPastDays; ++i)
        cutoff.PrevDay();
    return cutoff.IsLaterThan(day);
}

// Whether a time has passed; with keepPastDays, whether its day lies before that many days ago.
bool HasPassed(const LocalTime& local, int keepPastDays = 0)
{
    // With a keep window, the time of day no longer matters.
    if (keepPastDays > 0)
        return DayPassed(local.day, keepPastDays);
    const SystemTime now = Clock::Now();
    const CalDate today(now);
    // On the same day, the time has passed only once the current minute is strictly later. At the
    // very minute it is still due.
    return today.IsLaterThan(local.day) ||
           (today == local.day && now.hour * 60 + now.minute > local.hour * 60 + local.minute);
}

std::string WhenText(const LocalTime& local)
{
    return Format("%s %02d:%02d", DayText(local.day).c_str(), local.hour, local.minute);
}

// The component's UID; without one, a stable hash of its text stands in so that a second
// import of the same file still finds it.
std::string UidOf(icalcomponent* component)
{
    const std::string uid = Text(icalcomponent_get_uid(component));
    if (!uid.empty())
        return uid;
    // Each byte of the whole serialized component is XORed in, and the value is then multiplied by
    // a fixed odd constant. Any change to the text therefore gives another key. The result is
    // printed as 16 hex digits.
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : Text(icalcomponent_as_ical_string(component))) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return Format("daybrook-content-%016llx", static_cast<unsigned long long>(hash));
}

std::string RuleText(const icalrecurrencetype& rule)
{
    // The libical call takes a non-const pointer, and its returned buffer is the caller's to free.
    char* text = icalrecurrencetype_as_string_r(const_cast<icalrecurrencetype*>(&rule));
    std::string result = "RRULE:" + Text(text);
    free(text);
    return result;
}

template <std::size_t N>
std::vector<int> Values(const short (&list)[N])
{
    std::vector<int> values;
    // Reading stops at N or at the first ICAL_RECURRENCE_ARRAY_MAX, which marks the end of the
    // filled entries.
    for (std::size_t i = 0; i < N && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        values.push_back(list[i]);
    return values;
}

// Cut between characters, with "…" at the limit.
std::string CutText(const std::string& text, std::size_t maxChars)
{
    // Characters are counted, not bytes. Longer text keeps maxChars - 1 characters plus the
    // one-character mark, so "abcdefg" with limit 5 keeps "abcd" and the mark.
    if (Utf8Length(text) <= maxChars)
        return text;
    return Utf8Left(text, maxChars - 1) + "\xE2\x80\xA6";
}

// What an event says and when it goes off, read once.
struct EventFacts {
    icalcomponent* component = nullptr;
    // This is the component's position in CalendarToItems' list, and it indexes items.outcomes.
    int index = 0;
    std::string uid;
    std::string summary; // as the report names it
    icaltimetype start{};
    long durationSeconds = 0;
    bool hasAlarm = false;
    // The offset is negative for an alarm before the start, for example -900 for fifteen minutes
    // before.
    long alarmOffset = 0; // seconds from the start to the earliest alarm
    bool unknownZone = false;
    bool cancelled = false;
};

long Seconds(const icaldurationtype& d)
{
    return static_cast<long>(icaldurationtype_as_int(d));
}

EventFacts ReadFacts(icalcomponent* component, int index)
{
    EventFacts facts;
    facts.component = component;
    facts.index = index;
    facts.uid = UidOf(component);
    facts.summary = Text(icalcomponent_get_summary(component));
    facts.start =
        TimeOf(component, icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY),
               &facts.unknownZone);
    facts.cancelled = icalcomponent_get_status(component) == ICAL_STATUS_CANCELLED;
    // DTEND wins over DURATION. An unreadable end leaves the duration at 0.
    if (icalproperty* end = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY)) {
        const icaltimetype t = TimeOf(component, end);
        if (!icaltime_is_null_time(t) && icaltime_is_valid_time(t))
            facts.durationSeconds = Seconds(icaltime_subtract(t, facts.start));
    } else if (icalproperty* d =
                   icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY)) {
        facts.durationSeconds = Seconds(icalproperty_get_duration(d));
    }
    // An end before its start would give a negative length; it becomes 0.
    facts.durationSeconds = std::max(0L, facts.durationSeconds);
    for (icalcomponent* alarm = icalcomponent_get_first_component(component, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(component, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger)
            continue;
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        long offset = 0;
        // An absolute trigger is measured against the start and ignored on all-day events. A
        // relative one is its duration, counted from the end with RELATED=END. Example:
        // RELATED=END -PT10M on a one-hour event gives -600 + 3600 = 3000.
        if (!icaltime_is_null_time(value.time)) {
            if (facts.start.is_date)
                continue;
            offset = Seconds(icaltime_subtract(value.time, facts.start));
        } else {
            offset = Seconds(value.duration);
            icalparameter* related =
                icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            if (related && icalparameter_get_related(related) == ICAL_RELATED_END)
                offset += facts.durationSeconds;
        }
        // The smallest offset is kept, which is the earliest alarm. Alarms without a trigger never
        // set hasAlarm.
        if (!facts.hasAlarm || offset < facts.alarmOffset)
            facts.alarmOffset = offset;
        facts.hasAlarm = true;
    }
    return facts;
}

// "Gym with Sam, 6:30 PM (until Feb 12, 6:00 PM)", then the location and the description's
// first line, each on a line of its own, as far as the reminder's text has room.
std::string ReminderText(const EventFacts& facts, const icaltimetype& start)
{
    const std::string summary = Text(icalcomponent_get_summary(facts.component));
    const std::string location = Text(icalcomponent_get_location(facts.component));
    const std::string description = Text(icalcomponent_get_description(facts.component));
    // Without a summary, the description's first line names the reminder.
    std::string first = summary.empty() ? FirstLine(description) : summary;
    const LocalTime own = ToLocal(start);
    // The time is named only when the reminder does not go off at the start itself. That covers an
    // alarm with a nonzero offset; with no alarm, or an offset of 0, it is left out.
    if (facts.hasAlarm && facts.alarmOffset != 0)
        first += ", " + TimeText(own.hour, own.minute);
    // An event that runs into another day names its end; an evening that ends after midnight
    // is no such event.
    constexpr long kHalfDay = 12 * 3600;
    // Events under twelve hours are never checked, so 20:00 to 02:00 names no end.
    if (facts.durationSeconds >= kHalfDay) {
        const LocalTime end = ToLocal(start, facts.durationSeconds);
        if (end.day != own.day)
            first += " (until " +
                     FormatDateText("%b %d", end.day.Year(), end.day.Month(), end.day.Day()) +
                     ", " + TimeText(end.hour, end.minute) + ")";
    }
    std::string text = first;
    if (!location.empty())
        text += "\n" + location;
    // Daybrook's own export writes the whole text as the description, its first line as the
    // summary: that text comes back whole.
    if (!summary.empty() && description.starts_with(summary) && first == summary)
        text = location.empty() ? description
                                : summary + "\n" + location + description.substr(summary.size());
    else if (!summary.empty() && !FirstLine(description).empty() &&
             FirstLine(description) != summary)
        text += "\n" + FirstLine(description);
    return CutText(text, IcalReader::kMaxReminderChars);
}

std::string EventDescription(icalcomponent* component)
{
    // FirstLine already cut the description at its break. The replacements below therefore matter
    // for a summary that holds line breaks.
    std::string text = Text(icalcomponent_get_summary(component));
    if (text.empty())
        text = FirstLine(Text(icalcomponent_get_description(component)));
    // The events file keeps one line per event: no line breaks inside.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// A rule's parts that Daybrook items can hold, with its text for the report.
struct RuleParts {
    icalrecurrencetype_frequency freq = ICAL_NO_RECURRENCE;
    std::string text;
    std::vector<int> byDay;
    std::vector<int> byMonthDay;
    std::vector<int> byMonth;
};

// Why a rule cannot be kept as one Daybrook repeat; None when it can as far as its parts go.
IcalRuleLimit Unsupported(const icalrecurrencetype& rule)
{
    // The interval is checked first. BYDAY, BYMONTHDAY and BYMONTH are left for KeepTimedRule and
    // KeepAllDayRule, and COUNT and UNTIL are left for the caller.
    if (rule.interval > 1)
        return IcalRuleLimit::Interval;
    if (!Values(rule.by_second).empty() || !Values(rule.by_minute).empty() ||
        !Values(rule.by_hour).empty() || !Values(rule.by_year_day).empty() ||
        !Values(rule.by_week_no).empty() || !Values(rule.by_set_pos).empty())
        return IcalRuleLimit::RuleParts;
    return IcalRuleLimit::None;
}

bool IsFinite(const icalrecurrencetype& rule)
{
    return rule.count > 0 || !icaltime_is_null_time(rule.until);
}

// The occurrences of a repeating component, as the rules, RDATEs, EXDATEs and overrides give
// them, cut at the horizon or after kMaxOccurrences.
struct Expansion {
    std::vector<icaltimetype> starts; // from now on, in order
    // This counts occurrences only tallied as too early as well as those dropped as passed.
    int passed = 0;
    bool cut = false;
    CalDate lastDay; // the last day taken when cut
};

Expansion Expand(const EventFacts& facts, const std::set<std::string>& replaced,
                 std::optional<CalDate> horizon, int keepPastDays)
{
    // Keying by occurrence id also drops an occurrence that several rules or an RDATE produce
    // twice.
    std::map<std::string, icaltimetype> all; // ordered by identity is not time order: sort later
    std::set<std::string> excluded;
    icalcomponent* c = facts.component;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
        icaltimetype t = TimeOf(c, p);
        // A DATE EXDATE on a timed event excludes every occurrence on that day through a "day:"
        // key.
        if (t.is_date && !facts.start.is_date) {
            excluded.insert("day:" + Format("%04d%02d%02d", t.year, t.month, t.day));
            continue;
        }
        excluded.insert(OccurrenceId(t));
    }
    constexpr int kMaxSteps = 200000; // a rule from long ago stops somewhere
    // A finite rule has no horizon; it is bounded only by its own end, kMaxSteps and the size cap.
    const CalDate stop = horizon ? *horizon : CalDate(9999, 12, 31);
    // Occurrences well before the days kept are only counted, so a rule from long ago does
    // not fill the list before it reaches today.
    CalDate early(Clock::Now());
    // Occurrences whose alarm day falls before this are counted as passed and never enter all, so
    // the size cap below goes to days near today.
    for (int i = 0; i < keepPastDays + 2; ++i)
        early.PrevDay();
    Expansion expansion;
    auto consider = [&](icaltimetype t) {
        // Each occurrence takes the start's zone and date flag, so its id and its local day are
        // worked out the same way as for the start.
        t.zone = facts.start.zone;
        t.is_date = facts.start.is_date;
        const std::string id = OccurrenceId(t);
        // An occurrence is skipped when an EXDATE names it or its day, when an override replaces
        // it, or when it is already held.
        if (excluded.count(id) || replaced.count(id) ||
            excluded.count("day:" + Format("%04d%02d%02d", t.year, t.month, t.day)) ||
            all.count(id))
            return;
        if (early.IsLaterThan(ToLocal(t, facts.alarmOffset).day))
            ++expansion.passed;
        else
            all.emplace(id, t);
    };
    if (!icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY))
        consider(facts.start); // with extra dates only, the start is the first of them
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY)) {
        // A rule that libical cannot iterate is passed over without a report.
        icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(p), facts.start);
        if (!it)
            continue;
        int steps = 0;
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it)) {
            // The limits are kMaxSteps per rule, a local day beyond stop, or all holding more than
            // four times kMaxOccurrences. The margin leaves room for entries later dropped as
            // passed.
            if (++steps > kMaxSteps || ToLocal(t).day.IsLaterThan(stop) ||
                static_cast<int>(all.size()) > IcalReader::kMaxOccurrences * 4)
                break;
            consider(t);
        }
        icalrecur_iterator_free(it);
    }
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
        const icaltimetype t = TimeOf(c, p);
        if (!icaltime_is_null_time(t))
            consider(t);
    }
    std::vector<icaltimetype> ordered;
    for (const auto& entry : all)
        ordered.push_back(entry.second);
    std::sort(ordered.begin(), ordered.end(), [](const icaltimetype& a, const icaltimetype& b) {
        return icaltime_compare(a, b) < 0;
    });
    for (const icaltimetype& t : ordered) {
        // The alarm offset applies here, so both the passing test and the stop are judged by when
        // the reminder goes off.
        const LocalTime local = ToLocal(t, facts.alarmOffset);
        if (local.day.IsLaterThan(stop))
            break;
        if (t.is_date ? DayPassed(local.day, keepPastDays) : HasPassed(local, keepPastDays)) {
            ++expansion.passed;
            continue;
        }
        // Passed occurrences do not count toward kMaxOccurrences. Only the ones kept do.
        if (static_cast<int>(expansion.starts.size()) == IcalReader::kMaxOccurrences) {
            expansion.cut = true;
            break;
        }
        expansion.starts.push_back(t);
    }
    if (horizon && !expansion.cut)
        expansion.cut = true; // an unending rule is always cut
    // An unending rule was taken up to its horizon, a long one up to its last item taken.
    if (expansion.cut)
        expansion.lastDay =
            horizon || expansion.starts.empty() ? stop : ToLocal(expansion.starts.back()).day;
    return expansion;
}

// The report's tally for one component.
struct ComponentReport {
    IcalReport& report;
    std::size_t problems;
    std::size_t remarks;

    // The sizes are taken at construction, so Outcome sees only what the component added. With no
    // new problem, madeItems is ignored: no remark means Taken, even with no items.
    explicit ComponentReport(IcalReport& r)
        : report(r), problems(r.problems.size()), remarks(r.remarks.size())
    {
    }
    IcalOutcome Outcome(bool madeItems) const
    {
        if (report.problems.size() > problems)
            return madeItems ? IcalOutcome::TakenInPart : IcalOutcome::NotTaken;
        return report.remarks.size() > remarks ? IcalOutcome::TakenInPart : IcalOutcome::Taken;
    }
};

// Report and items are shared by reference. MapEvent must run for the masters before MapOverride,
// because TakeOverride looks for the master's reminder among the items already made.
class Mapper {
public:
    Mapper(const IcalReader::Options& options, IcalReport& report, IcalItems& items)
        : m_options(options), m_report(report), m_items(items)
    {
    }

    // True when the repeat was kept as one Daybrook rule.
    bool MapEvent(const EventFacts& facts, const std::set<std::string>& replaced);
    void MapOverride(const EventFacts& facts, bool masterExpanded);
    void MapJournal(icalcomponent* component, int index);
    void MapTodo(icalcomponent* component, int index);

private:
    void AddReminder(const EventFacts& facts, const std::string& key, const icaltimetype& start);
    void AddDays(const EventFacts& facts, const std::string& key, const icaltimetype& start);
    bool KeepTimedRule(const EventFacts& facts, const RuleParts& rule, IcalRuleLimit& why);
    bool KeepAllDayRule(const EventFacts& facts, const RuleParts& rule, IcalRuleLimit& why);
    void RemarkExceptions(const EventFacts& facts);
    void TakeSkippedOccurrences(const EventFacts& facts);
    // An override of a repeat kept as a reminder rule, taken as its exception; false when the
    // master is no such reminder or the override cannot be one.
    bool TakeOverride(const EventFacts& facts, const icaltimetype& rid);

    const IcalReader::Options& m_options;
    IcalReport& m_report;
    IcalItems& m_items;

public:
    std::vector<std::pair<int, IcalMapped<TodoItem>>> todos; // order, item
};

ReminderRecord BaseRecord(const EventFacts& facts)
{
    ReminderRecord record;
    // An event without an alarm is shown at its time and never goes off.
    record.flags = ReminderEntry::kShowOnCalendar | (facts.hasAlarm ? 0 : ReminderEntry::kNoAlarm);
    // A cancelled event is still taken, but disabled.
    record.enabled = facts.cancelled ? 0 : 1;
    return record;
}

void Mapper::AddReminder(const EventFacts& facts, const std::string& key, const icaltimetype& start)
{
    // The time and day are those of the alarm in local time. An event at 09:00 with a -PT15M alarm
    // gets "0845".
    const LocalTime local = ToLocal(start, facts.alarmOffset);
    ReminderRecord record = BaseRecord(facts);
    record.time = Format("%02d%02d", local.hour, local.minute);
    record.text = ReminderText(facts, start);
    record.recur = static_cast<std::uint8_t>(RecurKind::Once);
    record.date =
        ReminderDateField(RecurKind::Once, {local.day.Year(), local.day.Month(), local.day.Day()});
    m_items.reminders.push_back({key, facts.index, record});
}

// One special event per day of an all-day event (its end date is exclusive).
void Mapper::AddDays(const EventFacts& facts, const std::string& key, const icaltimetype& start)
{
    constexpr int kMaxDays = 366;
    // Days are whole days of the duration, at least one. A three-day span of 259200 seconds gives
    // 3, and a 36-hour one gives 1.
    const int days = std::max(1, static_cast<int>(facts.durationSeconds / 86400));
    CalDate day(start.year, start.month, start.day);
    SpecialEvent event;
    event.description = EventDescription(facts.component);
    for (int i = 0; i < std::min(days, kMaxDays); ++i, day.NextDay()) {
        event.day = static_cast<std::uint8_t>(day.Day());
        event.month = static_cast<std::uint8_t>(day.Month());
        event.year = static_cast<std::uint16_t>(day.Year());
        // Later days get key/YYYYMMDD, so each day has a key of its own.
        m_items.events.push_back({i == 0 ? key : key + "/" + DayKey(day), facts.index, event});
    }
    if (days > kMaxDays)
        m_report.remarks.push_back(
            IcalRemark::Of(IcalRemarkKind::OnlyFirstDays, facts.summary).Count(kMaxDays));
}

bool Mapper::KeepTimedRule(const EventFacts& facts, const RuleParts& rule, IcalRuleLimit& why)
{
    // The rule is anchored at the alarm's local day and time, not at the event's own.
    const LocalTime local = ToLocal(facts.start, facts.alarmOffset);
    ReminderRecord record = BaseRecord(facts);
    record.time = Format("%02d%02d", local.hour, local.minute);
    record.text = ReminderText(facts, facts.start);
    const ReminderDateParts startDay{local.day.Year(), local.day.Month(), local.day.Day()};
    const auto& [freq, ruleText, byDay, byMonthDay, byMonth] = rule;
    switch (freq) {
    case ICAL_DAILY_RECURRENCE:
        if (!byDay.empty() || !byMonthDay.empty() || !byMonth.empty()) {
            why = IcalRuleLimit::DailyOnEveryDay;
            return false;
        }
        record.recur = static_cast<std::uint8_t>(RecurKind::Daily);
        record.date = ReminderDateField(RecurKind::Daily, startDay);
        break;
    case ICAL_WEEKLY_RECURRENCE: {
        if (!byMonthDay.empty() || !byMonth.empty()) {
            why = IcalRuleLimit::WeeklyOnWeekdaysOnly;
            return false;
        }
        int mask = 0;
        // Without BYDAY, the rule repeats on the weekday of the local start.
        if (byDay.empty())
            mask = 1 << local.day.DayOfWeek();
        for (const int value : byDay) {
            // A counted weekday such as 2MO is rejected for weekly rules.
            if (icalrecurrencetype_day_position(static_cast<short>(value)) != 0) {
                why = IcalRuleLimit::WeeklyOnEverySuchDay;
                return false;
            }
            // libical counts Sunday as 1; the day moves with the conversion to local time.
            const int weekday = PositiveMod(
                icalrecurrencetype_day_day_of_week(static_cast<short>(value)) - 1 + local.dayShift,
                7);
            mask |= 1 << weekday;
        }
        record.recur = static_cast<std::uint8_t>(RecurKind::Weekly);
        record.date = ReminderDateField(RecurKind::Weekly, {.weekdays = mask});
        break;
    }
    case ICAL_MONTHLY_RECURRENCE: {
        if (!byDay.empty() || !byMonth.empty()) {
            why = IcalRuleLimit::MonthlyOnDayOfMonth;
            return false;
        }
        if (byMonthDay.size() > 1) {
            why = IcalRuleLimit::MonthlyOnOneDay;
            return false;
        }
        // A negative BYMONTHDAY, counted from the month's end, gives a day below 1 and is
        // rejected. So is 31 shifted to 32.
        const int day = byMonthDay.empty() ? local.day.Day() : byMonthDay[0] + local.dayShift;
        if (day < 1 || day > 31) {
            why = IcalRuleLimit::MonthlyCountedFromStart;
            return false;
        }
        record.recur = static_cast<std::uint8_t>(RecurKind::Monthly);
        record.date = ReminderDateField(RecurKind::Monthly, {.day = day});
        break;
    }
    case ICAL_YEARLY_RECURRENCE: {
        if (!byDay.empty() || byMonth.size() > 1 || byMonthDay.size() > 1) {
            why = IcalRuleLimit::YearlyOnOneDate;
            return false;
        }
        // Only the day is shifted, never the month. It is checked against that month in the leap
        // year 2000, so February 29 passes.
        const int month = byMonth.empty() ? local.day.Month() : byMonth[0];
        const int day = byMonthDay.empty() ? local.day.Day() : byMonthDay[0] + local.dayShift;
        if (!byMonthDay.empty() && (day < 1 || day > DaysInMonth(month, 2000))) {
            why = IcalRuleLimit::YearlyCountedFromStart;
            return false;
        }
        record.recur = static_cast<std::uint8_t>(RecurKind::Yearly);
        record.date = ReminderDateField(RecurKind::Yearly, {.month = month, .day = day});
        break;
    }
    default:
        why = IcalRuleLimit::ReminderFrequency;
        return false;
    }
    // The key is the UID alone; TakeOverride finds the master by it.
    m_items.reminders.push_back({facts.uid, facts.index, record});
    TakeSkippedOccurrences(facts);
    return true;
}

// The EXDATEs from today on of a repeat kept as a reminder rule: its skipped occurrences.
void Mapper::TakeSkippedOccurrences(const EventFacts& facts)
{
    icalcomponent* c = facts.component;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = TimeOf(c, p);
        if (icaltime_is_null_time(t))
            continue;
        const LocalTime local = t.is_date ? ToLocal(t) : ToLocal(t, facts.alarmOffset);
        // nullopt marks a skipped day, while TakeOverride stores a time for a moved one. The day
        // is keyed the same way in both.
        if (!DayPassed(local.day))
            m_items.exceptions[facts.uid][DbReminderExceptions::DayKey(local.day)] = std::nullopt;
    }
}

bool Mapper::KeepAllDayRule(const EventFacts& facts, const RuleParts& rule, IcalRuleLimit& why)
{
    // Anything longer than one day falls back to one item per occurrence.
    if (facts.durationSeconds > 86400) {
        why = IcalRuleLimit::EventLastsOneDay;
        return false;
    }
    SpecialEvent event;
    event.description = EventDescription(facts.component);
    const icaltimetype& start = facts.start;
    const auto& [freq, ruleText, byDay, byMonthDay, byMonth] = rule;
    if (freq == ICAL_YEARLY_RECURRENCE && byDay.empty() && byMonth.size() <= 1 &&
        byMonthDay.size() <= 1) {
        event.month = static_cast<std::uint8_t>(byMonth.empty() ? start.month : byMonth[0]);
        event.day = static_cast<std::uint8_t>(byMonthDay.empty() ? start.day : byMonthDay[0]);
        if (!byMonthDay.empty() && byMonthDay[0] < 1) {
            why = IcalRuleLimit::EventCountedFromStart;
            return false;
        }
    } else if (freq == ICAL_YEARLY_RECURRENCE && byDay.size() == 1 && byMonth.size() == 1 &&
               byMonthDay.empty()) {
        const int position = icalrecurrencetype_day_position(static_cast<short>(byDay[0]));
        if (position == 0 || position < -1 || position > 5) {
            why = IcalRuleLimit::EventWeekdayPosition;
            return false;
        }
        event.kind = SpecialEvent::kWeekdayRule;
        event.occurrence = static_cast<std::uint8_t>(position == -1 ? 0 : position);
        event.weekday = static_cast<std::uint8_t>(
            icalrecurrencetype_day_day_of_week(static_cast<short>(byDay[0])) - 1);
        event.month = static_cast<std::uint8_t>(byMonth[0]);
    } else if (freq == ICAL_MONTHLY_RECURRENCE && byDay.empty() && byMonth.empty() &&
               byMonthDay.size() <= 1) {
        event.day = static_cast<std::uint8_t>(byMonthDay.empty() ? start.day : byMonthDay[0]);
        if (!byMonthDay.empty() && byMonthDay[0] < 1) {
            why = IcalRuleLimit::EventCountedFromStart;
            return false;
        }
    } else {
        why = IcalRuleLimit::EventFrequency;
        return false;
    }
    m_items.events.push_back({facts.uid, facts.index, event});
    // The EXDATEs of the rule are only reported, not applied.
    RemarkExceptions(facts);
    return true;
}

// Each cancelled occurrence from today on of an event kept as a rule gets its line: Daybrook's
// events skip no years, so it is still shown.
void Mapper::RemarkExceptions(const EventFacts& facts)
{
    icalcomponent* c = facts.component;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = TimeOf(c, p);
        if (icaltime_is_null_time(t))
            continue;
        // The exception is converted without the alarm offset, unlike TakeSkippedOccurrences.
        const LocalTime local = ToLocal(t);
        if (t.is_date ? DayPassed(local.day) : HasPassed(local))
            continue;
        m_report.remarks.push_back(
            IcalRemark::Of(IcalRemarkKind::CancelledStillShown, facts.summary)
                .When(t.is_date ? DayText(local.day) : WhenText(local)));
    }
}

bool Mapper::MapEvent(const EventFacts& facts, const std::set<std::string>& replaced)
{
    const ComponentReport tally(m_report);
    const std::size_t before = m_items.reminders.size() + m_items.events.size();
    // Every return path goes through done, so the outcome is written once, from the snapshot taken
    // above.
    auto done = [&](bool keptAsRule) {
        m_items.outcomes[facts.index] =
            tally.Outcome(m_items.reminders.size() + m_items.events.size() > before);
        return keptAsRule;
    };
    if (icaltime_is_null_time(facts.start) || !icaltime_is_valid_time(facts.start)) {
        m_report.problems.push_back(IcalRemark::Of(IcalRemarkKind::NoValidStart, facts.summary));
        return done(false);
    }
    if (facts.unknownZone)
        m_report.remarks.push_back(IcalRemark::Of(IcalRemarkKind::UnknownZone, facts.summary));
    // The alarm of an all-day event is not carried into its day items.
    if (facts.start.is_date && facts.hasAlarm)
        m_report.remarks.push_back(IcalRemark::Of(IcalRemarkKind::AlarmNotKept, facts.summary));
    const bool allDay = facts.start.is_date;
    icalproperty* first = icalcomponent_get_first_property(facts.component, ICAL_RRULE_PROPERTY);
    const bool hasDates =
        icalcomponent_get_first_property(facts.component, ICAL_RDATE_PROPERTY) != nullptr;
    // A one-time all-day event is added even when its day has passed. A timed one is checked
    // against keepPastDays.
    if (!first && !hasDates) {
        if (allDay) {
            AddDays(facts, facts.uid, facts.start);
            return done(false);
        }
        const LocalTime local = ToLocal(facts.start, facts.alarmOffset);
        if (HasPassed(local, m_options.keepPastDays)) {
            m_report.problems.push_back(
                IcalRemark::Of(IcalRemarkKind::OneTimePassed, facts.summary).When(WhenText(local)));
            return done(false);
        }
        AddReminder(facts, facts.uid, facts.start);
        return done(false);
    }

    // A repeat: kept as one Daybrook rule where one can hold it exactly, else its occurrences.
    IcalRuleLimit why = IcalRuleLimit::None;
    // This rule text appears in the report. An event with only RDATEs reads as "RDATE".
    std::string ruleText = first ? RuleText(icalproperty_get_rrule(first)) : "RDATE";
    // RDATEs alone are finite. An RRULE is finite only with COUNT or UNTIL and no second rule.
    bool finite = !first;
    if (first) {
        const icalrecurrencetype rule = icalproperty_get_rrule(first);
        const bool several =
            icalcomponent_get_next_property(facts.component, ICAL_RRULE_PROPERTY) != nullptr;
        finite = IsFinite(rule) && !several;
        // Reasons are checked in order: several rules, then RDATEs, then unsupported parts, then
        // an end. A finite rule is therefore always taken one occurrence at a time.
        why = several    ? IcalRuleLimit::SeveralRules
              : hasDates ? IcalRuleLimit::ExtraDates
                         : Unsupported(rule);
        if (why == IcalRuleLimit::None && IsFinite(rule))
            why = IcalRuleLimit::HasEnd;
        if (why == IcalRuleLimit::None) {
            const RuleParts parts{rule.freq, ruleText, Values(rule.by_day),
                                  Values(rule.by_month_day), Values(rule.by_month)};
            // On failure, why keeps the reason for the remark made below.
            if (allDay ? KeepAllDayRule(facts, parts, why) : KeepTimedRule(facts, parts, why))
                return done(true);
        }
    }

    std::optional<CalDate> horizon;
    if (!finite) {
        CalDate end(Clock::Now());
        for (int i = 0; i < IcalReader::kHorizonMonths; ++i)
            end.NextMonth();
        // The day is clamped to the target month. Today the 31st with a 30-day target month gives
        // the 30th.
        end = CalDate(end.Year(), end.Month(),
                      std::min(CalDate(Clock::Now()).Day(), DaysInMonth(end.Month(), end.Year())));
        horizon = end;
    }
    const Expansion expansion = Expand(facts, replaced, horizon, m_options.keepPastDays);
    m_report.passedOccurrences += expansion.passed;
    m_items.passedOccurrences += expansion.passed;
    // A finite repeat with no occurrence left is a problem; an unending one with none up to the
    // horizon is another.
    if (expansion.starts.empty()) {
        if (finite)
            m_report.problems.push_back(
                IcalRemark::Of(IcalRemarkKind::AllOccurrencesPassed, facts.summary)
                    .Rule(ruleText)
                    .Count(expansion.passed));
        else
            m_report.problems.push_back(IcalRemark::Of(IcalRemarkKind::NoDayAhead, facts.summary)
                                            .Rule(ruleText)
                                            .Reason(why));
        return done(false);
    }
    for (const icaltimetype& start : expansion.starts) {
        // Each occurrence gets the key uid#occurrence id, so a later import meets the same keys.
        const std::string key = facts.uid + "#" + OccurrenceId(start);
        if (allDay)
            AddDays(facts, key, start);
        else
            AddReminder(facts, key, start);
    }
    if (expansion.cut) {
        m_report.remarks.push_back(IcalRemark::Of(finite ? IcalRemarkKind::TooManyOccurrences
                                                         : IcalRemarkKind::TakenOneByOne,
                                                  facts.summary)
                                       .When(DayText(expansion.lastDay))
                                       .Rule(ruleText)
                                       .Reason(finite ? IcalRuleLimit::None : why)
                                       .Count(static_cast<int>(expansion.starts.size()))
                                       .AllDay(allDay));
    }
    // False here makes CalendarToItems record the UID as taken one by one, so its overrides are
    // added as items of their own.
    return done(false);
}

// A moved or cancelled occurrence (a component with a RECURRENCE-ID): applied where its
// master's occurrences were taken one by one, else listed.
void Mapper::MapOverride(const EventFacts& facts, bool masterExpanded)
{
    const ComponentReport tally(m_report);
    const std::size_t before = m_items.reminders.size() + m_items.events.size();
    icalproperty* ridProperty =
        icalcomponent_get_first_property(facts.component, ICAL_RECURRENCEID_PROPERTY);
    const icaltimetype rid = TimeOf(facts.component, ridProperty);
    const std::string key = facts.uid + "#" + OccurrenceId(rid);
    const LocalTime ridLocal = ToLocal(rid);
    const std::string ridText = rid.is_date ? DayText(ridLocal.day) : WhenText(ridLocal);
    // Here the master was kept as a rule. Only a reminder rule can take the override; a yearly or
    // monthly all-day rule cannot, and the override is reported instead.
    if (!masterExpanded && TakeOverride(facts, rid)) {
        m_items.outcomes[facts.index] = tally.Outcome(true);
        return;
    }
    if (!masterExpanded) {
        m_report.problems.push_back(
            IcalRemark::Of(IcalRemarkKind::OccurrenceNotApplied, facts.summary)
                .When(ridText)
                .Cancelled(facts.cancelled));
    } else if (!facts.cancelled && !icaltime_is_null_time(facts.start)) {
        // All-day overrides are added without any passed check.
        if (facts.start.is_date) {
            AddDays(facts, key, facts.start);
        } else if (HasPassed(ToLocal(facts.start, facts.alarmOffset), m_options.keepPastDays)) {
            ++m_report.passedOccurrences;
            ++m_items.passedOccurrences;
        } else {
            AddReminder(facts, key, facts.start);
        }
    }
    m_items.outcomes[facts.index] =
        tally.Outcome(m_items.reminders.size() + m_items.events.size() > before);
}

bool Mapper::TakeOverride(const EventFacts& facts, const icaltimetype& rid)
{
    const bool masterIsReminder =
        std::any_of(m_items.reminders.begin(), m_items.reminders.end(),
                    [&](const IcalMapped<ReminderRecord>& r) { return r.key == facts.uid; });
    // A moved occurrence needs a timed start; a cancelled one needs only its RECURRENCE-ID.
    if (!masterIsReminder || icaltime_is_null_time(rid) ||
        (!facts.cancelled && (icaltime_is_null_time(facts.start) || facts.start.is_date)))
        return false;
    // The original day is keyed like TakeSkippedOccurrences does it, with the alarm offset for
    // timed occurrences.
    const LocalTime occurrence = rid.is_date ? ToLocal(rid) : ToLocal(rid, facts.alarmOffset);
    std::optional<CalDateTime> moved;
    if (!facts.cancelled) {
        const LocalTime to = ToLocal(facts.start, facts.alarmOffset);
        moved = CalDateTime(to.day.Year(), to.day.Month(), to.day.Day(), to.hour, to.minute);
    }
    // A second override for the same day replaces the first.
    m_items.exceptions[facts.uid][DbReminderExceptions::DayKey(occurrence.day)] = moved;
    return true;
}

void Mapper::MapJournal(icalcomponent* component, int index)
{
    const ComponentReport tally(m_report);
    const icaltimetype start =
        TimeOf(component, icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY));
    // The note's text is the description, else the summary. The summary is still what the report
    // names.
    std::string text = Text(icalcomponent_get_description(component));
    if (text.empty())
        text = Text(icalcomponent_get_summary(component));
    const std::string summary = Text(icalcomponent_get_summary(component));
    if (icaltime_is_null_time(start))
        m_report.problems.push_back(IcalRemark::Of(IcalRemarkKind::JournalWithoutDate, summary));
    else if (text.empty())
        m_report.problems.push_back(IcalRemark::Of(IcalRemarkKind::JournalWithoutText, summary));
    else
        m_items.notes.push_back({UidOf(component), index, {ToLocal(start).day, text}});
    // A note counts as no item here, so a note taken without remarks is Taken.
    m_items.outcomes[index] = tally.Outcome(false);
}

void Mapper::MapTodo(icalcomponent* component, int index)
{
    TodoItem item;
    item.desc = Text(icalcomponent_get_summary(component));
    item.notes = Text(icalcomponent_get_description(component));
    int percent = 0;
    if (icalproperty* p =
            icalcomponent_get_first_property(component, ICAL_PERCENTCOMPLETE_PROPERTY))
        percent = std::clamp(icalproperty_get_percentcomplete(p), 0, 100);
    // COMPLETED status, or any COMPLETED property, forces 100, whatever the percentage said; 45
    // becomes "45%" otherwise.
    if (icalcomponent_get_status(component) == ICAL_STATUS_COMPLETED ||
        icalcomponent_get_first_property(component, ICAL_COMPLETED_PROPERTY))
        percent = 100;
    item.completion = std::to_string(percent) + "%";
    int order = INT_MAX;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        // Daybrook's own order first; other task apps keep theirs in X-APPLE-SORT-ORDER.
        const std::string name = Text(icalproperty_get_x_name(p));
        // X-DAYBROOK-ORDER wins wherever it stands, and the last one wins if there are several.
        // X-APPLE-SORT-ORDER is used only while no order is set. atoi reads non-numbers as 0.
        if (name == "X-DAYBROOK-ORDER" || (name == "X-APPLE-SORT-ORDER" && order == INT_MAX))
            order = std::atoi(Text(icalproperty_get_x(p)).c_str());
    }
    if (order != INT_MAX)
        item.order = order;
    todos.push_back({order, {UidOf(component), index, item}});
    m_items.outcomes[index] = IcalOutcome::Taken;
}

} // namespace

IcalItems IcalReader::CalendarToItems(icalcomponent* root, const Options& options,
                                      IcalReport& report)
{
    IcalItems items;
    std::vector<icalcomponent*> calendars;
    // The root is either one calendar or a container of calendars.
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root);
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    // Every item of the file first, so that overrides find their masters wherever they stand.
    std::vector<icalcomponent*> components;
    for (icalcomponent* calendar : calendars) {
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT ||
                kind == ICAL_VJOURNAL_COMPONENT)
                components.push_back(c);
        }
    }
    // Outcomes cover every component and start as NotTaken.
    items.outcomes.assign(components.size(), IcalOutcome::NotTaken);
    Mapper mapper(options, report, items);
    std::map<std::string, std::set<std::string>> overrides; // master UID -> occurrence ids
    std::vector<EventFacts> events;
    for (std::size_t i = 0; i < components.size(); ++i) {
        icalcomponent* c = components[i];
        const int index = static_cast<int>(i);
        switch (icalcomponent_isa(c)) {
        case ICAL_VEVENT_COMPONENT: {
            events.push_back(ReadFacts(c, index));
            // The overrides' occurrence ids, collected per master UID, reach MapEvent as replaced.
            if (icalproperty* rid = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
                overrides[events.back().uid].insert(OccurrenceId(TimeOf(c, rid)));
            break;
        }
        case ICAL_VJOURNAL_COMPONENT:
            mapper.MapJournal(c, index);
            break;
        default:
            mapper.MapTodo(c, index);
            break;
        }
    }
    // Masters first, then their overrides, which need to know how the master was taken.
    std::set<std::string> expanded; // UIDs whose occurrences were taken one by one
    std::set<std::string> masters;
    for (const EventFacts& facts : events) {
        if (icalcomponent_get_first_property(facts.component, ICAL_RECURRENCEID_PROPERTY))
            continue;
        masters.insert(facts.uid);
        const auto found = overrides.find(facts.uid);
        const std::set<std::string> none;
        // Any false result, including a one-time event or a failure, marks the UID as expanded.
        if (!mapper.MapEvent(facts, found == overrides.end() ? none : found->second))
            expanded.insert(facts.uid);
    }
    for (const EventFacts& facts : events) {
        if (!icalcomponent_get_first_property(facts.component, ICAL_RECURRENCEID_PROPERTY))
            continue;
        // An occurrence without its master in the file stands alone.
        mapper.MapOverride(facts, !masters.count(facts.uid) || expanded.count(facts.uid));
    }
    // Items with an order of their own come in that order, the others after them as they stand.
    std::stable_sort(mapper.todos.begin(), mapper.todos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& todo : mapper.todos)
        items.todos.push_back(std::move(todo.second));
    // Every reminder gets the default sound.
    for (auto& reminder : items.reminders)
        reminder.item.soundFile = options.defaultSound;
    return items;
}

} // namespace daybrook
