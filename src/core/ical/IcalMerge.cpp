// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalMerge.h"

#include "ical/IcalMapping.h"
#include "ical/IcalZone.h"

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace daybrook {

namespace {

// The item of a calendar: its first event, todo or journal without a RECURRENCE-ID.
icalcomponent* MainItem(icalcomponent* calendar)
{
    // A null calendar comes from text that libical could not parse, and gives no item, so Apply
    // falls back to after.
    if (!calendar)
        return nullptr;
    // Only the calendar's direct children are walked, and the first match wins. Overrides, which
    // carry a RECURRENCE-ID, are passed over wherever they stand.
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if ((kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT ||
             kind == ICAL_VJOURNAL_COMPONENT) &&
            !icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            return c;
    }
    return nullptr;
}

std::string Serialized(icalproperty* property)
{
    // The _r variant hands over a buffer the caller owns, so it is freed here. A null result
    // becomes an empty string.
    char* text = icalproperty_as_ical_string_r(property);
    std::string result = text ? text : "";
    free(text);
    return result;
}

std::string NameOf(icalproperty* property)
{
    // Every X- property has the kind ICAL_X_PROPERTY, so its own name is used instead. X-FOO and
    // X-BAR then become separate keys rather than one.
    const char* name = icalproperty_isa(property) == ICAL_X_PROPERTY
                           ? icalproperty_get_x_name(property)
                           : icalproperty_get_property_name(property);
    return name ? name : "";
}

// Each property name with its lines, in order.
std::map<std::string, std::vector<std::string>> Properties(icalcomponent* item)
{
    std::map<std::string, std::vector<std::string>> properties;
    // Each name keeps its serialized lines in document order, parameters included. Comparing two
    // such vectors therefore catches a reordering or a changed parameter as well as a changed
    // value.
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_ANY_PROPERTY))
        properties[NameOf(p)].push_back(Serialized(p));
    return properties;
}

// When the item's alarms go off; their texts follow the item's.
std::string Alarms(icalcomponent* item)
{
    std::string triggers;
    for (icalcomponent* a = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
        // The signature is each alarm's TRIGGER line followed by ";", with "-" for an alarm
        // without one. Two alarms, the second without a trigger, give "<trigger line>;-;". Only
        // the triggers and the number of alarms enter it.
        triggers += (trigger ? Serialized(trigger) : std::string("-")) + ";";
    }
    return triggers;
}

void RemoveNamed(icalcomponent* item, const std::string& name)
{
    std::vector<icalproperty*> gone;
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_ANY_PROPERTY)) {
        if (NameOf(p) == name)
            gone.push_back(p);
    }
    // Pointers are gathered during the walk and detached only after it ends. Each is then freed,
    // because removing a property only detaches it.
    for (icalproperty* p : gone) {
        icalcomponent_remove_property(item, p);
        icalproperty_free(p);
    }
}

void CopyNamed(icalcomponent* from, icalcomponent* to, const std::string& name)
{
    // Clones are added, so from keeps its own properties. They go after the target's other
    // properties, in from's order.
    for (icalproperty* p = icalcomponent_get_first_property(from, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(from, ICAL_ANY_PROPERTY)) {
        if (NameOf(p) == name)
            icalcomponent_add_property(to, icalproperty_new_clone(p));
    }
}

std::string Description(icalcomponent* item)
{
    const char* text = icalcomponent_get_description(item);
    // A missing description reads as empty, so missing and empty compare equal.
    return text ? text : "";
}

std::string AfterFirstLine(const std::string& text)
{
    const std::size_t end = text.find('\n');
    // The newline itself is kept. Text without one gives "", so two one-line descriptions always
    // count as having the same rest.
    return end == std::string::npos ? std::string() : text.substr(end);
}

// Daybrook's description of an item from elsewhere is its own text, which starts with the
// title: where the item's own description is another, an edit of the title alone leaves it.
bool OnlyTheTitleDiffers(icalcomponent* kept, icalcomponent* before, icalcomponent* after)
{
    // Example: kept holds another program's long text, before is "Gym\nRoom 2" and after is
    // "Swim\nRoom 2". Kept differs from before and the rests match, so DESCRIPTION stays as kept.
    // When kept equals before, this is false and the description is replaced as usual.
    return Description(kept) != Description(before) &&
           AfterFirstLine(Description(before)) == AfterFirstLine(Description(after));
}

} // namespace

std::string IcalMerge::Apply(const std::string& kept, const std::string& before,
                             const std::string& after)
{
    // The lock covers every libical call below, from parsing to serializing.
    const std::lock_guard lock(IcalMapping::LibicalLock());
    IcalComponentPtr keptRoot(icalparser_parse_string(kept.c_str()));
    IcalComponentPtr beforeRoot(icalparser_parse_string(before.c_str()));
    IcalComponentPtr afterRoot(icalparser_parse_string(after.c_str()));
    icalcomponent* keptItem = MainItem(keptRoot.get());
    icalcomponent* beforeItem = MainItem(beforeRoot.get());
    icalcomponent* afterItem = MainItem(afterRoot.get());
    if (!keptItem || !beforeItem || !afterItem ||
        icalcomponent_isa(keptItem) != icalcomponent_isa(afterItem))
        return after;

    static const std::set<std::string> kRenewed = {"DTSTAMP", "LAST-MODIFIED"};
    static const std::set<std::string> kTiming = {"DTSTART", "DTEND",  "DURATION", "RRULE",
                                                  "RDATE",   "EXDATE", "DUE"};
    // Only Daybrook's two texts are compared. Kept is never compared, so properties that only kept
    // has are left alone unless before or after names them.
    const auto was = Properties(beforeItem);
    const auto now = Properties(afterItem);
    // The union of names means a property the edit added or removed also counts. One found only in
    // before is removed from kept, and nothing is copied in its place.
    std::set<std::string> names;
    for (const auto& [name, lines] : was)
        names.insert(name);
    for (const auto& [name, lines] : now)
        names.insert(name);
    // An event moved here keeps its length: its end, if it has one, becomes that length.
    const bool ends = icalcomponent_get_first_property(keptItem, ICAL_DTEND_PROPERTY) != nullptr;
    // The length is taken from kept before the loop can replace DTSTART. For example, kept
    // 10:00–11:30 gives 90 minutes.
    const icaldurationtype length = ends ? icaltime_subtract(icalcomponent_get_dtend(keptItem),
                                                             icalcomponent_get_dtstart(keptItem))
                                         : icaldurationtype_null_duration();
    bool moved = false;
    bool timing = false;
    for (const std::string& name : names) {
        // UID keeps kept's identity. The renewed properties are handled after the loop whether or
        // not they changed.
        if (name == "UID" || kRenewed.count(name))
            continue;
        const auto a = was.find(name);
        const auto b = now.find(name);
        // A name that is absent on one side compares as an empty list.
        const bool same = (a == was.end() ? std::vector<std::string>() : a->second) ==
                          (b == now.end() ? std::vector<std::string>() : b->second);
        if (same || (name == "DESCRIPTION" && OnlyTheTitleDiffers(keptItem, beforeItem, afterItem)))
            continue;
        // Every kept line of that name is replaced, including lines Daybrook cannot show. If after
        // has none, the property disappears from kept.
        RemoveNamed(keptItem, name);
        CopyNamed(afterItem, keptItem, name);
        timing = timing || kTiming.count(name);
        moved = moved || name == "DTSTART";
    }
    // If DTSTART moved and kept had an end but after writes no DTEND, kept's old DTEND (or a
    // DURATION the loop copied) becomes the saved length. For example, 10:00–11:30 moved to 14:00
    // gets DURATION PT1H30M and so ends at 15:30.
    if (moved && ends && !icalcomponent_get_first_property(afterItem, ICAL_DTEND_PROPERTY)) {
        RemoveNamed(keptItem, "DTEND");
        RemoveNamed(keptItem, "DURATION");
        icalcomponent_add_property(keptItem, icalproperty_new_duration(length));
    }
    // When the triggers differ, all of kept's alarms give way to clones of after's. Otherwise
    // kept's alarms stay whole.
    if (Alarms(beforeItem) != Alarms(afterItem)) {
        std::vector<icalcomponent*> gone;
        for (icalcomponent* a = icalcomponent_get_first_component(keptItem, ICAL_VALARM_COMPONENT);
             a; a = icalcomponent_get_next_component(keptItem, ICAL_VALARM_COMPONENT))
            gone.push_back(a);
        for (icalcomponent* a : gone) {
            icalcomponent_remove_component(keptItem, a);
            icalcomponent_free(a);
        }
        for (icalcomponent* a = icalcomponent_get_first_component(afterItem, ICAL_VALARM_COMPONENT);
             a; a = icalcomponent_get_next_component(afterItem, ICAL_VALARM_COMPONENT))
            icalcomponent_add_component(keptItem, icalcomponent_new_clone(a));
    }
    // These two are replaced even when nothing else changed.
    for (const std::string& name : kRenewed) {
        RemoveNamed(keptItem, name);
        CopyNamed(afterItem, keptItem, name);
    }
    // SEQUENCE is raised only when kept already has one, and is never added. If the loop copied
    // after's SEQUENCE, that value is the one raised, for example 3 to 4.
    if (icalproperty* sequence = icalcomponent_get_first_property(keptItem, ICAL_SEQUENCE_PROPERTY);
        sequence && timing)
        icalproperty_set_sequence(sequence, icalproperty_get_sequence(sequence) + 1);

    // A time now written in a zone the kept text does not define brings its definition.
    for (icalproperty* p = icalcomponent_get_first_property(keptItem, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(keptItem, ICAL_ANY_PROPERTY)) {
        // Only the properties of the main item are scanned; alarms and overrides are not.
        icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
        const char* name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
        if (!name || icalcomponent_get_timezone(keptRoot.get(), name))
            continue;
        // If after's root lacks the definition too, nothing is added.
        if (icaltimezone* zone = icalcomponent_get_timezone(afterRoot.get(), name))
            icalcomponent_add_component(keptRoot.get(),
                                        icalcomponent_new_clone(icaltimezone_get_component(zone)));
    }
    char* text = icalcomponent_as_ical_string_r(keptRoot.get());
    // If serializing fails, after is returned instead.
    std::string result = text ? text : after;
    free(text);
    return result;
}

} // namespace daybrook
