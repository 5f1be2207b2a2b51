// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/ical/CalendarServer.h"

#include <chrono>
#include <httplib.h>
#include <stdexcept>

namespace daybrook::test {

CalendarServer::CalendarServer() : m_server(std::make_unique<httplib::Server>())
{
    // The handler answers every GET path. It locks m_mutex because it runs on the server's thread
    // while Serve and Drop run on the test's thread.
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_files.find(request.path);
        if (found == m_files.end()) {
            response.status = 404;
            response.set_content("<html><body>Not found</body></html>", "text/html");
            return;
        }
        response.set_content(found->second, "text/calendar");
    });
    // bind_to_any_port takes a free port on the loopback address. Zero or below means nothing
    // could be bound.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("no loopback port for the calendar server");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waits for the listening thread to be running, so that a fetch made just after construction
    // finds the port answering.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

CalendarServer::~CalendarServer()
{
    Stop();
}

void CalendarServer::Stop()
{
    m_server->stop();
    // The destructor calls Stop again after a test's own Stop, so joinable keeps the thread from
    // being joined twice.
    if (m_thread.joinable())
        m_thread.join();
}

std::string CalendarServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void CalendarServer::Serve(const std::string& path, const std::string& text)
{
    const std::lock_guard lock(m_mutex);
    m_files[path] = text;
}

void CalendarServer::Drop(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    m_files.erase(path);
}

} // namespace daybrook::test
