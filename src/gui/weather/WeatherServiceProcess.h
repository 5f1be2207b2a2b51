#pragma once

#include <QObject>
#include <QString>

class QProcess;

namespace daybrook {

// The local weather service that an installed Daybrook starts itself: daybrook-weatherd from
// the program folder, run as a child while Daybrook runs and stopped when it exits. Used only
// when [Weather] "Host" is the default loopback address and nothing answers there.
class WeatherServiceProcess : public QObject {
public:
    explicit WeatherServiceProcess(QObject* parent = nullptr);
    ~WeatherServiceProcess() override;

    // Decides and, when needed, starts the service and waits until it listens. Blocks for a few
    // seconds at most (the Open-Meteo probe, the service's start). Logs what it decided.
    void StartIfNeeded();

    // Ends the child, if any: politely first, then for good.
    void Stop();

    bool IsRunning() const;

private:
    QProcess* m_process = nullptr;
};

} // namespace daybrook
