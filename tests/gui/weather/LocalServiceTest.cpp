// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The weather service an installed Daybrook starts itself: the real daybrook-weatherd as a
// child on the default loopback port, and no child when the weather host is elsewhere.
#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/weather/WeatherServiceProcess.h"
#include "platform/Paths.h"
#include "weather/LocalWeatherService.h"

#include <QTcpSocket>
#include <QTest>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace daybrook {
namespace {

bool DefaultPortAnswers()
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), kLocalWeatherPort);
    return socket.waitForConnected(1000);
}

// The default port is one per machine, and ctest runs these cases side by side: each holds
// this lock while it starts, probes and stops its service, so none sees another's child.
class DefaultPortLock {
public:
    DefaultPortLock() : m_fd(open("/tmp/daybrook-tests-default-port.lock", O_RDWR | O_CREAT, 0666))
    {
        if (m_fd >= 0)
            flock(m_fd, LOCK_EX);
    }
    ~DefaultPortLock()
    {
        if (m_fd >= 0)
            close(m_fd); // closing releases the lock
    }
    DefaultPortLock(const DefaultPortLock&) = delete;
    DefaultPortLock& operator=(const DefaultPortLock&) = delete;

private:
    int m_fd;
};

class LocalServiceTest : public test::GuiTest {
protected:
    LocalServiceTest()
    {
        // The demo source: the choice never asks Open-Meteo, so the test stays on loopback.
        setenv("DAYBROOK_WEATHER_SOURCE", "demo", 1);
    }
    ~LocalServiceTest() override { unsetenv("DAYBROOK_WEATHER_SOURCE"); }

    // daybrook-weatherd beside the program, as the package installs it.
    void InstallService()
    {
        std::filesystem::create_symlink(DAYBROOK_WEATHERD_PATH,
                                        ProgramFolder() + "/daybrook-weatherd");
    }

    bool LogMentions(const std::string& text) const
    {
        for (const AppLog::Entry& entry : m_log.Entries()) {
            if (entry.text.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    AppLog m_log;             // what the service logs in this test
    SettingsStore m_settings; // of the sandbox

private:
    DefaultPortLock m_portLock;
};

TEST_F(LocalServiceTest, StartsTheInstalledServiceOnTheDefaultHostAndStopsIt)
{
    if (DefaultPortAnswers())
        GTEST_SKIP() << "a weather service of this machine answers on the default port";
    InstallService();
    WeatherServiceProcess service(m_settings);
    service.StartIfNeeded();
    ASSERT_TRUE(service.IsRunning());
    EXPECT_TRUE(DefaultPortAnswers());
    EXPECT_TRUE(LogMentions("daybrook-weatherd on http://127.0.0.1:8642 with the demo weather"));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() + "daybrook-weatherd.log"));

    service.StartIfNeeded(); // a second call keeps the one child
    EXPECT_TRUE(service.IsRunning());

    service.Stop();
    EXPECT_FALSE(service.IsRunning());
    EXPECT_FALSE(DefaultPortAnswers());
}

// The start-up's variant: the same decision with the probes on a thread of their own, the
// service's first line awaited through the event loop, and the caller told when it is over.
TEST_F(LocalServiceTest, StartsInTheBackgroundAndTellsWhenItIsDone)
{
    if (DefaultPortAnswers())
        GTEST_SKIP() << "a weather service of this machine answers on the default port";
    InstallService();
    bool done = false;
    WeatherServiceProcess service(m_settings);
    service.StartInBackground([&done] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_TRUE(service.Deciding());
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    EXPECT_FALSE(service.Deciding());
    ASSERT_TRUE(service.IsRunning());
    EXPECT_TRUE(DefaultPortAnswers());
    EXPECT_TRUE(LogMentions("daybrook-weatherd on http://127.0.0.1:8642 with the demo weather"));
    service.Stop();
    EXPECT_FALSE(DefaultPortAnswers());

    // Nothing to start: done comes all the same.
    m_settings.SetString("Weather", "Host", "http://127.0.0.1:9");
    done = false;
    WeatherServiceProcess elsewhere(m_settings);
    elsewhere.StartInBackground([&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    EXPECT_FALSE(elsewhere.IsRunning());

    // Gone before the decision came back: nobody is told and nothing is started.
    m_settings.SetString("Weather", "Host", "");
    bool told = false;
    {
        WeatherServiceProcess gone(m_settings);
        gone.StartInBackground([&told] { told = true; });
    }
    QTest::qWait(200);
    EXPECT_FALSE(told);
    EXPECT_FALSE(DefaultPortAnswers());
}

TEST_F(LocalServiceTest, StartsNothingForAHostElsewhere)
{
    InstallService();
    m_settings.SetString("Weather", "Host", "http://127.0.0.1:9");
    WeatherServiceProcess elsewhere(m_settings);
    elsewhere.StartIfNeeded();
    EXPECT_FALSE(elsewhere.IsRunning());
    EXPECT_TRUE(LogMentions("no local service is started"));
}

TEST_F(LocalServiceTest, StartsNothingWithoutTheInstalledService)
{
    if (DefaultPortAnswers())
        GTEST_SKIP() << "a weather service of this machine answers on the default port";
    WeatherServiceProcess missing(m_settings);
    missing.StartIfNeeded();
    EXPECT_FALSE(missing.IsRunning());
    EXPECT_TRUE(LogMentions("daybrook-weatherd is not installed"));
}

} // namespace
} // namespace daybrook
