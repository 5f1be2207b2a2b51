// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/ReminderAnnouncer.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace daybrook {

class CalDate;
class MissedRemindersWindow;
struct DesktopServices;
class ReminderStore;
class SettingsStore;
class TrayIcon;

// The announcements of an alarm on this desktop: the sound effect; a notification of the
// desktop's notification service with its actions (snooze, open the day, dismiss), or where
// there is none a balloon from the tray icon; the "Reminder" box and the "Missed Reminders"
// window, owned by the reminders view.
class GuiReminderAnnouncer : public ReminderAnnouncer {
public:
    GuiReminderAnnouncer(QWidget* popupOwner, ReminderStore& store, SettingsStore& settings,
                         DesktopServices& services);
    ~GuiReminderAnnouncer() override;

    void SetTrayIcon(TrayIcon* tray);
    // What a click on a reminder's notification does: shows Daybrook on the alarm's day.
    void SetOpenDay(std::function<void(const CalDate&)> openDay);

    bool BalloonsAvailable() const override;
    void PlaySound(const std::string& path) override;
    void ShowBalloon(const ReminderEntry& alarm, const std::string& title,
                     const std::string& text) override;
    int ShowReminderBox(const ReminderEntry& alarm) override;
    void ShowMissed(const std::vector<ReminderEntry>& missed) override;

private:
    QWidget* m_owner;
    ReminderStore& m_store;
    SettingsStore& m_settings;
    DesktopServices& m_services;
    QPointer<TrayIcon> m_tray;
    QPointer<MissedRemindersWindow> m_missed;
    std::function<void(const CalDate&)> m_openDay;
};

} // namespace daybrook
