#pragma once

#include "gui/app/ProcessObjects.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

namespace daybrook {

class CMainFrame;
class Feature;
class SingleInstance;
class WeatherServiceProcess;

// Daybrook's start-up and shutdown around the main window.
class DaybrookApp : public QObject {
    Q_OBJECT

public:
    enum StartResult { kStarted, kAnotherCopyRuns, kFailed };

    // instanceName names the single-copy socket (one per user normally).
    explicit DaybrookApp(const QString& instanceName, QObject* parent = nullptr);
    ~DaybrookApp() override;

    // Runs every start-up step up to the message loop. arguments are those after the
    // program name. kFailed: a message told the user why; Shutdown has already run.
    StartResult Start(const QStringList& arguments);

    // Saves the settings and deletes the main window, then the process-wide objects in their
    // shutdown order, then the features. Safe to call more than once.
    void Shutdown();

    CMainFrame* Frame() const { return m_frame; }

    // The installed program starts its own weather service when none answers; tests do not.
    void SetStartsWeatherService(bool starts) { m_startsWeatherService = starts; }
    WeatherServiceProcess* WeatherService() const { return m_weatherService; }

signals:
    // The main window closed for good.
    void finished();

private:
    StartResult Fail(const char* message);

    QString m_instanceName;
    SingleInstance* m_instance = nullptr;
    ProcessObjects m_objects;
    std::vector<std::unique_ptr<Feature>> m_features;
    CMainFrame* m_frame = nullptr;
    bool m_startsWeatherService = false;
    WeatherServiceProcess* m_weatherService = nullptr;
};

} // namespace daybrook
