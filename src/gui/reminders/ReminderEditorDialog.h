// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/ReminderForm.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace daybrook {

struct DesktopServices;
class ReminderStore;
class SettingsStore;
class SoundPicker;

// "Edit Reminder": every field of one reminder, new (id -1) or stored. OK stores it; the store
// tells whoever shows reminders.
class ReminderEditorDialog : public QDialog {
    Q_OBJECT

public:
    ReminderEditorDialog(ReminderStore& reminders, SettingsStore& settings,
                         DesktopServices& services, int id, QWidget* parent = nullptr);

    // Opens the editor modally; true when the reminder was stored.
    static bool Edit(QWidget* parent, ReminderStore& reminders, SettingsStore& settings,
                     DesktopServices& services, int id);
    // The controls read into a form.
    ReminderForm Form() const;
    // Fills the controls from a form (a reminder typed in words, say), as Load does from a
    // stored one.
    void LoadForm(const ReminderForm& form);
    // Opens Quick Set with the description and sound, and takes its time.
    void QuickSetFromEditor();

    void accept() override;

    static constexpr int kMaxTextChars = 512;

private:
    void Load(int id);
    RecurKind Kind() const;
    void ShowKindControls();
    void SetWhen(const CalDateTime& when);

    ReminderStore& m_reminders;
    SettingsStore& m_settings;
    DesktopServices& m_services;
    int m_id;
    int m_enabled = 1;
    std::int32_t m_otherFlags = 0;
    QLineEdit* m_description;
    std::array<QRadioButton*, 5> m_kinds;
    QDateEdit* m_date;
    std::array<QCheckBox*, 7> m_weekdays; // Monday ... Sunday, as on the form
    QLabel* m_dayLabel;
    QLineEdit* m_day;
    QLabel* m_monthLabel;
    QComboBox* m_month;
    QTimeEdit* m_time;
    QPushButton* m_quickSet;
    SoundPicker* m_sound;
    QCheckBox* m_display;
};

} // namespace daybrook
