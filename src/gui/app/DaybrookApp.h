#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

namespace daybrook {

class CMainFrame;
class SingleInstance;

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

    // Saves the settings and deletes the main window and the process-wide objects, in order.
    // Safe to call more than once.
    void Shutdown();

    CMainFrame* Frame() const { return m_frame; }

signals:
    // The main window closed for good.
    void finished();

private:
    StartResult Fail(const char* message);
    void WeatherAtStart();

    QString m_instanceName;
    SingleInstance* m_instance = nullptr;
    CMainFrame* m_frame = nullptr;
};

} // namespace daybrook
