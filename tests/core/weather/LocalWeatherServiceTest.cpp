// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/LocalWeatherService.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Checks IsDefaultWeatherHost and PlanLocalWeatherService, which decides whether to start the
// local weather service and with which source. Probes builds LocalWeatherFacts whose answer
// callbacks count their calls, so each test can assert which probes the plan ran. No probe runs
// for a host other than the default, and only the service probe runs when the service already
// answers. The Open-Meteo probe runs only when no valid source was chosen. The host table shows
// that an empty host counts as the default, and that spaces, letter case and trailing slashes are
// ignored while scheme, address and port must match.
TEST(LocalWeatherServiceTest, OnlyTheDefaultLoopbackHostCountsAsTheLocalService)
{
    struct Case {
        const char* host;
        bool isDefault;
    };
    const Case cases[] = {
        {"", true},
        {"http://127.0.0.1:8642", true},
        {"http://127.0.0.1:8642/", true},
        {"  HTTP://127.0.0.1:8642//  ", true},
        {"http://127.0.0.1:8643", false},
        {"http://127.0.0.1", false},
        {"http://192.168.1.5:8642", false},
        {"https://127.0.0.1:8642", false},
        {"http://127.0.0.1:86420", false},
        {"http://weather.example.test", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDefaultWeatherHost(c.host), c.isDefault) << '"' << c.host << '"';
}

// Counts how often each probe is asked, so a plan that probes needlessly shows.
struct Probes {
    bool service = false;
    bool openMeteo = false;
    int serviceAsked = 0;
    int openMeteoAsked = 0;

    LocalWeatherFacts Facts(const std::string& host, const std::string& choice = "")
    {
        LocalWeatherFacts facts;
        facts.host = host;
        facts.servicePath = "/usr/lib/daybrook/daybrook-weatherd";
        facts.sourceChoice = choice;
        // The comma operator counts the call, then returns the configured answer.
        facts.serviceAnswers = [this] { return ++serviceAsked, service; };
        facts.openMeteoAnswers = [this] { return ++openMeteoAsked, openMeteo; };
        return facts;
    }
};

TEST(LocalWeatherServiceTest, AHostElsewhereStartsNothingAndProbesNothing)
{
    Probes probes;
    const LocalWeatherPlan plan = PlanLocalWeatherService(probes.Facts("http://10.0.0.2:8642"));
    EXPECT_FALSE(plan.start);
    // For a host elsewhere the plan logs the address and runs neither callback.
    EXPECT_EQ(probes.serviceAsked + probes.openMeteoAsked, 0);
    EXPECT_NE(plan.logText.find("http://10.0.0.2:8642"), std::string::npos);
}

TEST(LocalWeatherServiceTest, AServiceAlreadyAnsweringIsUsed)
{
    Probes probes;
    probes.service = true;
    const LocalWeatherPlan plan = PlanLocalWeatherService(probes.Facts(""));
    EXPECT_FALSE(plan.start);
    // The service probe runs once; once it answers, the plan needs no source.
    EXPECT_EQ(probes.serviceAsked, 1);
    EXPECT_EQ(probes.openMeteoAsked, 0);
}

TEST(LocalWeatherServiceTest, WithoutTheInstalledServiceNothingStarts)
{
    Probes probes;
    LocalWeatherFacts facts = probes.Facts("http://127.0.0.1:8642");
    // An empty service path stands for a service that is not installed.
    facts.servicePath.clear();
    const LocalWeatherPlan plan = PlanLocalWeatherService(facts);
    EXPECT_FALSE(plan.start);
    EXPECT_EQ(probes.openMeteoAsked, 0);
    EXPECT_NE(plan.logText.find("not installed"), std::string::npos);
}

TEST(LocalWeatherServiceTest, TheSourceIsTheUsersChoiceElseOpenMeteoWhenItAnswersElseDemo)
{
    struct Case {
        const char* choice;
        bool openMeteoAnswers;
        const char* source;
        int openMeteoAsked;
    };
    const Case cases[] = {
        {"", true, "open-meteo", 1}, {"", false, "demo", 1},
        {"demo", true, "demo", 0},   {"open-meteo", false, "open-meteo", 0},
        {"sunny", false, "demo", 1}, // not a source: chosen as without a choice
    };
    for (const Case& c : cases) {
        Probes probes;
        probes.openMeteo = c.openMeteoAnswers;
        const LocalWeatherPlan plan = PlanLocalWeatherService(probes.Facts("", c.choice));
        SCOPED_TRACE(c.choice);
        ASSERT_TRUE(plan.start);
        EXPECT_EQ(plan.source, c.source);
        EXPECT_EQ(probes.openMeteoAsked, c.openMeteoAsked);
        // In each case the arguments name port 8642 and the chosen source.
        EXPECT_EQ(plan.arguments,
                  (std::vector<std::string>{"--port", "8642", "--source", c.source}));
        EXPECT_NE(
            plan.logText.find(c.source == std::string("demo") ? "demo weather" : "Open-Meteo"),
            std::string::npos);
    }
}

} // namespace
} // namespace daybrook
