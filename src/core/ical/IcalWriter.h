// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/SpecialEvent.h"
#include "db/DbReminderExceptions.h"
#include "db/ReminderRecord.h"
#include "db/TodoItem.h"
#include "ical/IcalRemark.h"

#include <libical/ical.h>
#include <string>
#include <vector>

namespace daybrook {

// Items -> components: each function makes one VEVENT, VJOURNAL or VTODO (the caller owns it
// and adds it to a VCALENDAR; the DTSTAMP is left to the caller). The caller holds
// IcalMapping::LibicalLock.
class IcalWriter {
public:
    // A reminder as a VEVENT starting on its first day from today on, in zone (nullptr: a
    // one-time reminder in UTC, a repeat in floating times, which keep its wall-clock time
    // across daylight-saving changes). nullptr, with why, when the stored reminder cannot be
    // written.
    static icalcomponent* ReminderToComponent(const ReminderRecord& record, const std::string& uid,
                                              const CalDate& today, icaltimezone* zone,
                                              IcalWriteLimit& why);
    // The same with why as a line for the log.
    static icalcomponent* ReminderToComponent(const ReminderRecord& record, const std::string& uid,
                                              const CalDate& today, icaltimezone* zone,
                                              std::string& why);
    // The skipped and moved occurrences of the reminder whose VEVENT master is: EXDATEs added to
    // it, and one override (a copy with a RECURRENCE-ID and the new DTSTART) per moved
    // occurrence, which the caller owns and puts beside the master. Occurrences before the
    // master's first one are left out.
    static std::vector<icalcomponent*>
    AddOccurrenceExceptions(icalcomponent* master, const OccurrenceExceptions& exceptions,
                            icaltimezone* zone);
    static icalcomponent* NoteToComponent(const CalDate& day, const std::string& text,
                                          const std::string& uid);
    // position: the item's place in the list, kept as X-DAYBROOK-ORDER.
    static icalcomponent* TodoToComponent(const TodoItem& item, const std::string& uid,
                                          int position);
    static icalcomponent* EventToComponent(const SpecialEvent& event, const std::string& uid,
                                           const CalDate& today, IcalWriteLimit& why);
    static icalcomponent* EventToComponent(const SpecialEvent& event, const std::string& uid,
                                           const CalDate& today, std::string& why);
    // A write limit in a few words of English, for the log.
    static std::string WriteLimitText(IcalWriteLimit limit);
};

} // namespace daybrook
