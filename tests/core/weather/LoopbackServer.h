// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace daybrook::test {

// What the server answers to one request.
struct CannedAnswer {
    int status = 200;
    std::string body = {};
    bool hang = false;     // read the request, then send nothing until the server stops
    std::size_t padTo = 0; // stream this many bytes (no Content-Length) instead of body
    std::string raw = {};  // sent as it stands (status line and headers included) instead
    int trickleMs = 0;     // the body one byte at a time, this far apart
    bool reset = false;    // read the request, then drop the connection with a reset
};

// A tiny HTTP server on 127.0.0.1 with a port of the system's choosing, answering each request
// from a handler on its own thread. Records every request target ("/path?query").
class LoopbackServer {
public:
    using Handler = std::function<CannedAnswer(const std::string& target)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    int Port() const { return m_port; }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> Targets() const;
    std::vector<std::string> UserAgents() const;

private:
    void Run();
    void Serve(int client);

    Handler m_handler;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_targets;
    std::vector<std::string> m_agents;
    std::thread m_thread;
};

// The bytes of a file under tests/data/weather.
std::string Fixture(const std::string& name);

} // namespace daybrook::test
