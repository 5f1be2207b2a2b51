// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A row of the Reminders table as the reminders model decodes it: the input holds the stored
// columns one per line (recur, date, time, priority, text, enabled, sound file, flags); a row
// that decodes is scheduled around the year's daylight-saving changes, shown on the calendar
// days and listed with its texts.
#include "FuzzSupport.h"
#include "calendar/CalDate.h"
#include "calendar/CalDateTime.h"
#include "db/DbBase.h"
#include "platform/Text.h"
#include "reminders/ReminderEntry.h"

#include <cstdlib>

using namespace daybrook;

namespace {
std::string_view NextLine(std::string_view& rest)
{
    const auto [line, after] = fuzz::SplitOnce(rest, "\n");
    rest = after;
    return line;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Sandbox();
    std::string_view rest = fuzz::AsText(data, size);
    ReminderRecord record;
    record.id = 1;
    record.recur = static_cast<std::uint8_t>(AtoI(NextLine(rest)) & 0xFF);
    record.date = NextLine(rest);
    record.time = NextLine(rest);
    record.priority = static_cast<std::uint8_t>(AtoI(NextLine(rest)) & 0xFF);
    record.text = DbBase::RestoreApostrophes(NextLine(rest));
    record.enabled = AtoI(NextLine(rest)) != 0 ? 1 : 0;
    record.soundFile = NextLine(rest);
    record.flags = AtoI(NextLine(rest));

    ReminderEntry entry;
    if (!ReminderEntry::Decode(record, entry))
        return 0;
    std::string sink = entry.RecurrenceText();
    // Before and after both changes of 2007 (11 March, 4 November at 2 AM), a leap day and the
    // end of the calendar.
    for (const CalDateTime now :
         {CalDateTime(2007, 3, 10, 23, 59), CalDateTime(2007, 3, 11, 2, 30),
          CalDateTime(2007, 11, 4, 1, 30), CalDateTime(2008, 2, 29, 12, 0),
          CalDateTime(2007, 12, 31, 23, 59), CalDateTime(9998, 12, 31, 23, 0)}) {
        entry.ComputeNext(now);
        if (entry.CanOccur() && entry.kind != RecurKind::Once &&
            entry.next.IsEarlierThan(CalDateTime(now.year, now.month, now.day, 0, 0)))
            std::abort(); // a repeating reminder is never scheduled in the past
        sink += entry.NextActiveText(now) + entry.RecurrenceText() + entry.TimeText();
    }
    CalDate day(2007, 1, 1);
    int shown = 0;
    for (int i = 0; i < 370; ++i, day.NextDay())
        shown += entry.FallsOn(day) ? 1 : 0;
    fuzz::Keep(sink);
    fuzz::Keep(shown);
    return 0;
}
