// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDialog>

namespace daybrook {

class SettingsStore;
class SnoozeChoice;

// The "Reminder" box of an alarm: its text, OK, and Snooze with the minutes to snooze for.
class ReminderBox : public QDialog {
    Q_OBJECT

public:
    ReminderBox(const QString& text, SettingsStore& settings, QWidget* parent = nullptr);

    // The minutes chosen when the box was closed with Snooze, else 0.
    int SnoozeMinutes() const { return m_snoozeMinutes; }

private:
    void Snooze();

    SnoozeChoice* m_minutes;
    int m_snoozeMinutes = 0;
};

} // namespace daybrook
