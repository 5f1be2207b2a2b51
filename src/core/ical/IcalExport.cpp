#include "ical/IcalExport.h"

#include "base/AppLog.h"
#include "calendar/CalDate.h"
#include "calendar/SpecialEventList.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "ical/DbIcalUids.h"
#include "ical/IcalZone.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "reminders/ReminderEntry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace daybrook {

namespace {

const char* const kDayNames[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

icaltimetype DateValue(const CalDate& day)
{
    icaltimetype t = icaltime_null_date();
    t.year = day.Year();
    t.month = day.Month();
    t.day = day.Day();
    return t;
}

icaltimetype LocalTime(const CalDate& day, int hour, int minute, icaltimezone* zone)
{
    icaltimetype t = icaltime_null_time();
    t.year = day.Year();
    t.month = day.Month();
    t.day = day.Day();
    t.hour = hour;
    t.minute = minute;
    t.zone = zone;
    return t;
}

// A DTSTART in the local zone: with a TZID for a named zone, UTC for UTC, floating otherwise.
icalproperty* StartProperty(const icaltimetype& t, icaltimezone* zone)
{
    icalproperty* property = icalproperty_new_dtstart(t);
    if (zone && zone != icaltimezone_get_utc_timezone())
        icalproperty_add_parameter(property, icalparameter_new_tzid(icaltimezone_get_tzid(zone)));
    return property;
}

void AddRule(icalcomponent* component, const std::string& rule)
{
    const icalrecurrencetype recurrence = icalrecurrencetype_from_string(rule.c_str());
    icalcomponent_add_property(component, icalproperty_new_rrule(recurrence));
}

// What every item's UID is taken from: the UIDs kept with the items, and where the ones made up
// for the others are listed.
struct UidSource {
    const std::map<std::string, std::string>& kept;
    std::vector<IcalExport::MadeUid>* made;
};

// The UID kept for the item, else one made from the kind and a name for the item (letters and
// digits only).
std::string UidFor(const UidSource& uids, const std::string& kind, const std::string& key,
                   const std::string& name)
{
    const auto found = uids.kept.find(kind + "\n" + key);
    if (found != uids.kept.end())
        return found->second;
    std::string uid = "daybrook-" + kind + "-";
    for (const char c : name)
        uid += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    if (uids.made)
        uids.made->push_back({uid, kind, key});
    return uid;
}

// The first day from today on that the reminder falls on (its own date for a one-time one).
CalDate FirstDay(const ReminderEntry& entry, const CalDate& today)
{
    if (entry.kind == RecurKind::Once && entry.year && entry.month && entry.day)
        return CalDate(entry.year, entry.month, entry.day);
    CalDate day = today;
    for (int i = 0; i < 366 * 8; ++i, day.NextDay()) {
        if (entry.FallsOn(day))
            return day;
    }
    return today;
}

std::string RuleFor(const ReminderEntry& entry)
{
    switch (entry.kind) {
    case RecurKind::Once:
        return {};
    case RecurKind::Daily:
        return "FREQ=DAILY";
    case RecurKind::Weekly: {
        std::string days;
        for (int d = 0; d < 7; ++d) {
            if (entry.weekdays & (1 << d))
                days += (days.empty() ? "" : ",") + std::string(kDayNames[d]);
        }
        return "FREQ=WEEKLY;BYDAY=" + days;
    }
    case RecurKind::Monthly:
        return Format("FREQ=MONTHLY;BYMONTHDAY=%d", entry.day);
    case RecurKind::Yearly:
        return Format("FREQ=YEARLY;BYMONTH=%d;BYMONTHDAY=%d", entry.month, entry.day);
    }
    return {};
}

CalDate NextDayOf(CalDate day)
{
    day.NextDay();
    return day;
}

// iCalendar texts break lines with a bare line feed.
std::string LineFeeds(std::string text)
{
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

std::string FirstLine(const std::string& text)
{
    const std::size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

void AddReminder(icalcomponent* calendar, const UidSource& uids, const ReminderRecord& record,
                 const CalDate& today, icaltimezone* zone, IcalReport& report)
{
    ReminderEntry entry;
    if (!ReminderEntry::Decode(record, entry)) {
        report.problems.push_back("Reminder \"" + record.text + "\" — its stored date or time " +
                                  "cannot be read");
        return;
    }
    if (entry.kind == RecurKind::Weekly && !entry.CanOccur()) {
        report.problems.push_back("Reminder \"" + record.text + "\" — it repeats on no weekday");
        return;
    }
    if (!entry.HasOccurrence()) {
        report.problems.push_back("Reminder \"" + record.text + "\" — its date falls on no day");
        return;
    }
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(
        event, icalproperty_new_uid(
                   UidFor(uids, "reminder", std::to_string(record.id), std::to_string(record.id))
                       .c_str()));
    icalcomponent_add_property(
        event,
        StartProperty(LocalTime(FirstDay(entry, today), entry.hour, entry.minute, zone), zone));
    icalcomponent_add_property(event, icalproperty_new_summary(FirstLine(record.text).c_str()));
    icalcomponent_add_property(event, icalproperty_new_description(LineFeeds(record.text).c_str()));
    if (const std::string rule = RuleFor(entry); !rule.empty())
        AddRule(event, rule);
    if (!record.enabled)
        icalcomponent_add_property(event, icalproperty_new_status(ICAL_STATUS_CANCELLED));
    // The alarm goes off at the start, as the reminder does.
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(0);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(LineFeeds(record.text).c_str()));
    icalcomponent_add_component(event, alarm);
    icalcomponent_add_component(calendar, event);
    ++report.reminders;
}

void AddEvent(icalcomponent* calendar, const UidSource& uids, int index, const SpecialEvent& ev,
              const CalDate& today, IcalReport& report)
{
    CalDate start;
    std::string rule;
    if (ev.kind == SpecialEvent::kFixedDate) {
        if (ev.day < 1 || ev.day > 31) {
            report.problems.push_back("Special event \"" + ev.description + "\" — no valid day");
            return;
        }
        if (ev.year != 0) {
            start = CalDate(ev.year, ev.month ? ev.month : 1, ev.day);
            if (ev.month == 0)
                rule = Format("FREQ=MONTHLY;BYMONTHDAY=%d;COUNT=12", ev.day);
        } else if (ev.month == 0) {
            rule = Format("FREQ=MONTHLY;BYMONTHDAY=%d", ev.day);
        } else {
            rule = Format("FREQ=YEARLY;BYMONTH=%d;BYMONTHDAY=%d", ev.month, ev.day);
        }
    } else if (ev.kind == SpecialEvent::kWeekdayRule && ev.month >= 1 && ev.month <= 12 &&
               ev.weekday <= 6 && ev.occurrence <= 5) {
        const int position = ev.occurrence == 0 ? -1 : ev.occurrence;
        rule =
            Format("FREQ=YEARLY;BYMONTH=%d;BYDAY=%d%s", ev.month, position, kDayNames[ev.weekday]);
        if (ev.year != 0)
            rule += ";COUNT=1";
    } else {
        report.problems.push_back("Special event \"" + ev.description + "\" — unknown kind");
        return;
    }
    if (start.Year() == 0) {
        // The first day from the start of this year (or the event's year) it falls on.
        CalDate day(ev.year ? ev.year : today.Year(), 1, 1);
        for (int i = 0; i < 366 * 8; ++i, day.NextDay()) {
            if (ev.FallsOn(day.Day(), day.Month(), day.Year())) {
                start = day;
                break;
            }
        }
        if (start.Year() == 0) {
            report.problems.push_back("Special event \"" + ev.description +
                                      "\" — it falls on no day");
            return;
        }
    }
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(
        event, icalproperty_new_uid(UidFor(uids, "event", ev.LineText(),
                                           std::to_string(index) + "-" + ev.LineText().substr(0, 8))
                                        .c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(start)));
    icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(NextDayOf(start))));
    icalcomponent_add_property(event, icalproperty_new_summary(ev.description.c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (!rule.empty())
        AddRule(event, rule);
    icalcomponent_add_component(calendar, event);
    ++report.events;
}

// The file is written whatever happens here; without the UIDs kept, importing it back would
// only add copies, so a failure is logged.
void KeepMadeUids(Database& database, const std::vector<IcalExport::MadeUid>& made)
{
    if (made.empty())
        return;
    DbIcalUids uids(database);
    Database::Transaction transaction(database);
    bool kept = uids.EnsureTable() && transaction.Ok();
    for (std::size_t i = 0; kept && i < made.size(); ++i)
        kept = uids.Add(made[i].uid, made[i].kind, made[i].key) != 0;
    if (!kept || !transaction.Commit())
        Log("IcalExport::ExportFile()", "the UIDs of the export could not be kept");
}

} // namespace

IcalExport::Data IcalExport::Gather(Database& database, IcalReport& report)
{
    Data data;
    if (!DbReminders(database).LoadAll(data.reminders)) {
        report.Fail("the reminders could not be read.");
        return data;
    }
    DbNotes(database).ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), data.notes);
    if (!DbTodo(database).LoadAll(data.todos)) {
        report.Fail("the todo list could not be read.");
        return data;
    }
    SpecialEventList events;
    if (events.Load(EventsReadPath()))
        data.events = events.Events();
    DbIcalUids uids(database);
    if (uids.EnsureTable())
        data.uids = uids.ReadAll();
    return data;
}

std::string IcalExport::Build(const Data& data, IcalReport& report, std::vector<MadeUid>* made)
{
    const UidSource uids{data.uids, made};
    const CalDate today(Clock::Now());
    icaltimezone* zone = LocalIcalZone();
    IcalComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent* root = calendar.get();
    icalcomponent_add_property(root, icalproperty_new_version("2.0"));
    icalcomponent_add_property(root, icalproperty_new_prodid("-//Daybrook//Daybrook//EN"));
    icalcomponent_add_property(root, icalproperty_new_calscale("GREGORIAN"));
    if (zone && zone != icaltimezone_get_utc_timezone() && !data.reminders.empty()) {
        if (icalcomponent* vtimezone = icaltimezone_get_component(zone))
            icalcomponent_add_component(root, icalcomponent_new_clone(vtimezone));
    }

    for (const ReminderRecord& record : data.reminders)
        AddReminder(root, uids, record, today, zone, report);

    for (const auto& [key, text] : data.notes) {
        if (key.size() != 8)
            continue;
        const CalDate day(std::atoi(key.substr(0, 4).c_str()), std::atoi(key.substr(4, 2).c_str()),
                          std::atoi(key.substr(6, 2).c_str()));
        icalcomponent* journal = icalcomponent_new_vjournal();
        icalcomponent_add_property(journal,
                                   icalproperty_new_uid(UidFor(uids, "note", key, key).c_str()));
        icalcomponent_add_property(journal, icalproperty_new_dtstart(DateValue(day)));
        icalcomponent_add_property(journal, icalproperty_new_summary(FirstLine(text).c_str()));
        icalcomponent_add_property(journal, icalproperty_new_description(LineFeeds(text).c_str()));
        icalcomponent_add_component(root, journal);
        ++report.notes;
    }

    int position = 0;
    for (const TodoItem& item : data.todos) {
        icalcomponent* todo = icalcomponent_new_vtodo();
        icalcomponent_add_property(
            todo,
            icalproperty_new_uid(
                UidFor(uids, "todo", std::to_string(item.id), std::to_string(item.id)).c_str()));
        icalcomponent_add_property(todo, icalproperty_new_summary(item.desc.c_str()));
        if (!item.notes.empty())
            icalcomponent_add_property(todo,
                                       icalproperty_new_description(LineFeeds(item.notes).c_str()));
        const int percent = std::clamp(std::atoi(item.completion.c_str()), 0, 100);
        icalcomponent_add_property(todo, icalproperty_new_percentcomplete(percent));
        icalcomponent_add_property(todo, icalproperty_new_status(percent == 100
                                                                     ? ICAL_STATUS_COMPLETED
                                                                     : ICAL_STATUS_NEEDSACTION));
        icalproperty* order = icalproperty_new_x(std::to_string(position++).c_str());
        icalproperty_set_x_name(order, "X-DAYBROOK-ORDER");
        icalcomponent_add_property(todo, order);
        icalcomponent_add_component(root, todo);
        ++report.todos;
    }

    for (std::size_t i = 0; i < data.events.size(); ++i)
        AddEvent(root, uids, static_cast<int>(i), data.events[i], today, report);

    // Every component needs a DTSTAMP; one stamp for the whole file.
    icaltimetype stamp =
        icaltime_from_timet_with_zone(Clock::UnixNow(), 0, icaltimezone_get_utc_timezone());
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT)
            icalcomponent_add_property(c, icalproperty_new_dtstamp(stamp));
    }
    char* text = icalcomponent_as_ical_string_r(root);
    std::string result = text ? text : "";
    free(text);
    return result;
}

IcalReport IcalExport::ExportFile(Database& database, const std::string& path)
{
    IcalReport report;
    if (!database.IsOpen()) {
        report.Fail("the database is not open.");
        return report;
    }
    const Data data = Gather(database, report);
    if (!report.ok)
        return report;
    std::vector<MadeUid> made;
    const std::string text = Build(data, report, &made);
    if (!WriteFileAtomic(path, text)) {
        report.Fail("the file " + path + " could not be written.");
        return report;
    }
    KeepMadeUids(database, made);
    return report;
}

} // namespace daybrook
