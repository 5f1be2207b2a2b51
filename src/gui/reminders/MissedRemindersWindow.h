// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/ReminderEntry.h"

#include <QDialog>
#include <vector>

class QTreeWidget;

namespace daybrook {

class ReminderStore;
class SettingsStore;
class SnoozeChoice;

// "Missed Reminders": the alarms that went by unannounced (the computer slept, Daybrook was
// not running), each listed once with its time and text. "Snooze" snoozes the selected ones
// (all when none is selected); "OK" closes the window and forgets the list.
class MissedRemindersWindow : public QDialog {
    Q_OBJECT

public:
    MissedRemindersWindow(ReminderStore& store, SettingsStore& settings, QWidget* parent = nullptr);

    // Adds the alarms the list does not hold yet (same reminder and time).
    void AddAlarms(const std::vector<ReminderEntry>& missed);
    void SnoozeSelected();

private:
    ReminderStore& m_store;
    QTreeWidget* m_list;
    SnoozeChoice* m_minutes;
};

} // namespace daybrook
