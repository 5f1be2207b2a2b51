// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/WeatherRequest.h"

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace daybrook {

class SettingsStore;
class WeatherFeeds;

// Runs weather updates on one worker thread, at most one at a time. News about the data goes out
// through the feeds' announcer (WeatherFeeds::Changes()); what the updater needs from the user
// interface goes through its Requests.
class WeatherUpdater {
public:
    // Called on the worker thread as well as on the caller's: each must only hand the request
    // on (post it), never block. An empty function drops its requests.
    struct Requests {
        std::function<void(const std::string&)> statusText; // the message pane; "" clears it
        std::function<void()> chooseLocation;               // open the location search
        std::function<void()> updateWeather;                // start an update as the user would
    };

    WeatherUpdater(WeatherFeeds& feeds, SettingsStore& settings, Requests requests);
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

    // At start-up: asks to choose a location when none was ever chosen, else to update the
    // weather when the data is older than the update period (or missing) and updates at start
    // are on. True when it asked.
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
    void StatusText(const std::string& text) const;
    void ChooseLocation() const;
    void RequestUpdate() const;

    WeatherFeeds& m_feeds;
    SettingsStore& m_settings;
    Requests m_requests;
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
SevereAlertPlan PlanSevereAlert(const SettingsStore& settings, const std::string& alertTitle,
                                bool balloonsAvailable);

} // namespace daybrook
