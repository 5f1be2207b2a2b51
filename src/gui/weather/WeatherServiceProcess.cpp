// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/WeatherServiceProcess.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "platform/HttpClient.h"
#include "platform/Paths.h"
#include "weather/WeatherRequest.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace daybrook {

namespace {
constexpr const char* kPlace = "WeatherServiceProcess";
constexpr int kOpenMeteoWaitMs = 4000;
constexpr int kServiceStartWaitMs = 5000;
constexpr int kStopWaitMs = 3000;

void Tell(const std::string& text)
{
    Log(kPlace, text);
    // The log window is in memory only; a started service is worth a line on the terminal too.
    qInfo("daybrook: %s", text.c_str());
}

constexpr int kLoopbackWaitMs = 1000;

// Whether anything accepts a connection on the service's loopback port within a second.
bool LoopbackServiceAnswers()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(kLocalWeatherPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::poll(&waiting, 1, kLoopbackWaitMs) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(fd);
    return connected;
}

// The same question as scripts/run.sh asks: does a forecast come back within a few seconds?
bool OpenMeteoAnswers()
{
    HttpRequest request;
    request.address = "https://api.open-meteo.com/v1/forecast?latitude=52.52&longitude=13.41"
                      "&current=temperature_2m";
    request.timeoutMs = kOpenMeteoWaitMs;
    const HttpAnswer answer = Send(request);
    return answer.Ok() && answer.status == 200;
}

QString ServicePath()
{
    return QDir(QString::fromStdString(ProgramFolder()))
        .filePath(QStringLiteral("daybrook-weatherd"));
}

std::string NotListeningText()
{
    return "daybrook-weatherd did not start listening; see " + DataFolder() +
           "daybrook-weatherd.log";
}
} // namespace

WeatherServiceProcess::WeatherServiceProcess(const SettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

WeatherServiceProcess::~WeatherServiceProcess()
{
    // The probes end within their time limits; the decision then has nobody left to tell.
    if (m_decider) {
        m_decider->wait();
        delete m_decider;
        m_decider = nullptr;
    }
    m_done = nullptr;
    Stop();
}

bool WeatherServiceProcess::IsRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool WeatherServiceProcess::Deciding() const
{
    return static_cast<bool>(m_done);
}

LocalWeatherFacts WeatherServiceProcess::Facts() const
{
    LocalWeatherFacts facts;
    facts.host = WeatherHost(m_settings);
    if (QFileInfo(ServicePath()).isExecutable())
        facts.servicePath = ServicePath().toStdString();
    facts.sourceChoice = qEnvironmentVariable("DAYBROOK_WEATHER_SOURCE").toStdString();
    facts.serviceAnswers = LoopbackServiceAnswers;
    facts.openMeteoAnswers = OpenMeteoAnswers;
    return facts;
}

bool WeatherServiceProcess::Launch(const LocalWeatherPlan& plan)
{
    delete m_process;
    m_process = new QProcess(this);
    QStringList arguments;
    for (const std::string& argument : plan.arguments)
        arguments << QString::fromStdString(argument);
    m_process->setProgram(ServicePath());
    m_process->setArguments(arguments);
    // Its messages go to a log beside the user's data; its first line on stdout says it listens.
    const QString logFile = QDir(QString::fromStdString(DataFolder()))
                                .filePath(QStringLiteral("daybrook-weatherd.log"));
    QDir().mkpath(QFileInfo(logFile).absolutePath());
    m_process->setStandardErrorFile(logFile, QIODevice::Append);
    // Should Daybrook die without its shutdown, the kernel ends the service as well.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process->start(QIODevice::ReadOnly);
    // Starting is a fork and an exec: it does not keep the user interface waiting.
    if (!m_process->waitForStarted(kServiceStartWaitMs)) {
        Tell("daybrook-weatherd could not be started: " + m_process->errorString().toStdString());
        delete m_process;
        m_process = nullptr;
        return false;
    }
    return true;
}

void WeatherServiceProcess::StartIfNeeded()
{
    if (IsRunning() || Deciding())
        return;
    const LocalWeatherPlan plan = PlanLocalWeatherService(Facts());
    if (!plan.start) {
        Log(kPlace, plan.logText);
        return;
    }
    if (!Launch(plan))
        return;
    if (!m_process->waitForReadyRead(kServiceStartWaitMs)) {
        Tell(NotListeningText());
        Stop();
        return;
    }
    m_process->readAll();
    Tell(plan.logText);
}

void WeatherServiceProcess::StartInBackground(std::function<void()> done)
{
    if (Deciding())
        return;
    m_done = std::move(done);
    if (IsRunning()) {
        Finish({});
        return;
    }
    // The probes may take seconds on a slow network: they run on a thread of their own, which
    // hands the plan back through the event loop of this one.
    auto plan = std::make_shared<LocalWeatherPlan>();
    m_decider =
        QThread::create([plan, facts = Facts()] { *plan = PlanLocalWeatherService(facts); });
    connect(m_decider, &QThread::finished, this, [this, plan] {
        m_decider->deleteLater();
        m_decider = nullptr;
        if (!plan->start) {
            Log(kPlace, plan->logText);
            Finish({});
            return;
        }
        if (!Launch(*plan)) {
            Finish({});
            return;
        }
        m_listenTimeout = new QTimer(this);
        m_listenTimeout->setSingleShot(true);
        const std::string started = plan->logText;
        connect(m_process, &QProcess::readyReadStandardOutput, this, [this, started] {
            m_process->readAll();
            Finish(started);
        });
        connect(m_listenTimeout, &QTimer::timeout, this, [this] {
            Stop();
            Finish(NotListeningText());
        });
        m_listenTimeout->start(kServiceStartWaitMs);
    });
    m_decider->start();
}

void WeatherServiceProcess::Finish(const std::string& logText)
{
    if (m_listenTimeout) {
        m_listenTimeout->deleteLater();
        m_listenTimeout = nullptr;
    }
    if (m_process)
        disconnect(m_process, &QProcess::readyReadStandardOutput, this, nullptr);
    if (!logText.empty())
        Tell(logText);
    if (auto done = std::move(m_done)) {
        m_done = nullptr;
        done();
    }
}

void WeatherServiceProcess::Stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(kStopWaitMs)) {
            m_process->kill();
            m_process->waitForFinished(kStopWaitMs);
        }
        Log(kPlace, "Stopped daybrook-weatherd.");
    }
    delete m_process;
    m_process = nullptr;
}

} // namespace daybrook
