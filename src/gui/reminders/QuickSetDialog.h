// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/QuickSet.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QTimer;

namespace daybrook {

struct DesktopServices;
class ReminderStore;
class SettingsStore;
class SoundPicker;

// "Reminder: Quick Set": a one-time reminder some hours and minutes from now. The offset follows
// the clock each minute, so that a time picked stays the time the reminder goes off.
class QuickSetDialog : public QDialog {
    Q_OBJECT

public:
    enum class Mode {
        Store,       // from the main window: OK stores a one-time reminder
        ReturnValues // from the editor: OK hands the values back
    };

    QuickSetDialog(Mode mode, ReminderStore& reminders, SettingsStore& settings,
                   DesktopServices& services, const QString& description, const QString& sound,
                   QWidget* parent = nullptr);

    // Opens the dialog from the main window; true when a reminder was stored.
    static bool Run(QWidget* parent, ReminderStore& reminders, SettingsStore& settings,
                    DesktopServices& services);

    QString Description() const;
    QString Sound() const;
    QuickSet::Offset Offset() const;
    // The clock plus the offset.
    CalDateTime Target() const;

    void accept() override;

    static constexpr int kMaxTextChars = 512;

private:
    void OnMinuteTimer();
    void Refresh();
    void OnTimePicked();
    void UpdateOk();

    Mode m_mode;
    ReminderStore& m_reminders;
    DesktopServices& m_services;
    QLineEdit* m_text;
    QSpinBox* m_hours;
    QSpinBox* m_minutes;
    QTimeEdit* m_time;
    SoundPicker* m_sound;
    QLabel* m_currentTime;
    QLabel* m_reminderTimeLabel;
    QLabel* m_reminderTime;
    QPushButton* m_ok;
    QTimer* m_timer;
};

} // namespace daybrook
