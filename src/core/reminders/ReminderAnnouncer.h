// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/ReminderEntry.h"

#include <string>
#include <vector>

namespace daybrook {

// The ways an alarm makes itself known. The user interface implements them (sound effect,
// desktop notification or tray balloon, message box, missed-reminders window); tests record the
// calls. That reminders changed (the list, month view and desklet show the next time) reaches
// them through the store's announcer.
class ReminderAnnouncer {
public:
    virtual ~ReminderAnnouncer() = default;

    // Whether the tray can show balloon tips; decides the defaults of "Balloon" and "Popup".
    virtual bool BalloonsAvailable() const = 0;
    // Starts playing the file and returns at once; an empty or missing file gives the default
    // beep, no audio device gives silence.
    virtual void PlaySound(const std::string& path) = 0;
    // The balloon of the alarm (alarm.next is the time it went off for): title at most
    // kBalloonTitleChars, text at most kBalloonTextChars. Where the desktop offers it, the
    // balloon carries actions (snooze, open the day) that act on the alarm's reminder.
    virtual void ShowBalloon(const ReminderEntry& alarm, const std::string& title,
                             const std::string& text) = 0;
    // The "Reminder" box with OK and Snooze. Returns the minutes the user snoozed the alarm
    // for, 0 for OK (or a box that returned before it was answered).
    virtual int ShowReminderBox(const ReminderEntry& alarm) = 0;
    // The "Missed Reminders" window, or the alarms added to the one already open (an alarm it
    // lists already is not listed twice). Returns at once.
    virtual void ShowMissed(const std::vector<ReminderEntry>& missed) = 0;

    static constexpr std::size_t kBalloonTitleChars = 63;
    static constexpr std::size_t kBalloonTextChars = 255;
};

} // namespace daybrook
