// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderTexts.h"

#include "base/TextTranslator.h"
#include "calendar/CalDateTime.h"
#include "reminders/ReminderStore.h"

namespace daybrook {

std::string ReminderTexts::TimeRemaining(const ReminderStore& store, bool compact)
{
    const CalDateTime now = CalDateTime::Now();
    // A head entry whose minute has passed is waiting to be dropped by the next tick; the time
    // remaining is that of the first one still ahead.
    for (const ReminderEntry& entry : store.Pending()) {
        const std::int64_t s = entry.next.SecondsBetween(now);
        if (s < 0)
            continue;
        if (s >= 86400)
            return {};
        const int hours = static_cast<int>(s / 3600);
        const int minutes = static_cast<int>(s / 60 % 60);
        if (!compact || hours < 10)
            return Filled(Translate("ReminderTexts", "%1h %2m"),
                          {std::to_string(hours), std::to_string(minutes)});
        return Filled(Translate("ReminderTexts", "%1h+"), {std::to_string(hours)});
    }
    return {};
}

} // namespace daybrook
