// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ReminderAlarmClock.h"

#include "reminders/AlarmScheduler.h"
#include "reminders/ReminderStore.h"

#include <QTimer>
#include <QWidget>

namespace daybrook {

ReminderAlarmClock::ReminderAlarmClock(ReminderStore& reminders, SettingsStore& settings,
                                       DesktopServices& services, QWidget& popupOwner)
    : QObject(&popupOwner), m_store(reminders), m_alarmTimer(new QTimer(this)),
      m_announceTimer(new QTimer(this)), m_announcer(&popupOwner, reminders, settings, services)
{
    setObjectName(QStringLiteral("alarmClock"));
    m_alarmTimer->setObjectName(QStringLiteral("alarmTimer"));
    m_alarmTimer->setSingleShot(true);
    m_alarmTimer->setTimerType(Qt::PreciseTimer);
    connect(m_alarmTimer, &QTimer::timeout, this, &ReminderAlarmClock::OnAlarmTimer);
    m_announceTimer->setObjectName(QStringLiteral("announceTimer"));
    m_announceTimer->setSingleShot(true);
    m_announceTimer->setTimerType(Qt::PreciseTimer);
    connect(m_announceTimer, &QTimer::timeout, this, &ReminderAlarmClock::OnAnnounceTimer);
}

ReminderAlarmClock::~ReminderAlarmClock() = default;

void ReminderAlarmClock::SetTrayIcon(TrayIcon* tray)
{
    m_announcer.SetTrayIcon(tray);
}

void ReminderAlarmClock::SetOpenDay(std::function<void(const CalDate&)> openDay)
{
    m_announcer.SetOpenDay(std::move(openDay));
}

void ReminderAlarmClock::OnAlarmTimer()
{
    if (m_stopped)
        return;
    if (!m_scheduler)
        m_scheduler = std::make_unique<AlarmScheduler>(m_store, m_announcer);
    const AlarmScheduler::TickResult result = m_scheduler->Tick();
    m_alarmTimer->start(result.nextTickMs);
    if (result.startAnnouncing)
        m_announceTimer->start(0);
}

void ReminderAlarmClock::RearmAlarms()
{
    // Before the first tick the reminders may not be read yet: that tick arms the timer.
    if (m_stopped || !m_scheduler || !m_alarmTimer->isActive())
        return;
    m_alarmTimer->start(m_scheduler->NextTickMs());
}

void ReminderAlarmClock::OnTimeJumped()
{
    if (m_scheduler)
        OnAlarmTimer();
}

void ReminderAlarmClock::StopAlarms()
{
    m_alarmTimer->stop();
    m_announceTimer->stop();
    // What falls due from the next minute on goes by while Daybrook is not running.
    if (!m_stopped)
        m_store.MarkRunning(true);
    m_stopped = true;
}

void ReminderAlarmClock::OnAnnounceTimer()
{
    // A message box shown here runs its own event loop; later ticks go on inside it.
    const int waitMs = m_scheduler->AnnounceNext();
    if (waitMs >= 0)
        m_announceTimer->start(waitMs);
}

} // namespace daybrook
