// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/QuickEntryParser.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace daybrook {

struct DesktopServices;
class ReminderStore;
class SettingsStore;

// "New from Text": a reminder typed in plain words ("Dentist fri 3pm remind me 15 min before").
// While the user types it shows what Daybrook made of the line and the words it could not
// place; Enter stores it, Escape leaves. A line the reminders cannot hold as it is opens the
// editor with what could be read.
class QuickEntryDialog : public QDialog {
    Q_OBJECT

public:
    QuickEntryDialog(ReminderStore& reminders, SettingsStore& settings, DesktopServices& services,
                     QWidget* parent = nullptr);

    // Opens the dialog modally; true when a reminder was stored (here or in the editor).
    static bool Run(QWidget* parent, ReminderStore& reminders, SettingsStore& settings,
                    DesktopServices& services);

    const QuickEntry& Entry() const { return m_entry; }
    // Opens the editor filled with what was read; true when it stored the reminder.
    bool OpenEditor();

    void accept() override;

    static constexpr int kMaxTextChars = 512;

private:
    void Reread();

    ReminderStore& m_reminders;
    SettingsStore& m_settings;
    DesktopServices& m_services;
    QuickEntryLanguage m_language;
    QuickEntry m_entry;
    QLineEdit* m_text;
    QLabel* m_preview;
    QLabel* m_unplaced;
    QPushButton* m_editor;
};

} // namespace daybrook
