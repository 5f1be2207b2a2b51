// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// The [Reminder] settings read when an alarm goes off and when an editor opens.

// "DefaultSound": the sound a new reminder starts with.
std::string DefaultReminderSound(const SettingsStore& settings);
// "Balloon" (default 1 when balloons are available) and "Popup" (default 1 when they are not);
// any value other than 0 is on, a text that is not a number is off.
bool ReminderBalloonOn(const SettingsStore& settings, bool balloonsAvailable);
bool ReminderPopupOn(const SettingsStore& settings, bool balloonsAvailable);
// "MissedNotice" (default 0): list the reminders that a suspended machine slept through.
bool MissedNoticeOn(const SettingsStore& settings);

} // namespace daybrook
