// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/SpecialEvent.h"
#include "db/DbReminderExceptions.h"
#include "db/ReminderRecord.h"
#include "db/TodoItem.h"
#include "ical/IcalReport.h"

#include <libical/ical.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace daybrook {

// One Daybrook item made from a component: key is its identity across imports (the UID, with
// "#" and the recurrence id for one occurrence of a repeat, or "#" and the day for one day of a
// multi-day event); component the index of the component it came from in CalendarToItems'
// count.
template <class T>
struct IcalMapped {
    std::string key;
    int component = 0;
    T item;
};

// What one calendar's components became.
struct IcalItems {
    std::vector<IcalMapped<ReminderRecord>> reminders;
    // The skipped (EXDATE, cancelled override) and moved (override) occurrences of the repeating
    // reminders, by the reminder's key.
    std::map<std::string, OccurrenceExceptions> exceptions;
    std::vector<IcalMapped<std::pair<CalDate, std::string>>> notes; // day, text
    std::vector<IcalMapped<TodoItem>> todos; // in the list order the file gives them
    std::vector<IcalMapped<SpecialEvent>> events;
    // Per component (VEVENT, VTODO, VJOURNAL) in file order: how it was taken.
    std::vector<IcalOutcome> outcomes;
    int passedOccurrences = 0; // occurrences of repeats that had passed: counted, not stored
};

// Components -> items: reads a VCALENDAR (a whole file, or one resource of a server: a master
// with its RECURRENCE-ID overrides) into Daybrook's items; every component's outcome and every
// loss is written to the report. The caller holds IcalMapping::LibicalLock.
class IcalReader {
public:
    // The longest reminder text Daybrook keeps, in characters.
    static constexpr std::size_t kMaxReminderChars = 512;
    // Occurrences of one repeat taken as one-time reminders at most.
    static constexpr int kMaxOccurrences = 1000;
    // How far ahead a rule Daybrook cannot keep is taken as one-time items, in months.
    static constexpr int kHorizonMonths = 12;

    struct Options {
        std::string defaultSound; // sound of every reminder made
        // Items of the last days kept too (for showing a subscribed calendar); 0: only those
        // still to come, as an import stores them.
        int keepPastDays = 0;
    };

    // The components of calendar (a VCALENDAR, or an XROOT holding several) as items. Now is
    // read from the Clock; times are converted to the local zone.
    static IcalItems CalendarToItems(icalcomponent* calendar, const Options& options,
                                     IcalReport& report);
};

} // namespace daybrook
