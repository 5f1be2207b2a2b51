#include "ical/IcalImport.h"

#include "calendar/DateUtils.h"
#include "calendar/SpecialEventList.h"
#include "db/DbBase.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "ical/DbIcalUids.h"
#include "ical/IcalZone.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "reminders/ReminderDateField.h"
#include "reminders/ReminderEntry.h"
#include "reminders/ReminderSettings.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>

namespace daybrook {

namespace {

struct LocalStart {
    CalDate day;
    int hour = 0;
    int minute = 0;
    int dayShift = 0; // local day minus the day in the event's own zone
};

// The start as local wall-clock time: zoned and UTC times are converted, floating ones kept.
LocalStart ToLocal(const icaltimetype& t)
{
    LocalStart local;
    local.day = CalDate(t.year, t.month, t.day);
    local.hour = t.hour;
    local.minute = t.minute;
    if (t.is_date || !t.zone)
        return local;
    const std::time_t when = icaltime_as_timet_with_zone(t, t.zone);
    std::tm tm{};
    localtime_r(&when, &tm);
    local.day = CalDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    local.hour = tm.tm_hour;
    local.minute = tm.tm_min;
    local.dayShift = local.day.DaysBetween(CalDate(t.year, t.month, t.day));
    return local;
}

std::string Text(const char* text)
{
    return text ? text : "";
}

// The component's UID; without one, a stable hash of its text stands in so that a second
// import of the same file still finds it.
std::string UidOf(icalcomponent* component)
{
    const std::string uid = Text(icalcomponent_get_uid(component));
    if (!uid.empty())
        return uid;
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : Text(icalcomponent_as_ical_string(component))) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return Format("daybrook-content-%016llx", static_cast<unsigned long long>(hash));
}

std::string RuleText(const icalrecurrencetype& rule)
{
    char* text = icalrecurrencetype_as_string_r(const_cast<icalrecurrencetype*>(&rule));
    std::string result = "RRULE:" + Text(text);
    free(text);
    return result;
}

template <std::size_t N>
std::vector<int> Values(const short (&list)[N])
{
    std::vector<int> values;
    for (std::size_t i = 0; i < N && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        values.push_back(list[i]);
    return values;
}

// Parts of a rule no Daybrook item can hold; "" when there are none.
std::string Unsupported(const icalrecurrencetype& rule)
{
    if (rule.interval > 1)
        return "Daybrook's repeats have no interval";
    if (rule.count > 0 || !icaltime_is_null_time(rule.until))
        return "Daybrook's repeats have no end";
    if (!Values(rule.by_second).empty() || !Values(rule.by_minute).empty() ||
        !Values(rule.by_hour).empty() || !Values(rule.by_year_day).empty() ||
        !Values(rule.by_week_no).empty() || !Values(rule.by_set_pos).empty())
        return "Daybrook repeats on days, not on these parts of a rule";
    return {};
}

// A rule's parts that Daybrook items can hold, with its text for the report.
struct RuleParts {
    icalrecurrencetype_frequency freq = ICAL_NO_RECURRENCE;
    std::string text;
    std::vector<int> byDay;
    std::vector<int> byMonthDay;
    std::vector<int> byMonth;

    // The report's line for an item whose rule Daybrook cannot hold.
    std::string Refusal(const std::string& name, const std::string& why) const
    {
        return name + ": " + text + " — " + why;
    }
};

// The component's one RRULE split into its parts; nullopt, with the reason in the report, when
// it has several rules or parts no Daybrook item can hold.
std::optional<RuleParts> ReadRule(icalcomponent* component, icalproperty* ruleProperty,
                                  const std::string& name, IcalReport& report)
{
    if (icalcomponent_get_next_property(component, ICAL_RRULE_PROPERTY)) {
        report.problems.push_back(name + " — more than one RRULE");
        return std::nullopt;
    }
    const icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
    RuleParts parts{rule.freq, RuleText(rule), Values(rule.by_day), Values(rule.by_month_day),
                    Values(rule.by_month)};
    if (const std::string why = Unsupported(rule); !why.empty()) {
        report.problems.push_back(parts.Refusal(name, why));
        return std::nullopt;
    }
    return parts;
}

std::string Name(icalcomponent* component)
{
    const std::string summary = Text(icalcomponent_get_summary(component));
    return summary.empty() ? "(no summary)" : "\"" + summary + "\"";
}

std::string DescriptionOr(icalcomponent* component, const std::string& fallback)
{
    const std::string description = Text(icalcomponent_get_description(component));
    return description.empty() ? fallback : description;
}

void MapTimedEvent(icalcomponent* component, const icaltimetype& start, IcalImport::Items& items,
                   IcalReport& report)
{
    const std::string name = "Event " + Name(component);
    const LocalStart local = ToLocal(start);
    ReminderRecord record;
    record.time = Format("%02d%02d", local.hour, local.minute);
    record.text = Text(icalcomponent_get_summary(component));
    if (record.text.empty())
        record.text = Text(icalcomponent_get_description(component));
    record.flags = ReminderEntry::kShowOnCalendar;
    record.enabled = icalcomponent_get_status(component) == ICAL_STATUS_CANCELLED ? 0 : 1;
    const ReminderDateParts startDay{local.day.Year(), local.day.Month(), local.day.Day()};

    icalproperty* ruleProperty = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY);
    if (!ruleProperty) {
        const SystemTime now = Clock::Now();
        const CalDate today(now);
        if (today.IsLaterThan(local.day) ||
            (today == local.day && now.hour * 60 + now.minute > local.hour * 60 + local.minute)) {
            report.problems.push_back(name + " — " +
                                      Format("%04d-%02d-%02d %02d:%02d", local.day.Year(),
                                             local.day.Month(), local.day.Day(), local.hour,
                                             local.minute) +
                                      " has passed; Daybrook's one-time reminders are for "
                                      "times to come");
            return;
        }
        record.recur = static_cast<std::uint8_t>(RecurKind::Once);
        record.date = ReminderDateField(RecurKind::Once, startDay);
        items.reminders.emplace_back(UidOf(component), record);
        return;
    }
    const std::optional<RuleParts> rule = ReadRule(component, ruleProperty, name, report);
    if (!rule)
        return;
    const auto& [freq, ruleText, byDay, byMonthDay, byMonth] = *rule;
    auto refuse = [&](const std::string& why) {
        report.problems.push_back(rule->Refusal(name, why));
    };
    switch (freq) {
    case ICAL_DAILY_RECURRENCE:
        if (!byDay.empty() || !byMonthDay.empty() || !byMonth.empty())
            return refuse("Daybrook's daily reminders repeat on every day");
        record.recur = static_cast<std::uint8_t>(RecurKind::Daily);
        record.date = ReminderDateField(RecurKind::Daily, startDay);
        break;
    case ICAL_WEEKLY_RECURRENCE: {
        if (!byMonthDay.empty() || !byMonth.empty())
            return refuse("Daybrook's weekly reminders repeat on weekdays only");
        int mask = 0;
        if (byDay.empty())
            mask = 1 << local.day.DayOfWeek();
        for (const int value : byDay) {
            if (icalrecurrencetype_day_position(static_cast<short>(value)) != 0)
                return refuse("Daybrook's weekly reminders repeat on every such weekday");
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
        if (!byDay.empty() || !byMonth.empty())
            return refuse("Daybrook's monthly reminders repeat on a day of the month");
        if (byMonthDay.size() > 1)
            return refuse("Daybrook's monthly reminders repeat on one day of the month");
        const int day = byMonthDay.empty() ? local.day.Day() : byMonthDay[0] + local.dayShift;
        if (day < 1 || day > 31)
            return refuse("Daybrook's monthly reminders repeat on a day counted from the start");
        record.recur = static_cast<std::uint8_t>(RecurKind::Monthly);
        record.date = ReminderDateField(RecurKind::Monthly, {.day = day});
        break;
    }
    case ICAL_YEARLY_RECURRENCE: {
        if (!byDay.empty() || byMonth.size() > 1 || byMonthDay.size() > 1)
            return refuse("Daybrook's yearly reminders repeat on one date of the year");
        int month = byMonth.empty() ? local.day.Month() : byMonth[0];
        int day = byMonthDay.empty() ? local.day.Day() : byMonthDay[0] + local.dayShift;
        if (!byMonthDay.empty() && (day < 1 || day > DaysInMonth(month, 2000)))
            return refuse("Daybrook's yearly reminders repeat on a date counted from the start");
        record.recur = static_cast<std::uint8_t>(RecurKind::Yearly);
        record.date = ReminderDateField(RecurKind::Yearly, {.month = month, .day = day});
        break;
    }
    default:
        return refuse("Daybrook's reminders repeat daily, weekly, monthly or yearly");
    }
    if (icalcomponent_get_first_property(component, ICAL_EXDATE_PROPERTY))
        report.remarks.push_back(name + " — EXDATE dropped: Daybrook's reminders skip no days");
    items.reminders.emplace_back(UidOf(component), record);
}

void MapAllDayEvent(icalcomponent* component, const icaltimetype& start, IcalImport::Items& items,
                    IcalReport& report)
{
    const std::string name = "Event " + Name(component);
    SpecialEvent event;
    event.description = Text(icalcomponent_get_summary(component));
    if (event.description.empty())
        event.description = Text(icalcomponent_get_description(component));
    // The events file keeps one line per event: no line breaks or field bars inside.
    std::replace(event.description.begin(), event.description.end(), '\n', ' ');
    std::replace(event.description.begin(), event.description.end(), '\r', ' ');
    icalproperty* ruleProperty = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY);
    if (!ruleProperty) {
        event.day = static_cast<std::uint8_t>(start.day);
        event.month = static_cast<std::uint8_t>(start.month);
        event.year = static_cast<std::uint16_t>(start.year);
        items.events.emplace_back(UidOf(component), event);
        return;
    }
    const std::optional<RuleParts> rule = ReadRule(component, ruleProperty, name, report);
    if (!rule)
        return;
    const auto& [freq, ruleText, byDay, byMonthDay, byMonth] = *rule;
    auto refuse = [&](const std::string& why) {
        report.problems.push_back(rule->Refusal(name, why));
    };
    if (freq == ICAL_YEARLY_RECURRENCE && byDay.empty() && byMonth.size() <= 1 &&
        byMonthDay.size() <= 1) {
        event.month = static_cast<std::uint8_t>(byMonth.empty() ? start.month : byMonth[0]);
        event.day = static_cast<std::uint8_t>(byMonthDay.empty() ? start.day : byMonthDay[0]);
        if (event.day < 1)
            return refuse("Daybrook's events fall on a day counted from the start");
    } else if (freq == ICAL_YEARLY_RECURRENCE && byDay.size() == 1 && byMonth.size() == 1 &&
               byMonthDay.empty()) {
        const int position = icalrecurrencetype_day_position(static_cast<short>(byDay[0]));
        if (position == 0 || position < -1 || position > 5)
            return refuse("Daybrook's events fall on the first to fifth or the last weekday");
        event.kind = SpecialEvent::kWeekdayRule;
        event.occurrence = static_cast<std::uint8_t>(position == -1 ? 0 : position);
        event.weekday = static_cast<std::uint8_t>(
            icalrecurrencetype_day_day_of_week(static_cast<short>(byDay[0])) - 1);
        event.month = static_cast<std::uint8_t>(byMonth[0]);
    } else if (freq == ICAL_MONTHLY_RECURRENCE && byDay.empty() && byMonth.empty() &&
               byMonthDay.size() <= 1) {
        event.day = static_cast<std::uint8_t>(byMonthDay.empty() ? start.day : byMonthDay[0]);
        if (event.day < 1)
            return refuse("Daybrook's events fall on a day counted from the start");
    } else {
        return refuse("Daybrook's events repeat yearly on a date or a weekday of a month, or "
                      "monthly on a day");
    }
    if (icalcomponent_get_first_property(component, ICAL_EXDATE_PROPERTY))
        report.remarks.push_back(name + " — EXDATE dropped: Daybrook's events skip no years");
    items.events.emplace_back(UidOf(component), event);
}

void MapEvent(icalcomponent* component, IcalImport::Items& items, IcalReport& report)
{
    const icaltimetype start = icalcomponent_get_dtstart(component);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
        report.problems.push_back("Event " + Name(component) + " — it has no valid DTSTART");
        return;
    }
    if (start.is_date)
        MapAllDayEvent(component, start, items, report);
    else
        MapTimedEvent(component, start, items, report);
}

void MapJournal(icalcomponent* component, IcalImport::Items& items, IcalReport& report)
{
    const icaltimetype start = icalcomponent_get_dtstart(component);
    if (icaltime_is_null_time(start)) {
        report.problems.push_back("Journal " + Name(component) + " — it has no date");
        return;
    }
    const std::string text = DescriptionOr(component, Text(icalcomponent_get_summary(component)));
    if (text.empty()) {
        report.problems.push_back("Journal " + Name(component) + " — it has no text");
        return;
    }
    items.notes.push_back({UidOf(component), {ToLocal(start).day, text}});
}

void MapTodo(icalcomponent* component,
             std::vector<std::pair<int, std::pair<std::string, TodoItem>>>& todos)
{
    TodoItem item;
    item.desc = Text(icalcomponent_get_summary(component));
    item.notes = Text(icalcomponent_get_description(component));
    int percent = 0;
    if (icalproperty* p =
            icalcomponent_get_first_property(component, ICAL_PERCENTCOMPLETE_PROPERTY))
        percent = std::clamp(icalproperty_get_percentcomplete(p), 0, 100);
    if (icalcomponent_get_status(component) == ICAL_STATUS_COMPLETED ||
        icalcomponent_get_first_property(component, ICAL_COMPLETED_PROPERTY))
        percent = 100;
    item.completion = std::to_string(percent) + "%";
    int order = INT_MAX;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (Text(icalproperty_get_x_name(p)) == "X-DAYBROOK-ORDER")
            order = std::atoi(Text(icalproperty_get_x(p)).c_str());
    }
    todos.push_back({order, {UidOf(component), item}});
}

// Whether text, apart from white space around it, begins and ends as an iCalendar object.
bool LooksWhole(const std::string& text, std::string& why)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string::npos || ToLowerAscii(text.substr(first, 15)) != "begin:vcalendar") {
        why = "the file is not an iCalendar file (it does not begin with BEGIN:VCALENDAR).";
        return false;
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last < 12 || ToLowerAscii(text.substr(last - 12, 13)) != "end:vcalendar") {
        why = "the file is incomplete (it does not end with END:VCALENDAR).";
        return false;
    }
    return true;
}

} // namespace

IcalImport::Items IcalImport::Parse(const std::string& text, const std::string& defaultSound,
                                    IcalReport& report)
{
    Items items;
    std::string why;
    if (!LooksWhole(text, why)) {
        report.Fail(why);
        return items;
    }
    IcalComponentPtr root(icalparser_parse_string(text.c_str()));
    if (!root) {
        report.Fail("the file could not be read as iCalendar.");
        return items;
    }
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else {
        for (icalcomponent* c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    if (calendars.empty()) {
        report.Fail("the file holds no VCALENDAR.");
        return items;
    }
    std::vector<std::pair<int, std::pair<std::string, TodoItem>>> todos;
    for (icalcomponent* calendar : calendars) {
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            switch (icalcomponent_isa(c)) {
            case ICAL_VEVENT_COMPONENT:
                MapEvent(c, items, report);
                break;
            case ICAL_VJOURNAL_COMPONENT:
                MapJournal(c, items, report);
                break;
            case ICAL_VTODO_COMPONENT:
                MapTodo(c, todos);
                break;
            default:
                break; // time zones and components Daybrook has no use for
            }
        }
    }
    // Items with an order of their own come in that order, the others after them as they stand.
    std::stable_sort(todos.begin(), todos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& todo : todos)
        items.todos.push_back(std::move(todo.second));
    // A reminder brought in sounds like a new one made in Daybrook.
    for (auto& reminder : items.reminders)
        reminder.second.soundFile = defaultSound;
    return items;
}

IcalReport IcalImport::ImportText(Database& database, const SettingsStore& settings,
                                  const std::string& text)
{
    IcalReport report;
    Items items = Parse(text, DefaultReminderSound(settings), report);
    if (!report.ok)
        return report;
    if (!database.IsOpen()) {
        report.Fail("the database is not open.");
        return report;
    }
    DbIcalUids uids(database);
    if (!uids.EnsureTable()) {
        report.Fail("the database could not be prepared for the import.");
        return report;
    }
    Database::Transaction transaction(database);
    if (!transaction.Ok()) {
        report.Fail("the database could not begin the import.");
        return report;
    }
    std::set<std::string> seen;
    // A UID brought in before (or twice in this file) adds nothing.
    auto isNew = [&](const std::string& uid) {
        if (!seen.insert(uid).second || uids.Has(uid)) {
            ++report.alreadyImported;
            return false;
        }
        return true;
    };
    auto failed = [&](const std::string& what) {
        IcalReport failure;
        failure.Fail("the " + what + " could not be stored; nothing was changed.");
        return failure;
    };

    DbReminders reminders(database);
    for (auto& [uid, record] : items.reminders) {
        if (!isNew(uid))
            continue;
        if (!reminders.Save(record) || !uids.Add(uid, "reminder", std::to_string(record.id)))
            return failed("reminders");
        ++report.reminders;
    }
    DbNotes notes(database);
    for (auto& [uid, note] : items.notes) {
        if (!isNew(uid))
            continue;
        NoteMap cache;
        const std::string old = notes.ReadDay(note.first, cache);
        const std::string lineEnd = old.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        const std::string combined = old.empty() ? note.second : old + lineEnd + note.second;
        const std::string key =
            DbNotes::DayKey(note.first.Year(), note.first.Month(), note.first.Day());
        if (!notes.WriteDay(note.first, combined) || !uids.Add(uid, "note", key))
            return failed("notes");
        ++report.notes;
    }
    DbTodo todo(database);
    std::deque<TodoItem> existing;
    // The new items go after the list's end, which only a whole read of the list knows.
    if (!items.todos.empty() && !todo.LoadAll(existing))
        return failed("todo items");
    int order = static_cast<int>(existing.size());
    for (auto& [uid, item] : items.todos) {
        if (!isNew(uid))
            continue;
        item.order = order++;
        if (!todo.Save(item) || !uids.Add(uid, "todo", std::to_string(item.id)))
            return failed("todo items");
        ++report.todos;
    }
    SpecialEventList events;
    for (auto& [uid, event] : items.events) {
        if (!isNew(uid))
            continue;
        if (report.events == 0 && !events.Load(EventsReadPath()))
            return failed("special events");
        events.Store(-1, event);
        if (!uids.Add(uid, "event", event.LineText()))
            return failed("special events");
        ++report.events;
    }

    // The events file lies outside the database: written first, put back if the commit fails.
    const std::string eventsPath = EventsFilePath();
    std::string oldEvents;
    const bool hadEvents = ReadFile(eventsPath, oldEvents);
    if (report.events > 0 && !events.Save(eventsPath))
        return failed("special events");
    if (!transaction.Commit()) {
        if (report.events > 0) {
            if (hadEvents ? !WriteFileAtomic(eventsPath, oldEvents) : !RemoveFile(eventsPath))
                return failed("import (and the events file could not be put back)");
        }
        return failed("import");
    }
    return report;
}

IcalReport IcalImport::ImportFile(Database& database, const SettingsStore& settings,
                                  const std::string& path)
{
    IcalReport report;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        report.Fail("the file " + path + " could not be read.");
        return report;
    }
    if (size > kMaxFileBytes) {
        report.Fail(Format("the file is too large for a calendar (%ju MB; at most %ju MB).",
                           size / (1024 * 1024), kMaxFileBytes / (1024 * 1024)));
        return report;
    }
    std::string text;
    if (!ReadFile(path, text)) {
        report.Fail("the file " + path + " could not be read.");
        return report;
    }
    return ImportText(database, settings, text);
}

} // namespace daybrook
