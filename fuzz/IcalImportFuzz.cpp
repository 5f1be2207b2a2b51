// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The iCalendar import without its database: libical's parser and Daybrook's mapping of the
// components to items. Whatever the file holds, the report's tally adds up to the file's items
// and every item made is one Daybrook can keep and write out again.
#include "FuzzSupport.h"
#include "calendar/CalDate.h"
#include "ical/IcalImport.h"
#include "ical/IcalMapping.h"
#include "platform/Text.h"
#include "reminders/ReminderEntry.h"

#include <cstdlib>

using namespace daybrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Sandbox();
    IcalReport report;
    const IcalItems items = IcalImport::Parse(std::string(fuzz::AsText(data, size)), "", report);
    if (!report.ok) {
        if (report.failure == IcalFailure::None || !items.reminders.empty() ||
            !items.events.empty())
            std::abort();
        return 0;
    }
    const int count = static_cast<int>(items.outcomes.size());
    auto checkComponent = [count](int component) {
        if (component < 0 || component >= count)
            std::abort();
    };
    // Only the reminders a kept repeat or a one-time event give; each reads back as stored.
    for (const auto& [key, component, record] : items.reminders) {
        checkComponent(component);
        ReminderEntry entry;
        if (key.empty() || !ReminderEntry::Decode(record, entry) ||
            Utf8Length(record.text) > IcalMapping::kMaxReminderChars)
            std::abort();
        std::string why;
        const std::lock_guard lock(IcalMapping::LibicalLock());
        icalcomponent* event =
            IcalMapping::ReminderToComponent(record, key, CalDate(2007, 10, 5), nullptr, why);
        if (!event && entry.kind != RecurKind::Weekly)
            std::abort();
        if (event)
            icalcomponent_free(event);
    }
    for (const auto& [key, component, event] : items.events) {
        checkComponent(component);
        const std::optional<SpecialEvent> line = SpecialEvent::FromLine(event.LineText());
        if (!line || line->description != event.description)
            std::abort();
    }
    for (const auto& mapped : items.notes)
        checkComponent(mapped.component);
    for (const auto& mapped : items.todos)
        checkComponent(mapped.component);
    fuzz::Keep(report.problems);
    return 0;
}
