#pragma once

#include "db/ReminderRecord.h"
#include "reminders/AlarmScheduler.h"
#include "reminders/ReminderAnnouncer.h"
#include "reminders/ReminderStore.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace daybrook::test {

ReminderRecord MakeRecord(int recur, const std::string& date, const std::string& time,
                          const std::string& text = "text", int flags = 1, int enabled = 1);

// A sandbox with a real database file holding an empty Reminders table, and a store on it.
class ReminderDatabase {
public:
    ReminderDatabase();
    ~ReminderDatabase();

    const std::string& Path() const { return m_path; }
    // Writes rows straight into the table (also rows the store would refuse); only while no
    // store is open, since the table object closes the shared connection when it goes.
    int Insert(ReminderRecord record);
    // The store, opened on the file and loaded.
    ReminderStore& OpenStore();
    void CloseStore();
    ReminderStore& Store() { return *m_store; }

    struct Row {
        int id;
        int enabled;
        int flags;
        std::string text;
    };
    // Read through a connection of its own, by id.
    std::vector<Row> Rows() const;

private:
    SandboxFolders m_folders;
    std::string m_path;
    std::unique_ptr<ReminderStore> m_store;
};

// Records each announcement with the wall-clock time it happened at.
class RecordingAnnouncer : public ReminderAnnouncer {
public:
    struct Call {
        std::string what; // "sound", "balloon", "popup", "changed"
        std::string a;
        std::string b;
        SystemTime at;
    };

    bool balloons = true;
    std::vector<Call> calls;
    // Runs while a popup is "open" (a modal message box lets the event loop go on).
    std::function<void()> whilePopupOpen;

    bool BalloonsAvailable() const override { return balloons; }
    void PlaySound(const std::string& path) override;
    void ShowBalloon(const std::string& title, const std::string& text) override;
    void ShowPopup(const std::string& text, const std::string& caption) override;
    void PostDataChanged() override;

    std::vector<Call> Only(const std::string& what) const;
};

// The user interface's two timers in simulated time. Time is a real instant (milliseconds since
// 1970, UTC); the fixed clock shows its local wall-clock time, so a time zone with daylight
// saving makes the clock jump as it does on a real machine.
class TimerLoop {
public:
    TimerLoop(AlarmScheduler& scheduler, std::int64_t startMs);
    ~TimerLoop();

    // The first tick runs at once, as the main window posts it at start-up.
    void Start();
    // Runs every timer due up to and including untilMs; may be called from inside a popup.
    void RunUntil(std::int64_t untilMs);
    std::int64_t NowMs() const { return m_nowMs; }
    // Delays the next minute tick, as a busy machine would.
    void DelayTick(std::int64_t ms) { m_tickAt += ms; }

    static std::int64_t LocalToInstantMs(int year, int month, int day, int hour, int minute,
                                         int second = 0);

private:
    void SetClock();

    AlarmScheduler& m_scheduler;
    std::int64_t m_nowMs;
    std::int64_t m_tickAt = -1;
    std::int64_t m_announceAt = -1;
};

} // namespace daybrook::test
