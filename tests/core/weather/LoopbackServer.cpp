// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/LoopbackServer.h"

#include "platform/FileSystem.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace daybrook::test {

namespace {
bool SendAll(int socket, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL stops a peer that has already closed from raising SIGPIPE in the test
        // process. send may write only part of the buffer, so the loop resumes at the offset
        // reached.
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // A closed or failed socket reports false, so callers stop sending.
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string HeaderValue(const std::string& request, const std::string& name)
{
    // The name is matched only after a CRLF, so the request line itself is never taken as a
    // header. The match is case-sensitive.
    const std::size_t at = request.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return {};
    // Skips the CRLF, the name and the colon with its space: for User-Agent (10 characters) the
    // value starts 14 bytes after at.
    const std::size_t start = at + name.size() + 4;
    // If no CRLF follows, find gives npos and substr takes the rest of the request.
    return request.substr(start, request.find("\r\n", start) - start);
}
} // namespace

std::string Fixture(const std::string& name)
{
    std::string bytes;
    // A missing file throws, so the test fails at once instead of parsing an empty answer.
    if (!ReadFile(std::string(DAYBROOK_TEST_DATA) + "/weather/" + name, bytes))
        throw std::runtime_error("missing fixture " + name);
    return bytes;
}

LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler))
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname below reads back the port it assigned.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // Any setup failure throws before the thread starts. A constructor that throws never runs the
    // destructor.
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(m_wake) != 0)
        throw std::runtime_error("cannot start the loopback server");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer()
{
    m_stop.store(true);
    // The byte's value does not matter; its arrival is what wakes the polls. The write's result is
    // deliberately discarded.
    const char byte = 0;
    (void)!::write(m_wake[1], &byte, 1);
    // Joining before closing ensures the thread never polls a descriptor that has already been
    // closed.
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

std::vector<std::string> LoopbackServer::Targets() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, so a test can read it while the server thread keeps
    // appending.
    return m_targets;
}

std::vector<std::string> LoopbackServer::UserAgents() const
{
    std::lock_guard lock(m_mutex);
    return m_agents;
}

void LoopbackServer::Run()
{
    while (!m_stop.load()) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // With no timeout, the loop wakes only for a connection or the pipe byte. Nothing ever
        // reads that byte, so the read end stays readable and also ends every later poll on it.
        if (::poll(fds, 2, -1) <= 0 || (fds[1].revents & POLLIN))
            return;
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        // A failed accept is skipped rather than ending the server.
        if (client < 0)
            continue;
        // Connections are served one after another, so a hanging answer holds off the next client
        // until it ends.
        Serve(client);
        ::close(client);
    }
}

void LoopbackServer::Serve(int client)
{
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the headers; a request body is never read. A client
    // that closes first returns without being recorded.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // The target is the text between the first and second spaces of the request line: GET /ok
    // HTTP/1.1 gives /ok.
    const std::size_t targetStart = request.find(' ') + 1;
    const std::string target =
        request.substr(targetStart, request.find(' ', targetStart) - targetStart);
    {
        std::lock_guard lock(m_mutex);
        m_targets.push_back(target);
        m_agents.push_back(HeaderValue(request, "User-Agent"));
    }
    // The handler runs outside the lock, on the server thread.
    const CannedAnswer answer = m_handler(target);
    if (answer.hang) {
        // Silent until the server stops or the client gives up and closes.
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {client, POLLIN, 0}};
        ::poll(fds, 2, -1);
        return;
    }
    if (answer.reset) {
        // SO_LINGER on with a zero time makes the close in Run send a reset instead of a normal
        // shutdown.
        const linger abort{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        return;
    }
    if (!answer.raw.empty()) {
        SendAll(client, answer.raw);
        return;
    }
    const std::string status =
        std::to_string(answer.status) + (answer.status == 200 ? " OK" : " Error");
    if (answer.padTo > 0) {
        // This response carries no Content-Length, so its end is marked only by the connection
        // closing.
        if (!SendAll(client, "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n"))
            return;
        const std::string chunk(64 * 1024, 'x');
        // Sends 64 KiB chunks until at least padTo bytes are out. 1 MiB takes 16 chunks, and a
        // padTo that is not a multiple of 65536 is rounded up to a whole chunk.
        for (std::size_t sent = 0; sent < answer.padTo; sent += chunk.size()) {
            if (!SendAll(client, chunk))
                return;
        }
        return;
    }
    if (answer.trickleMs > 0) {
        if (!SendAll(client, "HTTP/1.1 " + status + "\r\nContent-Length: " +
                                 std::to_string(answer.body.size()) + "\r\n\r\n"))
            return;
        // One byte, then a wait that ends early when the server stops or the client leaves.
        for (const char byte : answer.body) {
            if (!SendAll(client, std::string(1, byte)))
                return;
            pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {client, POLLIN, 0}};
            // poll returns 0 only on timeout. A wake byte, data from the client or a close ends
            // the trickle early.
            if (::poll(fds, 2, answer.trickleMs) != 0)
                return;
        }
        return;
    }
    // The default is a single response with an exact Content-Length, sent in one call.
    SendAll(client, "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " +
                        std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                        answer.body);
}

} // namespace daybrook::test
