#pragma once

#include "base/CommandIds.h"
#include "weather/WeatherRequest.h"

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace daybrook {

class WeatherFeeds;

// What a notice of kind Message reports; the user interface turns each into its own window
// message. Commands carry the command numbers of base/CommandIds.h.
inline constexpr int kMsgReArmWeatherTimer = 1; // the update period changed
inline constexpr int kMsgWeatherUpdated = 2;    // param 1: current conditions, 0: finished
inline constexpr int kMsgWeatherAlert = 3;      // the severe-weather alert changed
inline constexpr int kCmdSetLocation = cmd::kSetLocation;
inline constexpr int kCmdUpdateWeather = cmd::kUpdateWeather;
inline constexpr int kCmdUpdateWeatherButton = cmd::kNavUpdateWeather;

// One notice from the weather code to the user interface, which posts it as an event.
struct WeatherNotice {
    enum class Kind {
        StatusText, // show text in the status bar's message pane
        Message,    // one of the kMsg codes above, and param
        Command,    // a command: number (1013 goes to the navigation panel)
    };
    Kind kind = Kind::Message;
    int number = 0;
    int param = 0;
    std::string text;

    bool operator==(const WeatherNotice&) const = default;
};

// Called on the worker thread as well as on the caller's; must only post, never block.
using WeatherNotify = std::function<void(const WeatherNotice&)>;

// Runs weather updates on one worker thread, at most one at a time.
class WeatherUpdater {
public:
    WeatherUpdater(WeatherFeeds& feeds, WeatherNotify notify);
    // Stops a running update (its download ends within about a second) and waits for it.
    ~WeatherUpdater();
    WeatherUpdater(const WeatherUpdater&) = delete;
    WeatherUpdater& operator=(const WeatherUpdater&) = delete;

    // Starts an update unless one runs. Without a location nothing starts; unless quiet the user
    // is then sent to the location search. True when an update started.
    bool BeginUpdate(bool quiet);
    bool IsRunning() const { return m_running.load(); }
    // Waits for a running update to finish.
    void Wait();

    // At start-up: sends "Set Location" when no location was ever chosen, else "Update Weather"
    // when the data is older than the update period (or missing) and updates at start are on.
    // True when a notice was sent.
    bool StartupCheck();

    // Stores the location the user chose: "0" switches weather off and empties the feeds at once,
    // any other id starts an update for it. A running update for the old location is stopped.
    void ApplyLocation(const std::string& id);

    // "1h 15m" below a day, "25h" from a day on, empty without data.
    static std::string DataAgeText(int ageMinutes);
    std::string DataAgeText() const;

private:
    struct Plan {
        WeatherRequest request;
        bool forecast = true;
        bool detailed = true;
        bool hourly = true;
    };
    void UpdateWeather(std::stop_token stop, const Plan& plan);
    void StopAndWait();

    WeatherFeeds& m_feeds;
    WeatherNotify m_notify;
    std::atomic<bool> m_running{false};
    std::jthread m_worker;
};

// What to do when the severe-weather alert changed, from the [Severe] settings.
struct SevereAlertPlan {
    bool announce = false; // false: the alert ended, only the desklet is refreshed
    std::string title;
    std::string soundFile; // empty: no sound
    bool balloon = false;
    bool popup = false;
};

inline constexpr const char* kSevereAlertCaption = "Severe Weather Alert";

// balloonsAvailable: whether the tray can show balloons (the default of "Balloon").
SevereAlertPlan PlanSevereAlert(const std::string& alertTitle, bool balloonsAvailable);

} // namespace daybrook
