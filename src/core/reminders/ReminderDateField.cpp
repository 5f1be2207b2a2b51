// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderDateField.h"

#include "platform/Text.h"

namespace daybrook {

std::string ReminderDateField(RecurKind kind, const ReminderDateParts& parts)
{
    switch (kind) {
    case RecurKind::Once:
        // For example, month 3, day 7 and year 0 give "03070000".
        return Format("%02d%02d%04d", parts.month, parts.day, parts.year);
    case RecurKind::Daily:
        // Falls out of the switch to "00000000", as does any value outside the enum.
        break;
    case RecurKind::Weekly:
        // For example, Monday and Friday (bits 1 and 5) give "34".
        return std::to_string(parts.weekdays);
    case RecurKind::Monthly:
        // For example, day 5 gives "00050000".
        return Format("%02d%02d%04d", 0, parts.day, 0);
    case RecurKind::Yearly:
        return Format("%02d%02d%04d", parts.month, parts.day, 0);
    }
    return "00000000";
}

} // namespace daybrook
