// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace daybrook {

// Bounds on one download, so that a hung or hostile server can neither block updates for ever
// nor exhaust memory. Tests shorten them.
struct HttpLimits {
    long connectTimeoutMs = 15'000;
    long transferTimeoutMs = 60'000;
    std::size_t maxBytes = 4 * 1024 * 1024;
};

void SetHttpLimits(const HttpLimits& limits);
HttpLimits GetHttpLimits();

struct RetrieveResult {
    std::string text; // the body whatever the HTTP status; empty after any failure
    bool online = false;
    std::string error; // empty on success
};

inline constexpr const char* kHttpUserAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows)";

// One GET of an http or https address. Nothing is tried when the computer is offline (see
// IsOnline). A failed, timed-out, oversize or stopped transfer gives an empty text and the
// error message, so that a torn answer is never taken for data.
RetrieveResult Retrieve(const std::string& address, std::stop_token stop = {});

// One request of any method (WebDAV's PROPFIND, REPORT, MKCALENDAR included), under the same
// rules as Retrieve: http and https only, verified certificates, the time-outs of HttpLimits.
struct HttpRequest {
    std::string method = "GET";
    std::string address;
    std::vector<std::string> headers; // "Name: value" lines
    std::string body;                 // sent when not empty
    std::string user;                 // Basic authentication when not empty
    std::string password;
    long maxRedirects = 0;    // redirects followed, to http or https only
    std::size_t maxBytes = 0; // the largest answer taken; 0: HttpLimits' maxBytes
    long timeoutMs = 0;       // a bound on connecting and on the whole transfer; 0: HttpLimits'
    std::string userAgent = kHttpUserAgent;
};

// Why a request brought no complete answer.
enum class HttpFailure {
    None,
    Offline,          // the computer is offline; nothing was tried
    Address,          // not an http or https address
    Unreachable,      // no connection, a name that does not resolve, a time-out
    Certificate,      // the server's certificate was refused
    TooLarge,         // the answer is above the limit
    TooManyRedirects, // the redirects did not end within the bound
    Cut,              // the connection ended before the whole answer came
    Stopped,          // the stop token asked for it
    Other,
};

struct HttpAnswer {
    long status = 0;                                          // the last answer's HTTP status
    std::string body;                                         // empty after any failure
    std::vector<std::pair<std::string, std::string>> headers; // the last answer's; names lower-case
    std::string address;                                      // where it came from, after redirects
    HttpFailure failure = HttpFailure::None;
    std::string error; // empty on success; else what went wrong, for the user and the log

    bool Ok() const { return failure == HttpFailure::None; }
    // The first header of that name (given lower-case), or empty.
    std::string Header(std::string_view name) const;
};

// Sends one request and waits for the whole answer. An answer with any HTTP status is a
// success here; a failed, refused, oversize, cut-off or stopped transfer gives an empty body,
// the failure and its reason (a refused certificate says why it was refused).
HttpAnswer Send(const HttpRequest& request, std::stop_token stop = {});

// Every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ as %XX, so any text reaches
// the server unchanged inside a path segment or a query value.
std::string PercentEncode(std::string_view text);

} // namespace daybrook
