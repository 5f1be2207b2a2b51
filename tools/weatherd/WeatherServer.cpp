// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "WeatherServer.h"

#include "platform/Text.h"

#include <chrono>
#include <ctime>

namespace daybrook::weatherd {

namespace {

// Threads serving connections; a kept-alive connection holds one while it lasts.
constexpr std::size_t kServerThreads = 16;

// Request text for the log line: control characters and bytes outside ASCII shown as "?", so a
// request cannot forge or break log lines.
std::string Printable(std::string_view text)
{
    std::string shown;
    for (char c : text.substr(0, 2000))
        shown += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
                     ? '?'
                     : c;
    return shown;
}

// A Host header is trusted only when it looks like a host name or address with a port.
bool PlausibleHost(const std::string& host)
{
    if (host.empty() || host.size() > 255)
        return false;
    for (char c : host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != ':' && c != '-' &&
            c != '[' && c != ']')
            return false;
    }
    return true;
}

} // namespace

WeatherServer::WeatherServer(const WeatherService& service, std::ostream* log)
    : m_service(service), m_log(log)
{
    m_server.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    // The library's default adds SO_REUSEPORT, which would let a second copy share a port that
    // is already served; only the address is reused here, so a taken port is refused.
    m_server.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Answers are small and written at once: send them without waiting for more to coalesce.
    m_server.set_tcp_nodelay(true);
    m_server.set_keep_alive_max_count(1000);
    m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        if (const int delay = m_service.Options().delayMs; delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        QueryParams query(request.params.begin(), request.params.end());
        const ServiceAnswer answer = m_service.Answer(request.path, query, BaseFor(request));
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    });
    m_server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        Log(request, response);
    });
}

WeatherServer::~WeatherServer()
{
    Stop();
}

int WeatherServer::Bind(const std::string& address, int port)
{
    int bound = -1;
    if (port == 0)
        bound = m_server.bind_to_any_port(address);
    else if (m_server.bind_to_port(address, port))
        bound = port;
    if (bound > 0) {
        const bool v6 = address.find(':') != std::string::npos;
        m_base = "http://" + (v6 ? "[" + address + "]" : address) + ":" + std::to_string(bound);
    }
    return bound > 0 ? bound : -1;
}

bool WeatherServer::Run()
{
    return m_server.listen_after_bind();
}

void WeatherServer::Start()
{
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // Requests made right away are queued by the bound socket; wait only so Stop finds it running.
    for (int i = 0; i < 500 && !m_server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void WeatherServer::Stop()
{
    m_server.stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::string WeatherServer::BaseFor(const httplib::Request& request) const
{
    const std::string host = request.get_header_value("Host");
    return PlausibleHost(host) ? "http://" + host : m_base;
}

void WeatherServer::Log(const httplib::Request& request, const httplib::Response& response)
{
    if (!m_log)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    const std::string line =
        Format("%s %s %s %s %d %zu\n", stamp, Printable(request.remote_addr).c_str(),
               Printable(request.method).c_str(), Printable(request.target).c_str(),
               response.status, response.body.size());
    std::lock_guard<std::mutex> lock(m_logMutex);
    *m_log << line << std::flush;
}

} // namespace daybrook::weatherd
