// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "UpstreamClient.h"

#include "platform/Text.h"

#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace daybrook::weatherd {

namespace {

// Upper limit on a reply body; WriteBody stops the transfer once another chunk would pass it.
constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;
constexpr const char* kUserAgent = "daybrook-weatherd/1.0 (Daybrook desktop calendar)";

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct Sink {
    std::string* body;
    bool tooLarge = false;
};

// curl's write callback, which appends each chunk to the sink's string. Returning 0 instead of
// bytes makes curl abort the transfer with a write error, and tooLarge lets UpstreamGet report the
// limit rather than curl's message.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    if (sink->body->size() + bytes > kMaxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body->append(data, bytes);
    return bytes;
}

} // namespace

UpstreamReply UpstreamGet(const std::string& url, int timeoutMs)
{
    static std::once_flag once;
    // curl_global_init runs once per process, before the first easy handle, whichever thread gets
    // here first.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    UpstreamReply reply;
    // The deleter cleans up the handle on every return path below.
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        reply.error = "cannot start a transfer";
        return reply;
    }
    CURL* handle = curl.get();
    std::string body;
    Sink sink{&body};
    // curl writes its detailed message here during the transfer; the buffer lives on this stack
    // frame until the function returns.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, kUserAgent);
    // NOSIGNAL keeps curl from using signals to enforce the timeouts, as callers on several
    // threads need.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, ""); // whatever compression curl can undo
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // A source on this machine (a test's fake) is reached directly, never through a proxy.
    if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");

    // The time is measured around the whole transfer, so failed replies carry it too.
    const auto start = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(handle);
    reply.milliseconds = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now() - start)
                                               .count());
    if (code != CURLE_OK) {
        // When curl left the error buffer empty, its generic text for the code is used instead.
        reply.error = sink.tooLarge
                          ? Format("answer larger than %zu bytes", kMaxBytes)
                          : std::string(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        return reply;
    }
    // Only a completed transfer counts as reached; the status can still be any HTTP code, such as
    // 404, for the caller to judge.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.reached = true;
    reply.body = std::move(body);
    return reply;
}

} // namespace daybrook::weatherd
