// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace daybrook::test {

// Published calendar files on a free loopback port: each path serves the text set for it, or
// a 404 page when none is set.
class CalendarServer {
public:
    CalendarServer();
    ~CalendarServer();
    CalendarServer(const CalendarServer&) = delete;
    CalendarServer& operator=(const CalendarServer&) = delete;

    // "http://127.0.0.1:port" + path
    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, const std::string& text);
    void Drop(const std::string& path);
    // Stops answering: the port is closed.
    void Stop();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
};

} // namespace daybrook::test
