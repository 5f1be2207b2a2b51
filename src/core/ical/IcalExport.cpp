// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalExport.h"

#include "base/AppLog.h"
#include "calendar/CalDate.h"
#include "calendar/SpecialEventList.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "ical/DbIcalUids.h"
#include "ical/IcalMapping.h"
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

// What every item's UID is taken from: the UIDs kept with the items, and where the ones made up
// for the others are listed.
struct UidSource {
    const std::map<std::string, std::string>& kept;
    // Null when Build is called without made: UIDs are still made up but not listed.
    std::vector<IcalExport::MadeUid>* made;
};

// The UID kept for the item, else one made from the kind and a name for the item (letters and
// digits only).
std::string UidFor(const UidSource& uids, const std::string& kind, const std::string& key,
                   const std::string& name)
{
    // A reminder with id 7 is looked up as "reminder\n7".
    const auto found = uids.kept.find(kind + "\n" + key);
    if (found != uids.kept.end())
        return found->second;
    // Each byte of name that is not a letter or digit becomes '-', so the name "3-A b!" gives
    // "daybrook-event-3-A-b-". A multibyte character gives one '-' per byte.
    std::string uid = "daybrook-" + kind + "-";
    for (const char c : name)
        uid += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    if (uids.made)
        uids.made->push_back({uid, kind, key});
    return uid;
}

// Only the counted items go through here; override components from occurrence exceptions are added
// directly and add nothing to report.reminders.
void Add(icalcomponent* calendar, icalcomponent* item, int& count)
{
    icalcomponent_add_component(calendar, item);
    ++count;
}

// The file is written whatever happens here; without the UIDs kept, importing it back would
// only add copies, so a failure is logged.
void KeepMadeUids(Database& database, const std::vector<IcalExport::MadeUid>& made)
{
    // With nothing made up, no table is created and no transaction begun.
    if (made.empty())
        return;
    DbIcalUids uids(database);
    Database::Transaction transaction(database);
    // kept stays false after the first failure, which also ends the loop, so no later UID is added
    // and Commit is not called.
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
    // The tables are read in a fixed order and the first one that fails ends the gathering. The
    // partial Data goes back with report.ok false, and ExportFile stops on it.
    if (!DbReminders(database).LoadAll(data.reminders)) {
        report.Fail(IcalFailure::RemindersUnreadable);
        return data;
    }
    DbReminderExceptions exceptions(database);
    if (!exceptions.EnsureTable() || !exceptions.LoadAll(data.exceptions)) {
        report.Fail(IcalFailure::ExceptionsUnreadable);
        return data;
    }
    // The notes read is not checked. A missing or unreadable events file just leaves events empty,
    // and a UID table that cannot be prepared leaves uids empty, so every item then gets a made-up
    // UID.
    DbNotes(database).ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), data.notes);
    if (!DbTodo(database).LoadAll(data.todos)) {
        report.Fail(IcalFailure::TodosUnreadable);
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
    // Held for the whole build, serialising included, since every component here is made and read
    // through libical.
    const std::lock_guard lock(IcalMapping::LibicalLock());
    const UidSource uids{data.uids, made};
    // today and zone are handed to the mappings of reminders and events.
    const CalDate today(Clock::Now());
    icaltimezone* zone = LocalIcalZone();
    IcalComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent* root = calendar.get();
    icalcomponent_add_property(root, icalproperty_new_version("2.0"));
    icalcomponent_add_property(root, icalproperty_new_prodid("-//Daybrook//Daybrook//EN"));
    icalcomponent_add_property(root, icalproperty_new_calscale("GREGORIAN"));
    // Only reminders are written with the local zone, so its VTIMEZONE is added only when there
    // are reminders and the zone is a real one other than UTC. A clone goes in, leaving the
    // built-in zone untouched.
    if (zone && zone != icaltimezone_get_utc_timezone() && !data.reminders.empty()) {
        if (icalcomponent* vtimezone = icaltimezone_get_component(zone))
            icalcomponent_add_component(root, icalcomponent_new_clone(vtimezone));
    }

    for (const ReminderRecord& record : data.reminders) {
        const std::string id = std::to_string(record.id);
        IcalWriteLimit why = IcalWriteLimit::None;
        if (icalcomponent* event = IcalMapping::ReminderToComponent(
                record, UidFor(uids, "reminder", id, id), today, zone, why)) {
            // Exceptions are keyed by the reminder's numeric id. The overrides come back as
            // separate components, added after their master.
            const auto exceptions = data.exceptions.find(record.id);
            const std::vector<icalcomponent*> overrides =
                exceptions == data.exceptions.end()
                    ? std::vector<icalcomponent*>{}
                    : IcalMapping::AddOccurrenceExceptions(event, exceptions->second, zone);
            Add(root, event, report.reminders);
            for (icalcomponent* moved : overrides)
                icalcomponent_add_component(root, moved);
        } else
            report.problems.push_back(
                IcalRemark::Of(IcalRemarkKind::ReminderNotWritten, record.text).Limit(why));
    }

    for (const auto& [key, text] : data.notes) {
        // Keys are read as four digits of year, two of month and two of day. Any other length is
        // skipped, and atoi gives 0 for a field that is not digits.
        if (key.size() != 8)
            continue;
        const CalDate day(std::atoi(key.substr(0, 4).c_str()), std::atoi(key.substr(4, 2).c_str()),
                          std::atoi(key.substr(6, 2).c_str()));
        Add(root, IcalMapping::NoteToComponent(day, text, UidFor(uids, "note", key, key)),
            report.notes);
    }

    int position = 0;
    for (const TodoItem& item : data.todos) {
        const std::string id = std::to_string(item.id);
        Add(root, IcalMapping::TodoToComponent(item, UidFor(uids, "todo", id, id), position++),
            report.todos);
    }

    for (std::size_t i = 0; i < data.events.size(); ++i) {
        const SpecialEvent& ev = data.events[i];
        // The kept UID is looked up by the whole line text, while a made-up one is built from the
        // index and the first eight characters. Two events whose lines begin alike therefore still
        // get different made-up UIDs.
        const std::string uid = UidFor(uids, "event", ev.LineText(),
                                       std::to_string(i) + "-" + ev.LineText().substr(0, 8));
        IcalWriteLimit why = IcalWriteLimit::None;
        if (icalcomponent* event = IcalMapping::EventToComponent(ev, uid, today, why))
            Add(root, event, report.events);
        else
            report.problems.push_back(
                IcalRemark::Of(IcalRemarkKind::EventNotWritten, ev.description).Limit(why));
    }

    // Every component needs a DTSTAMP; one stamp for the whole file.
    icaltimetype stamp =
        icaltime_from_timet_with_zone(Clock::UnixNow(), 0, icaltimezone_get_utc_timezone());
    // Only top-level components are visited, which includes the reminder overrides; the VTIMEZONE
    // is skipped.
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT)
            icalcomponent_add_property(c, icalproperty_new_dtstamp(stamp));
    }
    // The _r variant hands back a buffer the caller owns, hence the free; a null result gives an
    // empty text.
    char* text = icalcomponent_as_ical_string_r(root);
    std::string result = text ? text : "";
    free(text);
    return result;
}

IcalReport IcalExport::ExportFile(Database& database, const std::string& path)
{
    IcalReport report;
    if (!database.IsOpen()) {
        report.Fail(IcalFailure::DatabaseClosed);
        return report;
    }
    // A table that could not be read stops the export before any file is written.
    const Data data = Gather(database, report);
    if (!report.ok)
        return report;
    std::vector<MadeUid> made;
    const std::string text = Build(data, report, &made);
    // On a failed write the made-up UIDs are not kept, so they are only ever kept once a file
    // holding them exists.
    if (!WriteFileAtomic(path, text)) {
        report.Fail(IcalFailure::FileNotWritten, path);
        return report;
    }
    // Whether this succeeds does not change the report; a failure is only logged.
    KeepMadeUids(database, made);
    return report;
}

} // namespace daybrook
