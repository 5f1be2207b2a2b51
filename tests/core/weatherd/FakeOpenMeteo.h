// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace daybrook::weatherd {

// A stand-in for Open-Meteo's forecast and geocoding APIs on a free loopback port, serving the
// stored answers of tests/data/weather/openmeteo/ and counting the requests it gets.
class FakeOpenMeteo {
public:
    enum class Mode {
        Normal,
        Refuse,   // every forecast gets Open-Meteo's error answer
        Truncate, // every forecast is cut off in the middle
        Silent,   // every request waits a second and a half before it is answered
    };

    FakeOpenMeteo();
    ~FakeOpenMeteo();
    FakeOpenMeteo(const FakeOpenMeteo&) = delete;
    FakeOpenMeteo& operator=(const FakeOpenMeteo&) = delete;

    // "http://127.0.0.1:port"
    std::string Url() const;
    void SetMode(Mode mode) { m_mode = mode; }
    // Milliseconds every answer is held back, so that requests overlap.
    void SetDelay(int milliseconds) { m_delayMs = milliseconds; }
    // Serves another stored forecast for the place from now on.
    void ServeForecast(const std::string& place, const std::string& file);

    // Requests for path ("/v1/forecast", "/v1/search", "/v1/get"); for forecasts also by place
    // ("chicago", "sydney", "delhi", "toronto", ...: the names in FakeOpenMeteo.cpp).
    int Requests(const std::string& path, const std::string& place = "") const;
    int TotalRequests() const;

private:
    void Count(const std::string& key);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
    std::atomic<Mode> m_mode{Mode::Normal};
    std::atomic<int> m_delayMs{0};
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_counts;
    std::map<std::string, std::string> m_forecastFiles; // by place, instead of the usual one
};

} // namespace daybrook::weatherd
