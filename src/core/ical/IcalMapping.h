// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "ical/IcalReader.h"
#include "ical/IcalWriter.h"

#include <mutex>

namespace daybrook {

// The one mapping between Daybrook's items and iCalendar components. Import, export, the
// subscriptions and the synchronisation with a calendar server all go through it, so they
// never disagree: IcalReader reads components into items, IcalWriter writes items as
// components.
class IcalMapping {
public:
    static constexpr std::size_t kMaxReminderChars = IcalReader::kMaxReminderChars;
    static constexpr int kMaxOccurrences = IcalReader::kMaxOccurrences;
    static constexpr int kHorizonMonths = IcalReader::kHorizonMonths;
    using Options = IcalReader::Options;

    // libical keeps shared state (its built-in zones); every use of it takes this lock.
    static std::mutex& LibicalLock();

    static IcalItems CalendarToItems(icalcomponent* calendar, const Options& options,
                                     IcalReport& report)
    {
        return IcalReader::CalendarToItems(calendar, options, report);
    }
    static icalcomponent* ReminderToComponent(const ReminderRecord& record, const std::string& uid,
                                              const CalDate& today, icaltimezone* zone,
                                              IcalWriteLimit& why)
    {
        return IcalWriter::ReminderToComponent(record, uid, today, zone, why);
    }
    // The same with why as a line for the log.
    static icalcomponent* ReminderToComponent(const ReminderRecord& record, const std::string& uid,
                                              const CalDate& today, icaltimezone* zone,
                                              std::string& why)
    {
        return IcalWriter::ReminderToComponent(record, uid, today, zone, why);
    }
    static std::vector<icalcomponent*>
    AddOccurrenceExceptions(icalcomponent* master, const OccurrenceExceptions& exceptions,
                            icaltimezone* zone)
    {
        return IcalWriter::AddOccurrenceExceptions(master, exceptions, zone);
    }
    static icalcomponent* NoteToComponent(const CalDate& day, const std::string& text,
                                          const std::string& uid)
    {
        return IcalWriter::NoteToComponent(day, text, uid);
    }
    static icalcomponent* TodoToComponent(const TodoItem& item, const std::string& uid,
                                          int position)
    {
        return IcalWriter::TodoToComponent(item, uid, position);
    }
    static icalcomponent* EventToComponent(const SpecialEvent& event, const std::string& uid,
                                           const CalDate& today, IcalWriteLimit& why)
    {
        return IcalWriter::EventToComponent(event, uid, today, why);
    }
    static icalcomponent* EventToComponent(const SpecialEvent& event, const std::string& uid,
                                           const CalDate& today, std::string& why)
    {
        return IcalWriter::EventToComponent(event, uid, today, why);
    }
};

} // namespace daybrook
