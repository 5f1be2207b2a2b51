// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weatherd/WeatherdProcess.h"

#include "WeatherService.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace daybrook::weatherd {
namespace {

// This query tail carries the partner id and key on every weather request; the search path is sent
// without it.
const std::string kKeys = std::string("par=") + kPartnerId + "&key=" + kAccessKey;

// Keep-alive lets each client thread reuse one connection for all its requests. The five-second
// timeouts keep a hung service from stalling the test.
httplib::Client ClientFor(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    return client;
}

// Any reply, whatever its status, counts as answering. The one-second timeouts keep each probe in
// the polling loop short.
bool Answers(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(1);
    client.set_read_timeout(1);
    return static_cast<bool>(client.Get("/search/search?where=boston"));
}

// A test program killed at its time limit (or crashing) runs no destructor: its service must
// end with it instead of staying behind on its port.
TEST(WeatherdProcessTest, EndsWhenTheProgramThatStartedItIsKilled)
{
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // This child plays the test program: it starts the service, sends back its port and pid, then
    // waits to be killed.
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        close(channel[0]);
        ServiceProcess service({"--now", "2026-12-12 19:35"});
        // The pid is sent too, so the outer test can still kill the service if it outlives its
        // parent.
        const int started[2] = {service.Port(), static_cast<int>(service.Pid())};
        if (write(channel[1], started, sizeof started) != sizeof started)
            _exit(1);
        pause(); // until killed
        _exit(0);
    }
    close(channel[1]);
    int started[2] = {-1, -1};
    pollfd ready{channel[0], POLLIN, 0};
    // The 15-second wait covers the service's own start-up wait of up to ten seconds.
    const bool told =
        poll(&ready, 1, 15000) == 1 && read(channel[0], started, sizeof started) == sizeof started;
    close(channel[0]);
    // SIGKILL runs no destructor, so only the service's parent-death signal can end it now.
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    ASSERT_TRUE(told);
    ASSERT_GT(started[0], 0);

    bool gone = false;
    // The service gets up to 50 probes 100 ms apart, about five seconds, to stop answering.
    for (int i = 0; i < 50 && !gone; ++i) {
        gone = !Answers(started[0]);
        if (!gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!gone)
        kill(started[1], SIGKILL); // leave nothing running after a failure
    EXPECT_TRUE(gone);
}

TEST(WeatherdProcessTest, AnswersConcurrentClientsThenStopsOnTerm)
{
    ServiceProcess service({"--now", "2026-12-12 19:35"});
    ASSERT_GT(service.Port(), 0);
    // There is one request for each feed kind, plus a location search.
    const std::vector<std::string> requests = {
        "/weather/local/US0003?cc=*&" + kKeys,
        "/weather/local/GB0001?dayf=10&prod=xoap&unit=m&" + kKeys,
        "/weather/local/AU0001?dayd=10&prod=xoap&" + kKeys,
        "/weather/local/JP0001?hbhf=24&prod=xoap&" + kKeys,
        "/weather/local/CA0001?link=xoap&prod=xoap&" + kKeys,
        "/search/search?where=san%20francisco",
    };
    // Each request's answer is fixed by the stopped clock; every client must see exactly it.
    std::vector<std::string> expected;
    {
        httplib::Client client = ClientFor(service.Port());
        for (const std::string& path : requests) {
            const auto result = client.Get(path.c_str());
            ASSERT_TRUE(result) << path;
            ASSERT_EQ(result->status, 200) << path;
            expected.push_back(result->body);
        }
    }
    EXPECT_NE(expected[5].find("<loc id=\"US0010\">San Francisco, CA (demo)</loc>"),
              std::string::npos);

    // 8 clients × 125 requests makes 1000 requests, all of which must succeed.
    constexpr int kClients = 8;
    constexpr int kPerClient = 125;
    std::atomic<int> good{0};
    std::atomic<int> bad{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client = ClientFor(service.Port());
            for (int i = 0; i < kPerClient; ++i) {
                // (c + i) % 6 staggers the clients over the paths: client 3 at i = 4 asks
                // requests[1], so different answers are served at once.
                const std::size_t which = static_cast<std::size_t>(c + i) % requests.size();
                const auto result = client.Get(requests[which].c_str());
                if (result && result->status == 200 && result->body == expected[which])
                    ++good;
                else
                    ++bad;
            }
        });
    }
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(good.load(), kClients * kPerClient);
    EXPECT_EQ(bad.load(), 0);
    // After the load, SIGTERM must end the service with exit status 0.
    EXPECT_EQ(service.Terminate(), 0);
}

TEST(WeatherdProcessTest, FailureOptionsDelayAndGarbleTheAnswers)
{
    ServiceProcess slow({"--delay", "300", "--now", "2026-12-12 19:35"});
    ServiceProcess broken({"--garbage", "--now", "2026-12-12 19:35"});
    ASSERT_GT(slow.Port(), 0);
    ASSERT_GT(broken.Port(), 0);
    const std::string path = "/weather/local/US0003?cc=*&" + kKeys;

    httplib::Client slowClient = ClientFor(slow.Port());
    const auto start = std::chrono::steady_clock::now();
    const auto delayed = slowClient.Get(path.c_str());
    ASSERT_TRUE(delayed);
    // The 300 ms delay must show up in the client's measured wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_NE(delayed->body.find("</weather>"), std::string::npos);

    httplib::Client brokenClient = ClientFor(broken.Port());
    const auto garbled = brokenClient.Get(path.c_str());
    ASSERT_TRUE(garbled);
    EXPECT_FALSE(garbled->body.empty());
    // The garbled answer loses the closing tag and contains a 0xFF byte, which well-formed UTF-8
    // text never holds.
    EXPECT_EQ(garbled->body.find("</weather>"), std::string::npos);
    EXPECT_NE(garbled->body.find('\xFF'), std::string::npos);
}

TEST(WeatherdProcessTest, RefusesBadArgumentsAndATakenPort)
{
    // This runs the binary directly, with no "--port 0" added and its output discarded. It gives
    // the exit code, or -1 for a signal or for still running after 500 × 10 ms.
    const auto run = [](std::vector<std::string> args) {
        args.insert(args.begin(), DAYBROOK_WEATHERD_PATH);
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // Bounded: a copy that starts serving instead of refusing is killed and reported as -1.
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    };
    // Going by these checks, a bad "--now" value exits with 2 and "--help" exits with 0.
    EXPECT_EQ(run({"--now", "yesterday"}), 2);
    EXPECT_EQ(run({"--help"}), 0);
    // "first" holds its port, so a second copy asked for the same port must exit with 1.
    ServiceProcess first({});
    ASSERT_GT(first.Port(), 0);
    EXPECT_EQ(run({"--port", std::to_string(first.Port())}), 1);
}

} // namespace
} // namespace daybrook::weatherd
