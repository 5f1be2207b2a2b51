// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <QCoreApplication>
#include <optional>

class QWidget;

namespace daybrook {

class Prompter;
class ReminderStore;

// "Skip This Occurrence" and "Move This Occurrence..." of a repeating reminder, from the
// reminders list (its next occurrence) and the month view (its occurrence on the menu's day).
class OccurrenceCommands {
    Q_DECLARE_TR_FUNCTIONS(OccurrenceCommands)

public:
    // The day the occurrence shown on day was due on by the rule: the day it was moved from,
    // or day itself. Nothing when the reminder is unknown, not repeating or not on day.
    static std::optional<CalDate> OccurrenceOn(const ReminderStore& store, int id,
                                               const CalDate& day);
    // The day of the reminder's next occurrence by the rule (for the list); nothing as above.
    static std::optional<CalDate> NextOccurrence(const ReminderStore& store, int id);

    // Skips the occurrence due on day; a failure is told. True when stored.
    static bool Skip(QWidget* parent, Prompter& prompter, ReminderStore& store, int id,
                     const CalDate& day);
    // Asks for the new date and time of the occurrence due on day and stores it; false when
    // cancelled or not stored (told).
    static bool Move(QWidget* parent, Prompter& prompter, ReminderStore& store, int id,
                     const CalDate& day);
};

} // namespace daybrook
