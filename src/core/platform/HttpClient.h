#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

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

// Every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ as %XX, so any text reaches
// the server unchanged inside a path segment or a query value.
std::string PercentEncode(std::string_view text);

} // namespace daybrook
