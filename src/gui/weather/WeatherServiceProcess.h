// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/LocalWeatherService.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QProcess;
class QThread;
class QTimer;

namespace daybrook {

class SettingsStore;

// The local weather service that an installed Daybrook starts itself: daybrook-weatherd from
// the program folder, run as a child while Daybrook runs and stopped when it exits. Used only
// when [Weather] "Host" is the default loopback address and nothing answers there.
class WeatherServiceProcess : public QObject {
public:
    // settings: where [Weather] "Host" is read at each decision.
    explicit WeatherServiceProcess(const SettingsStore& settings, QObject* parent = nullptr);
    ~WeatherServiceProcess() override;

    // Decides and, when needed, starts the service and waits until it listens. Blocks for a few
    // seconds at most (the Open-Meteo probe, the service's start). Logs what it decided.
    void StartIfNeeded();

    // The same decision and start without blocking the user-interface thread: the probes run
    // on a thread of their own, the service's start is awaited through the event loop. done
    // runs on this object's thread once the service listens or none is to be started (also
    // when it could not be started). A second call while one runs is ignored.
    void StartInBackground(std::function<void()> done);
    bool Deciding() const;

    // Ends the child, if any: politely first, then for good.
    void Stop();

    bool IsRunning() const;

private:
    // What the decision needs from the settings and the program folder (read on this thread).
    LocalWeatherFacts Facts() const;
    // Starts the child the plan asks for; false when it could not be started.
    bool Launch(const LocalWeatherPlan& plan);
    // The end of a background start: done runs once.
    void Finish(const std::string& logText);

    const SettingsStore& m_settings;
    QProcess* m_process = nullptr;
    QThread* m_decider = nullptr;
    QTimer* m_listenTimeout = nullptr;
    std::function<void()> m_done;
};

} // namespace daybrook
