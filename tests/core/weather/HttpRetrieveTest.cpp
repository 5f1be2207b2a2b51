// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/LoopbackServer.h"
#include "core/weather/WeatherTestSupport.h"
#include "platform/HttpClient.h"
#include "platform/OnlineState.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace daybrook {
namespace {

using test::CannedAnswer;
using test::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Exercises Retrieve, Send and the online helpers against a LoopbackServer on 127.0.0.1. A
// transfer that completes hands on its body even for status 500. Refused addresses, hangs,
// oversized answers, stops and refused connections each give empty text and an error. The hang
// tests time the call with a steady clock, so a stuck transfer fails the test instead of blocking
// it. SetHttpLimits and SetForcedOnline change settings before a request.
class HttpRetrieveTest : public test::WeatherTest {};

TEST_F(HttpRetrieveTest, HandsOnTheBodyWhateverTheStatus)
{
    LoopbackServer server([](const std::string& target) {
        return target == "/ok" ? CannedAnswer{200, "<weather/>"} : CannedAnswer{500, "oops"};
    });
    RetrieveResult ok = Retrieve(server.Host() + "/ok");
    EXPECT_TRUE(ok.online);
    EXPECT_EQ(ok.text, "<weather/>");
    EXPECT_EQ(ok.error, "");
    RetrieveResult failed = Retrieve(server.Host() + "/broken");
    EXPECT_EQ(failed.text, "oops");
    EXPECT_EQ(failed.error, "");
    // The server records each request's User-Agent header, and the first one must be exactly this
    // string.
    EXPECT_EQ(server.UserAgents().front(), "Mozilla/4.0 (compatible; MSIE 6.0; Windows)");
}

TEST_F(HttpRetrieveTest, RefusesAddressesItCannotOrMustNotFetch)
{
    const RetrieveResult ftp = Retrieve("ftp://127.0.0.1:21/a?b=1");
    // The error echoes the address in brackets, followed by the parts parsed from it in
    // parentheses.
    EXPECT_EQ(ftp.error,
              "ParseURL Failed: [ftp://127.0.0.1:21/a?b=1] (0) (127.0.0.1) (/a?b=1) (21)");
    EXPECT_EQ(ftp.text, "");
    for (const char* address : {"file:///etc/passwd", "no address at all", "http://"}) {
        SetForcedOnline(true); // so the address itself is what fails
        const RetrieveResult result = Retrieve(address);
        EXPECT_TRUE(result.error.starts_with("ParseURL Failed: [")) << address;
        EXPECT_EQ(result.text, "") << address;
    }
}

TEST_F(HttpRetrieveTest, FailedTransfersGiveNoTextAndAnError)
{
    LoopbackServer server([](const std::string& target) {
        CannedAnswer answer;
        if (target == "/hang")
            answer.hang = true;
        else
            answer.padTo = 1024 * 1024; // beyond the test limit of 256 KiB
        return answer;
    });
    const auto started = Clock::now();
    const RetrieveResult hung = Retrieve(server.Host() + "/hang");
    // The hung answer must end on Retrieve's own limits, well within five seconds, because the
    // server stays alive until the end of the test.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(hung.text, "");
    EXPECT_NE(hung.error, "");

    const RetrieveResult huge = Retrieve(server.Host() + "/huge");
    EXPECT_EQ(huge.text, "");
    // Exceeding the size limit fails the whole transfer, so no partial text is handed on.
    EXPECT_EQ(huge.error, "The answer is larger than 262144 bytes");

    // A server started and destroyed at once leaves its port closed. Online stays true because
    // loopback hosts always count as reachable.
    LoopbackServer* gone = new LoopbackServer([](const std::string&) { return CannedAnswer{}; });
    const std::string closedHost = gone->Host();
    delete gone;
    const RetrieveResult refused = Retrieve(closedHost + "/x");
    EXPECT_TRUE(refused.online);
    EXPECT_NE(refused.error, "");
}

TEST_F(HttpRetrieveTest, StopEndsAHungDownloadSoon)
{
    LoopbackServer server([](const std::string&) { return CannedAnswer{200, "", true}; });
    SetHttpLimits({2000, 30000, 1024});
    // The stopper thread requests a stop after 200 ms, and the download must end with the stop
    // message rather than any other error.
    std::stop_source stop;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.request_stop();
    });
    const auto started = Clock::now();
    const RetrieveResult result = Retrieve(server.Host() + "/hang", stop.get_token());
    stopper.join();
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(result.error, "The download was stopped");
}

TEST_F(HttpRetrieveTest, ARequestsOwnTimeLimitEndsAHungAnswerSooner)
{
    LoopbackServer server([](const std::string&) { return CannedAnswer{200, "", true}; });
    SetHttpLimits({2000, 30000, 1024});
    HttpRequest request;
    request.address = server.Host() + "/hang";
    // The request's own 300 ms limit must end the hang before the limits set above would.
    request.timeoutMs = 300;
    const auto started = Clock::now();
    const HttpAnswer answer = Send(request);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.body, "");
}

TEST_F(HttpRetrieveTest, OfflineMakesNoRequest)
{
    LoopbackServer server([](const std::string&) { return CannedAnswer{200, "x"}; });
    // Forced offline, Retrieve returns before connecting, so the server records no target.
    SetForcedOnline(false);
    const RetrieveResult result = Retrieve(server.Host() + "/x");
    EXPECT_FALSE(result.online);
    EXPECT_EQ(result.text, "");
    EXPECT_TRUE(server.Targets().empty());
}

TEST(OnlineStateTest, LoopbackHostsAreAlwaysReachable)
{
    for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "LocalHost", "::1"})
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    for (const char* host : {"128.0.0.1", "127.0.0.1.example.com", "127.0.0", "", "example.com"})
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    EXPECT_TRUE(IsOnline("http://127.0.0.1:8642/weather"));
    // An IPv6 host written in brackets inside a URL is also recognised as loopback.
    EXPECT_TRUE(IsOnline("http://[::1]:8642/"));
}

TEST(PercentEncodeTest, KeepsOnlyUnreservedCharacters)
{
    EXPECT_EQ(PercentEncode("New York, NY"), "New%20York%2C%20NY");
    EXPECT_EQ(PercentEncode("a&b=c?d#e/f+g%"), "a%26b%3Dc%3Fd%23e%2Ff%2Bg%25");
    // Multi-byte UTF-8 is encoded byte by byte, while letters, digits and -_.~ stay as they are.
    EXPECT_EQ(PercentEncode("Z\xC3\xBCrich-_.~9"), "Z%C3%BCrich-_.~9");
    EXPECT_EQ(PercentEncode(""), "");
}

} // namespace
} // namespace daybrook
