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

// One request as the stub received it.
struct StubRequest {
    std::string method;
    std::string target;
    std::vector<std::string> headers; // "Name: value" as sent
    std::string body;

    std::string Header(const std::string& name) const; // name compared ignoring case
};

// What the stub sends back.
struct StubAnswer {
    int status = 207;
    std::string body = {};
    std::vector<std::string> headers = {};
    std::size_t streamBytes = 0; // send this many bytes of filler, chunked, instead of body
    bool cut = false;            // announce the body's length, send half, close
};

// A loopback HTTP/1.1 server for faults no real WebDAV server makes. It takes any method
// (cpp-httplib's server refuses PROPFIND, REPORT and MKCALENDAR before a handler sees them),
// reads each request with its body, and answers from the handler, one connection at a time.
class DavStub {
public:
    using Handler = std::function<StubAnswer(const StubRequest&)>;

    explicit DavStub(Handler handler);
    ~DavStub();
    DavStub(const DavStub&) = delete;
    DavStub& operator=(const DavStub&) = delete;

    std::string Address(const std::string& path = "/") const;
    std::vector<StubRequest> Requests() const;

private:
    void Run();
    void Serve(int client);

    Handler m_handler;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<StubRequest> m_requests;
    std::thread m_thread;
};

// A multistatus document around the given <d:response> elements (prefix d: = DAV:).
std::string MultistatusXml(const std::string& responses, const std::string& tail = {});

} // namespace daybrook::test
