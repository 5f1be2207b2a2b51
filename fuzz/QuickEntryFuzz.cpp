// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A reminder typed in plain words, read in both languages at the ends of a month and a year and
// around the daylight-saving changes of the sandbox's zone: whatever it makes ready is a record
// the reminders keep, ringing ahead of the moment it was typed.
#include "FuzzSupport.h"
#include "calendar/CalDateTime.h"
#include "reminders/QuickEntryParser.h"
#include "reminders/ReminderEntry.h"

#include <cstdlib>

using namespace daybrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Sandbox();
    const std::string_view line = fuzz::AsText(data, size);
    std::string sink;
    for (const QuickEntryLanguage language :
         {QuickEntryLanguage::English, QuickEntryLanguage::German}) {
        for (const CalDateTime now :
             {CalDateTime(2007, 10, 5, 23, 50), CalDateTime(2007, 12, 31, 23, 59),
              CalDateTime(2007, 3, 11, 1, 30), CalDateTime(2007, 11, 4, 1, 30),
              CalDateTime(2008, 2, 29, 12, 0)}) {
            const QuickEntry entry = QuickEntryParser::Read(line, now, language);
            sink += QuickEntryParser::Summary(entry);
            if (entry.outcome != QuickEntry::Outcome::Ready)
                continue;
            ReminderEntry stored;
            if (!ReminderEntry::Decode(entry.Record(), stored))
                std::abort(); // a ready reminder the store would refuse
            if (entry.form.kind == RecurKind::Once && !now.IsEarlierThan(entry.rings))
                std::abort(); // a one-time reminder that rings in the past
            if (entry.form.description.empty())
                std::abort();
        }
    }
    fuzz::Keep(sink);
    return 0;
}
