// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "WeatherService.h"

#include <httplib.h>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace daybrook::weatherd {

// The HTTP side of the service: listens, hands each GET to the WeatherService and logs one
// line per request.
class WeatherServer {
public:
    // log may be nullptr (no log); it must outlive the server.
    WeatherServer(const WeatherService& service, std::ostream* log);
    ~WeatherServer();
    WeatherServer(const WeatherServer&) = delete;
    WeatherServer& operator=(const WeatherServer&) = delete;

    // Binds the listening socket; port 0 picks a free port. Gives the port, or -1.
    int Bind(const std::string& address, int port);
    // Serves until Stop; false when the server could not run.
    bool Run();
    // Serves on a thread of its own until Stop or destruction.
    void Start();
    void Stop();

    // "http://address:port" of the bound socket.
    const std::string& BaseAddress() const { return m_base; }

private:
    void Log(const httplib::Request& request, const httplib::Response& response);
    std::string BaseFor(const httplib::Request& request) const;

    const WeatherService& m_service;
    std::ostream* m_log;
    std::mutex m_logMutex;
    httplib::Server m_server;
    std::thread m_thread;
    std::string m_base;
};

} // namespace daybrook::weatherd
