// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/app/ProcessObjects.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace daybrook {

class MainWindow;
class Feature;
class SingleInstance;
class WeatherServiceProcess;
struct CommandLine;

// Daybrook's start-up and shutdown around the main window.
class DaybrookApp : public QObject {
    Q_OBJECT

public:
    enum StartResult { kStarted, kAnotherCopyRuns, kFailed };

    // instanceName names the single-copy socket (one per user normally); services are the
    // desktop's (or a test's) and outlive this object.
    DaybrookApp(const QString& instanceName, DesktopServices& services, QObject* parent = nullptr);
    ~DaybrookApp() override;

    // Runs every start-up step up to the message loop. arguments are those after the
    // program name. kFailed: a message told the user why; Shutdown has already run.
    StartResult Start(const QStringList& arguments);

    // Deletes the main window, saves the settings and the weather feeds, then deletes the
    // features and the process-wide objects in their shutdown order. Safe to call more than once.
    void Shutdown();

    MainWindow* Frame() const { return m_frame; }
    // The process-wide objects; valid from the start's object step until Shutdown.
    ProcessObjects& Objects() { return m_objects; }

    // The installed program starts its own weather service when none answers; tests do not.
    void SetStartsWeatherService(bool starts) { m_startsWeatherService = starts; }
    WeatherServiceProcess* WeatherService() const { return m_weatherService; }

    // The installed program shows its main window before the work that can wait: the weather
    // service's decision runs off this thread, and the features' start work (the desklet's todo
    // list, the tray's picture) runs after the main window's first paint, the first weather
    // update once the service answers as well. Tests run all of it within Start.
    void SetDefersStartWork(bool defers) { m_defersStartWork = defers; }
    // Whether the features' start work has run, all of it.
    bool StartWorkDone() const { return m_firstPaintDone && m_serviceWorkDone; }

    // Tests: runs during Start once the process-wide objects are made, before the database is
    // opened and anything is read into them (to put a fault in their way).
    void SetObjectsMadeHook(std::function<void(AppContext&)> hook)
    {
        m_objectsMade = std::move(hook);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The main window closed for good.
    void finished();

private:
    // The start-up steps, in the order Start runs them. A step that returns false has told
    // the user why and shut down what was made.
    bool ClaimSingleCopy();
    void PrepareApplication();
    void CreateSettings(const CommandLine& commandLine);
    void CreateObjects();
    void StartWeatherService();
    bool CreateDatabase();
    QString OpenDatabase();
    void StartFeatures();
    bool LoadStores();
    bool LoadReminders();
    void LoadThemes();
    void CreateMainWindow();
    QString FinishFileCheck(bool& todoRead);
    void PlaceMainWindow(const CommandLine& commandLine);
    void ScheduleStartWork();

    // Logs and shows message, then shuts down. Always false, for the steps to return.
    bool Fail(const QString& message);
    // A database that does not open: offers the newest backup that does; true when it was put
    // in place.
    bool OfferNewestBackup();
    // Runs the features' start work whose conditions are met: the part that waits only for the
    // first paint when paintPart (once, from FirstPaintDone), and the part that also waits for
    // the weather service's decision once that came.
    void RunStartWork(bool paintPart);
    void FirstPaintDone();
    // Gives back the memory only the start needed (installed program only).
    void ReleaseStartMemory();

    QString m_instanceName;
    SingleInstance* m_instance = nullptr;
    ProcessObjects m_objects;
    std::vector<std::unique_ptr<Feature>> m_features;
    MainWindow* m_frame = nullptr;
    bool m_startsWeatherService = false;
    WeatherServiceProcess* m_weatherService = nullptr;
    bool m_defersStartWork = false;
    bool m_firstPaintDone = false;
    bool m_serviceSettled = true;
    bool m_serviceWorkDone = false;
    std::function<void(AppContext&)> m_objectsMade;
};

} // namespace daybrook
