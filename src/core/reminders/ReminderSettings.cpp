// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/ReminderSettings.h"

#include "base/SettingsStore.h"

namespace daybrook {

std::string DefaultReminderSound(const SettingsStore& settings)
{
    return settings.Get(setting::kDefaultSound);
}

// The second argument is the value taken when nothing is stored, so balloons are on by default
// exactly where they are available.
bool ReminderBalloonOn(const SettingsStore& settings, bool balloonsAvailable)
{
    return settings.Get(setting::kReminderBalloon, balloonsAvailable);
}

bool ReminderPopupOn(const SettingsStore& settings, bool balloonsAvailable)
{
    return settings.Get(setting::kReminderPopup, balloonsAvailable);
}

// Load consults this through LoadSnoozes before it looks for missed alarms.
bool MissedNoticeOn(const SettingsStore& settings)
{
    return settings.Get(setting::kMissedNotice);
}

} // namespace daybrook
