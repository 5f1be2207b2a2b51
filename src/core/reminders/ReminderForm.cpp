#include "reminders/ReminderForm.h"

#include "calendar/DateUtils.h"
#include "platform/Text.h"

namespace daybrook {

std::string ReminderForm::Check(const SystemTime& now) const
{
    if (TrimWhiteSpace(description).empty())
        return "Description is required";
    if (kind == RecurKind::Once) {
        SystemTime picked =
            CalDateTime(date.Year(), date.Month(), date.Day(), hour, minute).ToSystemTime();
        if (ToFileTime(picked) <= ToFileTime(now))
            return "The specified date/time is in the past";
    }
    if (kind == RecurKind::Weekly && (weekdays & 0x7F) == 0)
        return "At least one weekday must be checked";
    // The day edit takes any number; a day no month (or not the chosen month) has would be
    // refused by the store after the dialog closed, losing what was typed.
    if (kind == RecurKind::Monthly && (day < 1 || day > 31))
        return "The day must be between 1 and 31";
    if (kind == RecurKind::Yearly) {
        const int last = DaysInMonth(monthIndex + 1, 2000);
        if (day < 1 || day > last)
            return Format("The day must be between 1 and %d", last);
    }
    return {};
}

ReminderRecord ReminderForm::ToRecord() const
{
    ReminderRecord record;
    record.id = id;
    record.recur = static_cast<std::uint8_t>(kind);
    switch (kind) {
    case RecurKind::Once:
        record.date = Format("%02d%02d%04d", date.Month(), date.Day(), date.Year());
        break;
    case RecurKind::Daily:
        record.date = "00000000";
        break;
    case RecurKind::Weekly:
        record.date = std::to_string(weekdays);
        break;
    case RecurKind::Monthly:
        record.date = Format("%02d%02d%04d", 0, day, 0);
        break;
    case RecurKind::Yearly:
        record.date = Format("%02d%02d%04d", monthIndex + 1, day, 0);
        break;
    }
    record.time = Format("%02d%02d", hour, minute);
    record.priority = 0;
    record.text = description;
    record.enabled = enabled;
    record.soundFile = sound;
    record.flags = display ? 1 : 0;
    return record;
}

} // namespace daybrook
