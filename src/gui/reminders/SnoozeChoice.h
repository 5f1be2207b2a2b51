// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QComboBox>

namespace daybrook {

class SettingsStore;

// The minutes a snooze lasts: 5, 10, 15, 30 or 60, starting at the last choice the user
// snoozed with ([Reminder] "SnoozeMinutes").
class SnoozeChoice : public QComboBox {
    Q_OBJECT

public:
    SnoozeChoice(SettingsStore& settings, QWidget* parent = nullptr);

    int Minutes() const;
    // Stores the choice as the next one's start.
    void Remember();

    static constexpr int kChoices[] = {5, 10, 15, 30, 60};

private:
    SettingsStore& m_settings;
};

} // namespace daybrook
