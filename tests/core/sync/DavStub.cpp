// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/sync/DavStub.h"

#include "platform/Text.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace daybrook::test {

namespace {

// send may write fewer bytes than asked, so the loop trims what went out and sends the rest;
// MSG_NOSIGNAL makes a peer that has closed return an error instead of raising SIGPIPE in the test
// process.
bool SendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reason phrases exist only for the codes the stubs send; any other code gets the generic word
// "Status".
std::string Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 207:
        return "Multi-Status";
    case 301:
        return "Moved Permanently";
    case 412:
        return "Precondition Failed";
    default:
        return "Status";
    }
}

} // namespace

// The first header line starting with "name:", compared in lower case, wins and its value is
// returned trimmed; "" when no line matches.
std::string StubRequest::Header(const std::string& name) const
{
    const std::string wanted = ToLowerAscii(name) + ":";
    for (const std::string& line : headers) {
        if (ToLowerAscii(line).starts_with(wanted))
            return std::string(TrimWhiteSpace(line.substr(wanted.size())));
    }
    return {};
}

// tail goes after the responses but inside the root, where a sync-token belongs; both d: and c:
// are declared on the root.
std::string MultistatusXml(const std::string& responses, const std::string& tail)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:multistatus xmlns:d=\"DAV:\" "
           "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">" +
           responses + tail + "</d:multistatus>";
}

// The address keeps port 0, so bind takes any free loopback port and getsockname reads it back
// into m_port; the pipe is the wake channel the destructor writes to, and the thread starts only
// after every descriptor exists.
DavStub::DavStub(Handler handler) : m_handler(std::move(handler))
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(m_wake) != 0)
        throw std::runtime_error("cannot start the stub server");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Run(); });
}

// poll in Run waits without a timeout, so setting m_stop alone would not end it; the byte on the
// pipe wakes it, and join comes before the closes so the thread never polls a closed descriptor.
DavStub::~DavStub()
{
    m_stop.store(true);
    const char byte = 0;
    (void)!::write(m_wake[1], &byte, 1);
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

std::string DavStub::Address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<StubRequest> DavStub::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// One connection at a time: each is served whole, answered with Connection: close and closed
// before the next accept.
void DavStub::Run()
{
    while (!m_stop.load()) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // A readable wake pipe ends the thread at once, even with connections still waiting.
        if (::poll(fds, 2, -1) <= 0 || (fds[1].revents & POLLIN))
            return;
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        Serve(client);
        ::close(client);
    }
}

// Bytes are read until the blank line that ends the head; the request line is split at its first
// and last space, each following CRLF-separated line becomes a header, and the body is read up to
// Content-Length.
void DavStub::Serve(int client)
{
    std::string received;
    char buffer[16384];
    std::size_t headerEnd = std::string::npos;
    while ((headerEnd = received.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    StubRequest request;
    const std::string head = received.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    request.method = first.substr(0, space);
    // For "PROPFIND /cal/ HTTP/1.1" the method is "PROPFIND" and the target is the text between
    // the two spaces, "/cal/".
    request.target = first.substr(space + 1, first.rfind(' ') - space - 1);
    while (lineEnd != std::string::npos) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        request.headers.push_back(head.substr(lineEnd + 2, next - lineEnd - 2));
        lineEnd = next;
    }
    const std::size_t length = static_cast<std::size_t>(AtoI(request.Header("Content-Length")));
    // Body bytes that arrived in the same reads as the head count towards Content-Length.
    request.body = received.substr(headerEnd + 4);
    while (request.body.size() < length) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    {
        // The request is recorded before the handler runs, so Requests shows it even when the
        // answer is cut or streamed.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }
    const StubAnswer answer = m_handler(request);
    std::string out = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                      "\r\nConnection: close\r\n";
    for (const std::string& line : answer.headers)
        out += line + "\r\n";
    // Filler goes out in 64 KiB chunks until at least streamBytes are sent, so 100000 becomes two
    // chunks of 65536; m_stop ends a long stream early so the destructor is not held by it.
    if (answer.streamBytes > 0) {
        if (!SendAll(client, out + "Content-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n"))
            return;
        const std::string piece(64 * 1024, 'x');
        char size[32];
        // The chunk size is written in hex: 65536 becomes "10000".
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        const std::string chunk = size + piece + "\r\n";
        for (std::size_t sent = 0; sent < answer.streamBytes && !m_stop.load();
             sent += piece.size()) {
            if (!SendAll(client, chunk))
                return;
        }
        // The zero-length chunk ends the chunked body.
        SendAll(client, "0\r\n\r\n");
        return;
    }
    // Content-Length always announces the full body; with cut only half of it goes out, so a
    // 4000-byte body announced sends 2000, and the closed socket leaves the client a short read.
    out += "Content-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           std::to_string(answer.body.size()) + "\r\n\r\n";
    SendAll(client,
            out + (answer.cut ? answer.body.substr(0, answer.body.size() / 2) : answer.body));
}

} // namespace daybrook::test
