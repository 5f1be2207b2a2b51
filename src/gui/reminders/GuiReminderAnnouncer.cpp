// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/GuiReminderAnnouncer.h"

#include "base/AppLog.h"
#include "gui/platform/BalloonsAvailable.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/SoundPlayer.h"
#include "gui/platform/TrayIcon.h"
#include "gui/reminders/MissedRemindersWindow.h"
#include "gui/reminders/ReminderBox.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"

#include <QCoreApplication>
#include <QWidget>

namespace daybrook {

// The owner is the parent of the reminder box and the missed-reminders window. The store, settings
// and services are held by reference and must outlive the announcer.
GuiReminderAnnouncer::GuiReminderAnnouncer(QWidget* popupOwner, ReminderStore& store,
                                           SettingsStore& settings, DesktopServices& services)
    : m_owner(popupOwner), m_store(store), m_settings(settings), m_services(services)
{
}

GuiReminderAnnouncer::~GuiReminderAnnouncer() = default;

// Held through a QPointer, so a tray icon deleted later reads as null here and is never called.
void GuiReminderAnnouncer::SetTrayIcon(TrayIcon* tray)
{
    m_tray = tray;
}

// Each notification copies this when it is sent, so a later call changes only notifications sent
// afterwards.
void GuiReminderAnnouncer::SetOpenDay(std::function<void(const CalDate&)> openDay)
{
    m_openDay = std::move(openDay);
}

bool GuiReminderAnnouncer::BalloonsAvailable() const
{
    // Without a tray the desktop's notifications stand in for balloons, so that the defaults
    // still give a visible announcement; with neither, the message box is the default.
    return daybrook::BalloonsAvailable(m_tray.data(), m_services.notifications);
}

void GuiReminderAnnouncer::PlaySound(const std::string& path)
{
    m_services.sound.Play(QString::fromStdString(path));
}

void GuiReminderAnnouncer::ShowBalloon(const ReminderEntry& alarm, const std::string& title,
                                       const std::string& text)
{
    // The notification service takes actions where a tray balloon takes none: it goes first.
    if (m_services.notifications.Available()) {
        DesktopNotification::Request request;
        request.title = QString::fromStdString(title);
        request.text = QString::fromStdString(text);
        request.actions = {
            {QStringLiteral("default"),
             QCoreApplication::translate("GuiReminderAnnouncer", "Open")},
            {QStringLiteral("snooze-5"),
             QCoreApplication::translate("GuiReminderAnnouncer", "Snooze 5 minutes")},
            {QStringLiteral("snooze-15"),
             QCoreApplication::translate("GuiReminderAnnouncer", "Snooze 15 minutes")},
            {QStringLiteral("dismiss"),
             QCoreApplication::translate("GuiReminderAnnouncer", "Dismiss")}};
        request.critical = true;
        request.timeoutMs = 0;
        // The action handler can run long after this call returns, so it takes copies and a
        // guarding pointer rather than this.
        const QPointer<QWidget> owner = m_owner;
        ReminderStore& store = m_store;
        const int id = alarm.id;
        const CalDate day = alarm.next.Date();
        const auto openDay = m_openDay;
        request.onAction = [owner, &store, id, day, openDay](const QString& action) {
            if (!owner)
                return; // the window went away; so did the store's users
            // Maps the action to minutes, for example "snooze-15" to 15. "default" and "dismiss"
            // both give 0, so they snooze nothing.
            const int minutes = action == QLatin1String("snooze-5")    ? 5
                                : action == QLatin1String("snooze-15") ? 15
                                                                       : 0;
            // A failed snooze is only logged; the user is not told.
            if (minutes && !store.Snooze(id, minutes))
                Log("GuiReminderAnnouncer", Format("reminder %d could not be snoozed", id));
            // Without SetOpenDay having been called, "Open" does nothing beyond closing the
            // notification.
            if (action == QLatin1String("default") && openDay)
                openDay(day);
        };
        // When the send fails, this falls through to the tray balloon path below.
        if (m_services.notifications.Send(request))
            return;
    }
    // A tray that cannot show it now is not asked: the notification stands in at once.
    TrayIcon* tray = TrayBalloonsAvailable(m_tray.data()) ? m_tray.data() : nullptr;
    daybrook::ShowBalloon(tray, m_services.notifications, QString::fromStdString(title),
                          QString::fromStdString(text));
}

// Runs the box through the prompter and returns its SnoozeMinutes once it closes; the box lives on
// the stack only for this call.
int GuiReminderAnnouncer::ShowReminderBox(const ReminderEntry& alarm)
{
    ReminderBox box(QString::fromStdString(alarm.text), m_settings, m_owner);
    m_services.prompter.RunDialog(box);
    return box.SnoozeMinutes();
}

void GuiReminderAnnouncer::ShowMissed(const std::vector<ReminderEntry>& missed)
{
    // One window is reused across calls. If its owner has deleted it, the QPointer reads null and
    // a new one is made.
    if (!m_missed)
        m_missed = new MissedRemindersWindow(m_store, m_settings, m_owner);
    // AddAlarms skips alarms already listed, so overlapping batches do not add rows twice.
    m_missed->AddAlarms(missed);
    // Show, raise and activate together bring an already open window to the front as well.
    m_missed->show();
    m_missed->raise();
    m_missed->activateWindow();
}

} // namespace daybrook
