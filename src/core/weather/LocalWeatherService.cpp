// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/LocalWeatherService.h"

#include "platform/Text.h"
#include "weather/WeatherRequest.h"

#include <algorithm>
#include <cctype>

namespace daybrook {

bool IsDefaultWeatherHost(const std::string& host)
{
    std::string text(TrimWhiteSpace(host));
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    if (text.empty())
        return true; // WeatherHost() falls back to the default
    // The scheme is case-insensitive; the address and port are compared as written.
    const std::string scheme = "http://";
    if (text.size() < scheme.size() ||
        !std::equal(scheme.begin(), scheme.end(), text.begin(), [](char a, char b) {
            // a comes from the lower-case scheme and b from the host text, so only the host's
            // letters are folded; the rest after the scheme must match exactly.
            return a == std::tolower(static_cast<unsigned char>(b));
        }))
        return false;
    return text.substr(scheme.size()) == "127.0.0.1:" + std::to_string(kLocalWeatherPort);
}

// The checks run in order, and each probe is called only when its step is reached: serviceAnswers
// only for the default host, openMeteoAnswers only when no usable source is chosen. An empty
// std::function counts as false.
LocalWeatherPlan PlanLocalWeatherService(const LocalWeatherFacts& facts)
{
    LocalWeatherPlan plan;
    if (!IsDefaultWeatherHost(facts.host)) {
        plan.logText = "The weather comes from " + facts.host + "; no local service is started.";
        return plan;
    }
    if (facts.serviceAnswers && facts.serviceAnswers()) {
        plan.logText = std::string("The weather service already answering on ") +
                       kDefaultWeatherHost + " is used.";
        return plan;
    }
    if (facts.servicePath.empty()) {
        plan.logText = std::string("Nothing answers on ") + kDefaultWeatherHost +
                       " and daybrook-weatherd is not installed beside Daybrook.";
        return plan;
    }
    // Any other choice, such as an empty or misspelt one, falls to the Open-Meteo probe, and the
    // demo source is used when that probe is absent or fails.
    if (facts.sourceChoice == "demo" || facts.sourceChoice == "open-meteo")
        plan.source = facts.sourceChoice;
    else
        plan.source = facts.openMeteoAnswers && facts.openMeteoAnswers() ? "open-meteo" : "demo";
    plan.start = true;
    // For example: {"--port", "8642", "--source", "demo"}.
    plan.arguments = {"--port", std::to_string(kLocalWeatherPort), "--source", plan.source};
    plan.logText =
        "Started " + facts.servicePath + " on " + kDefaultWeatherHost +
        (plan.source == "open-meteo" ? " with the real weather from Open-Meteo."
                                     : " with the demo weather (simulated, not a forecast).");
    return plan;
}

} // namespace daybrook
