// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/QuickSet.h"

#include "platform/Text.h"
#include "reminders/RecurKind.h"
#include "reminders/ReminderDateField.h"

namespace daybrook::QuickSet {

// Counts seconds from the present minute to the picked time, ignoring now's seconds. If the time
// has already gone today, a day is added: now 22:30 and picked 01:15 give (75 - 1350) * 60 =
// -76500, plus 86400 = 9900, which is 2 h 45 min.
Offset OffsetTo(const SystemTime& now, int hour, int minute)
{
    int s = (hour * 60 + minute - (now.hour * 60 + now.minute)) * 60;
    if (s < 0)
        s += 86400;
    // After the wrap, s lies in 0..86399, so hours stay 0-23 and minutes 0-59. Picking the present
    // minute gives 0:00.
    return Offset{s / 3600, s / 60 % 60};
}

CalDateTime Target(const SystemTime& now, const Offset& offset)
{
    SystemTime at = now;
    // Seconds and milliseconds are cleared so that the target falls on a whole minute.
    at.second = 0;
    at.milliseconds = 0;
    FileTime time = ToFileTime(at);
    // The offset is added in file-time units, so the conversion back carries over midnight, month
    // ends and years. For example, 23:50 plus 0 h 20 gives 00:10 the next day.
    time += (offset.hours * 3600LL + offset.minutes * 60LL) * kFileTimeUnitsPerSecond;
    return CalDateTime(FromFileTime(time));
}

bool CanAccept(const Offset& offset, const std::string& description)
{
    // An offset of 0:00, such as one that OffsetTo gives for the present minute, is refused even
    // when there is a description.
    return (offset.hours != 0 || offset.minutes != 0) && !description.empty();
}

ReminderRecord Record(const CalDateTime& target, const std::string& description,
                      const std::string& sound)
{
    ReminderRecord record;
    record.id = -1;
    record.recur = static_cast<std::uint8_t>(RecurKind::Once);
    // Written through ReminderDateField as the full MMDDYYYY of target, so that Decode reads it
    // back as a fixed Once date.
    record.date = ReminderDateField(RecurKind::Once, {target.year, target.month, target.day});
    record.time = Format("%02d%02d", target.hour, target.minute);
    record.priority = 0;
    record.text = description;
    record.enabled = 1;
    record.soundFile = sound;
    record.flags = 1;
    return record;
}

std::string ClockText(const CalDateTime& t)
{
    return Format("%02d:%02d", t.hour, t.minute);
}

} // namespace daybrook::QuickSet
