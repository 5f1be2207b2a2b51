// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderForm.h"

#include "base/TextTranslator.h"
#include "calendar/DateUtils.h"
#include "platform/Text.h"
#include "reminders/ReminderDateField.h"

namespace daybrook {

std::string ReminderForm::Check(const SystemTime& now) const
{
    if (TrimWhiteSpace(description).empty())
        return Translate("ReminderForm", "Description is required");
    if (kind == RecurKind::Once) {
        SystemTime picked =
            CalDateTime(date.Year(), date.Month(), date.Day(), hour, minute).ToSystemTime();
        if (ToFileTime(picked) <= ToFileTime(now))
            return Translate("ReminderForm", "The specified date/time is in the past");
    }
    if (kind == RecurKind::Weekly && (weekdays & 0x7F) == 0)
        return Translate("ReminderForm", "At least one weekday must be checked");
    // The day edit takes any number; a day no month (or not the chosen month) has would be
    // refused by the store after the dialog closed, losing what was typed.
    if (kind == RecurKind::Monthly && (day < 1 || day > 31))
        return Filled(Translate("ReminderForm", "The day must be between 1 and %1"), {"31"});
    if (kind == RecurKind::Yearly) {
        const int last = DaysInMonth(monthIndex + 1, 2000);
        if (day < 1 || day > last)
            return Filled(Translate("ReminderForm", "The day must be between 1 and %1"),
                          {std::to_string(last)});
    }
    return {};
}

ReminderRecord ReminderForm::ToRecord() const
{
    ReminderRecord record;
    record.id = id;
    record.recur = static_cast<std::uint8_t>(kind);
    // The date picker holds a one-time reminder's date; the day edit, the month list and the
    // weekday boxes hold the parts of the repeating kinds.
    const ReminderDateParts parts = kind == RecurKind::Once
                                        ? ReminderDateParts{date.Year(), date.Month(), date.Day()}
                                        : ReminderDateParts{0, monthIndex + 1, day, weekdays};
    record.date = ReminderDateField(kind, parts);
    record.time = Format("%02d%02d", hour, minute);
    record.priority = 0;
    record.text = description;
    record.enabled = enabled;
    record.soundFile = sound;
    record.flags = (otherFlags & ~1) | (display ? 1 : 0);
    return record;
}

} // namespace daybrook
