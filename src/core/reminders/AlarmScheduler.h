// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "platform/SystemTime.h"
#include "reminders/ReminderEntry.h"

#include <deque>
#include <string>
#include <vector>

namespace daybrook {

class ReminderAnnouncer;
class ReminderStore;

// The alarm clock of the reminders. The user interface owns two single-shot timers and does
// what the results say:
//   alarm timer:   r = Tick(); arm the alarm timer with r.nextTickMs;
//                  when the reminders change, arm it with NextTickMs() (after the first Tick);
//                  if r.startAnnouncing, arm the announcement timer with 0;
//                  when the wall clock jumped, run Tick() at once.
//   announcement timer: ms = AnnounceNext(); if ms >= 0, arm it again with ms.
// A tick takes every reminder due in its minute into a queue; the queue is announced one
// reminder at a time, kAnnounceGapMs apart, without ever blocking the user-interface thread.
class AlarmScheduler {
public:
    AlarmScheduler(ReminderStore& store, ReminderAnnouncer& announcer);

    struct TickResult {
        int nextTickMs = 0;           // NextTickMs() after the tick
        bool startAnnouncing = false; // the queue has work and no announcement run is going on
    };
    TickResult Tick();

    // Announces the first queued reminder: sound, balloon, popup, and the store's change of
    // that reminder to its listeners. Returns the
    // milliseconds to wait before the next call, or -1 when the queue is empty (the run ends).
    int AnnounceNext();

    std::size_t QueuedCount() const { return m_queue.size(); }
    ReminderStore& Store() const { return m_store; }
    bool IsAnnouncing() const { return m_running; }

    // Milliseconds from now to one second past the next minute in which the store has work
    // (ReminderStore::NextBusyMinute), or past the next whole hour when that comes first:
    // between alarms the program sleeps.
    int NextTickMs() const;

    // Milliseconds from now to one second past the next minute boundary (milliseconds kept).
    static int DelayToNextMinuteMs(const SystemTime& now);
    // Milliseconds from now to one second past the beginning of minute (milliseconds kept); to
    // the next minute's when minute is not later than the present one.
    static int DelayToMinuteMs(const SystemTime& now, const CalDateTime& minute);

    static constexpr int kAnnounceGapMs = 1500;

private:
    bool IsQueuedOrShowing(int id) const;
    // Adds to the list waiting for the announcement run, each alarm (reminder and time) once.
    void AddMissed(std::vector<ReminderEntry> missed);

    ReminderStore& m_store;
    ReminderAnnouncer& m_announcer;
    std::deque<ReminderEntry> m_queue;
    // The missed alarms waiting for the announcement run, by time.
    std::vector<ReminderEntry> m_missed;
    bool m_running = false; // an announcement run was started and has not ended
    bool m_showing = false; // inside AnnounceNext (a modal popup may be open)
    int m_showingId = -1;
};

} // namespace daybrook
