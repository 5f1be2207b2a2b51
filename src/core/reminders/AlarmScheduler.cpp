#include "reminders/AlarmScheduler.h"

#include "calendar/DateUtils.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "reminders/ReminderAnnouncer.h"
#include "reminders/ReminderSettings.h"
#include "reminders/ReminderStore.h"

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

std::string AlarmScheduler::MissedText(const std::vector<ReminderEntry>& missed,
                                       const CalDateTime& now)
{
    std::string text;
    for (std::size_t i = 0; i < missed.size(); ++i) {
        if (!text.empty())
            text += '\n';
        if (i == kMissedLines) {
            text += "...";
            break;
        }
        text += missed[i].NextActiveText(now) + " - " + missed[i].text;
    }
    return text;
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
    result.nextTickMs = DelayToNextMinuteMs(Clock::Now());

    // Reminders whose minute passed unannounced (the machine slept, the clock jumped) are
    // dropped; the user may ask to be told about them once they are found.
    const bool tellMissed = MissedNoticeOn(m_store.Settings());
    std::vector<ReminderEntry> missed;
    ReminderEntry entry;
    while (m_store.TakeDue(entry, tellMissed ? &missed : nullptr)) {
        // A reminder still waiting in the queue or on screen is not stacked up a second time.
        if (!IsQueuedOrShowing(entry.id))
            m_queue.push_back(std::move(entry));
    }
    if (!missed.empty()) {
        const std::string text = MissedText(missed, CalDateTime::Now());
        m_missedNotice = m_missedNotice.empty() ? text : m_missedNotice + "\n" + text;
    }
    if ((!m_queue.empty() || !m_missedNotice.empty()) && !m_running) {
        m_running = true;
        result.startAnnouncing = true;
    }
    return result;
}

int AlarmScheduler::AnnounceNext()
{
    if (m_showing)
        return -1; // called again from inside an open popup: the outer call goes on
    // What is due now goes first; the list of missed ones follows the last of them.
    if (m_queue.empty() && !m_missedNotice.empty()) {
        m_running = true;
        const std::string text = std::move(m_missedNotice);
        m_missedNotice.clear();
        m_showing = true;
        m_showingId = -1;
        m_announcer.ShowPopup(text, "Missed reminders");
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
        m_announcer.ShowBalloon("Reminder",
                                Utf8Left(entry.text, ReminderAnnouncer::kBalloonTextChars));
    if (ReminderPopupOn(m_store.Settings(), balloons))
        m_announcer.ShowPopup(entry.text, "Reminder");
    // Its next time moved on: the list, the month view and the desklet show it afresh.
    m_store.Changes().Announce(ReminderChange{entry.id});

    m_showing = false;
    return kAnnounceGapMs;
}

} // namespace daybrook
