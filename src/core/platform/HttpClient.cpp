// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/HttpClient.h"

#include "platform/OnlineState.h"
#include "platform/Text.h"

#include <algorithm>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace daybrook {

namespace {
// Send may read the limits on any thread while SetHttpLimits changes them, so both go through this
// mutex and GetHttpLimits returns a copy.
std::mutex g_limitsMutex;
HttpLimits g_limits;

// Numbers for the parts of an address in the "ParseURL Failed" diagnostic.
constexpr int kServiceUnknown = 0;
constexpr int kServiceHttp = 3;
constexpr int kServiceHttps = 4;

// These deleters let unique_ptr free the libcurl handles on every return path of Send.
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// The state of one transfer, reached by WriteBody, WriteHeader and Progress through the data
// pointers Send gives libcurl; it lives on Send's stack for the length of curl_easy_perform.
struct Transfer {
    std::string* body = nullptr;
    std::vector<std::pair<std::string, std::string>>* headers = nullptr;
    std::size_t maxBytes = 0;
    // Header bytes are counted apart from the body, so each of them may reach maxBytes on its own.
    std::size_t headerBytes = 0;
    bool tooLarge = false;
    std::stop_token stop;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // With the 4 MiB default (4,194,304 bytes), a body of 4,194,000 bytes and a 500-byte chunk
    // would make 4,194,500, so the chunk is refused and tooLarge lets Send report TooLarge instead
    // of libcurl's write error.
    if (transfer->body->size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0; // makes libcurl end the transfer with a write error
    }
    transfer->body->append(data, bytes);
    return bytes;
}

// Keeps the header lines of the last answer (a redirect's are dropped when the next status line
// comes); their bytes count towards the size limit, so endless headers end the transfer too.
std::size_t WriteHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    transfer->headerBytes += bytes;
    if (transfer->headerBytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    // With no header list the lines are still counted against the limit, just not kept.
    if (!transfer->headers)
        return bytes;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        transfer->headers->clear();
        return bytes;
    }
    const std::size_t colon = line.find(':');
    // A line without a colon, such as the blank line that ends the headers, is not stored; names
    // are lowered so Header can compare them exactly.
    if (colon != std::string_view::npos) {
        transfer->headers->emplace_back(ToLowerAscii(TrimWhiteSpace(line.substr(0, colon))),
                                        std::string(TrimWhiteSpace(line.substr(colon + 1))));
    }
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which FailureOf maps to
    // Stopped; libcurl calls this only because Send sets CURLOPT_NOPROGRESS to 0.
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

std::string Part(CURLU* url, CURLUPart part, unsigned flags = 0)
{
    char* value = nullptr;
    // A part that is not written, such as an absent query, gives an empty string; libcurl's own
    // copy is freed with curl_free.
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK || !value)
        return {};
    std::string text = value;
    curl_free(value);
    return text;
}

void InitLibrary()
{
    static std::once_flag once;
    // call_once runs curl_global_init a single time, even when several threads send their first
    // request together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

HttpFailure FailureOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return HttpFailure::Unreachable;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpFailure::Certificate;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFailure::TooLarge;
    case CURLE_TOO_MANY_REDIRECTS:
        return HttpFailure::TooManyRedirects;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
        return HttpFailure::Cut;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpFailure::Stopped;
    default:
        return HttpFailure::Other;
    }
}

// The "ParseURL Failed" text for an address that is not fetched, naming its parts.
std::string AddressError(const std::string& address, CURLU* url, bool parsed,
                         const std::string& scheme, const std::string& server)
{
    const int service =
        scheme == "http" ? kServiceHttp : (scheme == "https" ? kServiceHttps : kServiceUnknown);
    std::string object;
    int port = 0;
    if (parsed) {
        object = Part(url, CURLUPART_PATH);
        const std::string query = Part(url, CURLUPART_QUERY);
        if (!query.empty())
            object += "?" + query;
        // CURLU_DEFAULT_PORT gives the scheme's usual port when the address names none.
        port = AtoI(Part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT));
    }
    return Format("ParseURL Failed: [%s] (%d) (%s) (%s) (%d)", address.c_str(), service,
                  server.c_str(), object.c_str(), port);
}
} // namespace

void SetHttpLimits(const HttpLimits& limits)
{
    std::lock_guard lock(g_limitsMutex);
    g_limits = limits;
}

HttpLimits GetHttpLimits()
{
    std::lock_guard lock(g_limitsMutex);
    return g_limits;
}

std::string HttpAnswer::Header(std::string_view name) const
{
    // Names are compared exactly, so name must be lower-case to match the stored headers; the
    // first of repeated headers wins.
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

HttpAnswer Send(const HttpRequest& request, std::stop_token stop)
{
    HttpAnswer answer;
    answer.address = request.address;
    // The online check comes first, so on an offline computer the address is not even parsed and
    // libcurl is never started.
    if (!IsOnline(request.address)) {
        answer.failure = HttpFailure::Offline;
        answer.error = "The computer is offline";
        return answer;
    }
    InitLibrary();

    // Only http and https are fetched: an address from a setting must never read a local file.
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    const bool parsed =
        url && curl_url_set(url.get(), CURLUPART_URL, request.address.c_str(), 0) == CURLUE_OK;
    const std::string scheme = parsed ? ToLowerAscii(Part(url.get(), CURLUPART_SCHEME)) : "";
    const std::string server = parsed ? Part(url.get(), CURLUPART_HOST) : "";
    if (!parsed || (scheme != "http" && scheme != "https") || server.empty()) {
        answer.failure = HttpFailure::Address;
        answer.error = AddressError(request.address, url.get(), parsed, scheme, server);
        return answer;
    }

    // curl is declared after url, so it is destroyed first; the easy handle uses url through
    // CURLOPT_CURLU until then.
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        answer.failure = HttpFailure::Other;
        answer.error = "Cannot start a download";
        return answer;
    }
    const HttpLimits limits = GetHttpLimits();
    // A request maxBytes of 0 takes the limit, 4 MiB by default; any other value replaces it,
    // larger or smaller.
    const std::size_t maxBytes = request.maxBytes > 0 ? request.maxBytes : limits.maxBytes;
    std::string body;
    // The header list is answer.headers itself, so WriteHeader fills the answer while the transfer
    // runs.
    Transfer transfer{&body, &answer.headers, maxBytes, 0, false, stop};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    // The handle fetches the address already parsed and checked above rather than parsing the text
    // again.
    curl_easy_setopt(handle, CURLOPT_CURLU, url.get());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.c_str());
    // NOSIGNAL keeps libcurl from using signals for its time-outs, which would reach other threads
    // of the program.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // With the default limits, timeoutMs 5000 gives 5000 for both bounds, 30000 gives a connect
    // time-out of 15000 and a transfer time-out of 30000, and 0 keeps both limits.
    const long connectTimeoutMs = request.timeoutMs > 0
                                      ? std::min(request.timeoutMs, limits.connectTimeoutMs)
                                      : limits.connectTimeoutMs;
    const long transferTimeoutMs = request.timeoutMs > 0
                                       ? std::min(request.timeoutMs, limits.transferTimeoutMs)
                                       : limits.transferTimeoutMs;
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, transferTimeoutMs);
    // libcurl refuses an answer whose announced length is above the limit before its body comes
    // (CURLE_FILESIZE_EXCEEDED); WriteBody catches one that announces no length.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // The local service is reached directly even when a proxy is configured.
    if (IsLoopbackHost(server.starts_with('[') ? server.substr(1, server.size() - 2) : server))
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");

    // Any other method, such as PROPFIND, replaces the verb libcurl would pick, which with a body
    // would be POST.
    if (request.method != "GET")
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (!request.body.empty()) {
        // libcurl does not copy POSTFIELDS, so the body must live until curl_easy_perform returns;
        // request is held by reference for the whole call.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        // A redirected request is sent again whole, with its method and its body.
        curl_easy_setopt(handle, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    }
    if (request.maxRedirects > 0) {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        // MAXREDIRS bounds the chain of redirects; one more than that ends as TooManyRedirects.
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, request.maxRedirects);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (!request.user.empty()) {
        // libcurl sends the password again after a redirect only to the same host and port.
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(handle, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, request.password.c_str());
    }
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    // Without "Expect:" a large body would wait for a "100 Continue" some servers never send.
    for (const std::string& line : request.headers) {
        // release hands the list to curl_slist_append and reset takes back the head it returns, so
        // the unique_ptr owns the list after each step.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode code = curl_easy_perform(handle);
    char* effective = nullptr;
    // The address reached after redirects is kept even when the transfer fails, so the answer
    // names where it ended.
    if (curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        answer.address = effective;
    if (code == CURLE_OK) {
        // Any HTTP status, 404 included, counts as success here; the caller judges status.
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
        answer.body = std::move(body);
        return answer;
    }
    // A failed transfer's headers are dropped, and its body is never moved into the answer, so
    // both stay empty.
    answer.headers.clear();
    // tooLarge is checked first, because WriteBody's refusal reaches libcurl as a write error that
    // FailureOf would call Other.
    answer.failure = transfer.tooLarge ? HttpFailure::TooLarge : FailureOf(code);
    std::string message;
    if (answer.failure == HttpFailure::TooLarge)
        message = Format("The answer is larger than %zu bytes", maxBytes);
    else if (answer.failure == HttpFailure::Stopped)
        message = "The download was stopped";
    else
        message = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    answer.error = Utf8Left(DecodeFileText(message), 254);
    return answer;
}

RetrieveResult Retrieve(const std::string& address, std::stop_token stop)
{
    RetrieveResult result;
    HttpRequest request;
    request.address = address;
    HttpAnswer answer = Send(request, stop);
    // Offline gives online false and an empty error; every other failure carries its message, and
    // text stays empty after any failure.
    result.online = answer.failure != HttpFailure::Offline;
    if (answer.failure != HttpFailure::Offline)
        result.error = answer.error;
    result.text = std::move(answer.body);
    return result;
}

std::string PercentEncode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
            byte == '~') {
            encoded += c;
        } else {
            encoded += '%';
            // Each escaped byte becomes its two hex digits, high half first: a space (0x20) gives
            // "%20", and the UTF-8 bytes C3 A9 give "%C3%A9".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace daybrook
