// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/AlarmScheduler.h"

#include "base/AppLog.h"
#include "calendar/DateUtils.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "reminders/ReminderAnnouncer.h"
#include "reminders/ReminderSettings.h"
#include "reminders/ReminderStore.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

namespace daybrook {

AlarmScheduler::AlarmScheduler(ReminderStore& store, ReminderAnnouncer& announcer)
    : m_store(store), m_announcer(announcer)
{
}

int AlarmScheduler::DelayToNextMinuteMs(const SystemTime& now)
{
    SystemTime wake = now;
    AddMinute(wake);
    wake.second = 1;
    return static_cast<int>(SecondsBetween(wake, now) * 1000);
}

int AlarmScheduler::DelayToMinuteMs(const SystemTime& now, const CalDateTime& minute)
{
    const CalDateTime present(now);
    if (!present.IsEarlierThan(minute))
        return DelayToNextMinuteMs(now);
    const std::int64_t seconds = minute.SecondsBetween(present) - now.second + 1;
    return static_cast<int>(std::min<std::int64_t>(seconds * 1000, INT_MAX));
}

int AlarmScheduler::NextTickMs() const
{
    const SystemTime now = Clock::Now();
    // The delay is calendar arithmetic, which is real time only while the zone's offset stays:
    // the timer never sleeps past the next whole hour, where daylight-saving changes fall.
    const CalDateTime hour = CalDateTime(now.year, now.month, now.day, now.hour, 0).PlusMinutes(60);
    const CalDateTime busy = m_store.NextBusyMinute();
    return DelayToMinuteMs(now, busy.IsEarlierThan(hour) ? busy : hour);
}

void AlarmScheduler::AddMissed(std::vector<ReminderEntry> missed)
{
    for (ReminderEntry& alarm : missed) {
        const bool known = std::any_of(m_missed.begin(), m_missed.end(), [&](const auto& listed) {
            return listed.id == alarm.id && listed.next == alarm.next;
        });
        if (!known)
            m_missed.push_back(std::move(alarm));
    }
    std::stable_sort(m_missed.begin(), m_missed.end(), [](const auto& a, const auto& b) {
        return a.next.MinuteNumber() < b.next.MinuteNumber();
    });
}

bool AlarmScheduler::IsQueuedOrShowing(int id) const
{
    if (m_showing && id == m_showingId)
        return true;
    for (const ReminderEntry& queued : m_queue) {
        if (queued.id == id)
            return true;
    }
    return false;
}

AlarmScheduler::TickResult AlarmScheduler::Tick()
{
    TickResult result;
    // Alarms missed while Daybrook was not running are found from this record.
    m_store.MarkRunning(false);

    // Reminders whose minute passed unannounced (the machine slept, the clock jumped) are
    // dropped; the user may ask to be told about them once they are found.
    const bool tellMissed = MissedNoticeOn(m_store.Settings());
    std::vector<ReminderEntry> missed;
    ReminderEntry entry;
    bool taken = false;
    while (m_store.TakeDue(entry, tellMissed ? &missed : nullptr)) {
        // A reminder still waiting in the queue or on screen is not stacked up a second time.
        if (!IsQueuedOrShowing(entry.id))
            m_queue.push_back(std::move(entry));
        taken = true;
    }
    if (taken)
        m_store.MarkRunning(true);
    if (tellMissed) {
        std::vector<ReminderEntry> whileClosed = m_store.TakeMissedWhileClosed();
        missed.insert(missed.begin(), std::make_move_iterator(whileClosed.begin()),
                      std::make_move_iterator(whileClosed.end()));
    }
    AddMissed(std::move(missed));
    if ((!m_queue.empty() || !m_missed.empty()) && !m_running) {
        m_running = true;
        result.startAnnouncing = true;
    }
    result.nextTickMs = NextTickMs();
    return result;
}

int AlarmScheduler::AnnounceNext()
{
    if (m_showing)
        return -1; // called again from inside an open popup: the outer call goes on
    // What is due now goes first; the list of missed ones follows the last of them.
    if (m_queue.empty() && !m_missed.empty()) {
        m_running = true;
        const std::vector<ReminderEntry> missed = std::exchange(m_missed, {});
        m_showing = true;
        m_showingId = -1;
        m_announcer.ShowMissed(missed);
        m_showing = false;
        return m_queue.empty() ? 0 : kAnnounceGapMs;
    }
    if (m_queue.empty()) {
        m_running = false;
        return -1;
    }
    m_running = true;
    const ReminderEntry entry = std::move(m_queue.front());
    m_queue.pop_front();
    m_showing = true;
    m_showingId = entry.id;

    const bool balloons = m_announcer.BalloonsAvailable();
    m_announcer.PlaySound(entry.soundFile);
    if (ReminderBalloonOn(m_store.Settings(), balloons))
        m_announcer.ShowBalloon(entry, "Reminder",
                                Utf8Left(entry.text, ReminderAnnouncer::kBalloonTextChars));
    if (ReminderPopupOn(m_store.Settings(), balloons)) {
        const int snoozeMinutes = m_announcer.ShowReminderBox(entry);
        // A snooze of a reminder deleted while the box was open has nothing left to go off.
        if (snoozeMinutes > 0 && !m_store.Snooze(entry.id, snoozeMinutes))
            Log("AlarmScheduler::AnnounceNext()",
                Format("reminder %d could not be snoozed", entry.id));
    }
    // Its next time moved on: the list, the month view and the desklet show it afresh.
    m_store.Changes().Announce(ReminderChange{entry.id});

    m_showing = false;
    return kAnnounceGapMs;
}

} // namespace daybrook
