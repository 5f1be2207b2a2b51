// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/reminders/GuiReminderAnnouncer.h"

#include <QObject>
#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace daybrook {

class AlarmScheduler;
class CalDate;
struct DesktopServices;
class ReminderStore;
class SettingsStore;
class TrayIcon;

// The alarm clock: its minute timer ("alarmTimer") takes the due reminders from the store and
// announces them, one every 1.5 seconds ("announceTimer"), without holding up the event loop.
// It goes with the widget that owns the reminder boxes and the missed reminders window.
class ReminderAlarmClock : public QObject {
    Q_OBJECT

public:
    // The alarms read their settings through the store.
    ReminderAlarmClock(ReminderStore& reminders, SettingsStore& settings, DesktopServices& services,
                       QWidget& popupOwner);
    ~ReminderAlarmClock() override;

    void SetTrayIcon(TrayIcon* tray);
    // What a click on an alarm's notification does with the alarm's day.
    void SetOpenDay(std::function<void(const CalDate&)> openDay);

    // One tick of the alarm timer: takes what is due, arms the timer for the next minute in
    // which something is due and starts the announcements.
    void OnAlarmTimer();
    // The reminders changed: the timer is armed for the next minute something is due.
    void RearmAlarms();
    // The wall clock jumped (set, resumed, a new zone): a tick at once.
    void OnTimeJumped();
    // No further ticks or announcements (the main window is going away).
    void StopAlarms();

private:
    void OnAnnounceTimer();

    ReminderStore& m_store;
    QTimer* m_alarmTimer;
    QTimer* m_announceTimer;
    GuiReminderAnnouncer m_announcer;
    std::unique_ptr<AlarmScheduler> m_scheduler;
    bool m_stopped = false;
};

} // namespace daybrook
