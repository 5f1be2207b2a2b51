#include "platform/HttpClient.h"

#include "platform/OnlineState.h"
#include "platform/Text.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace daybrook {

namespace {
std::mutex g_limitsMutex;
HttpLimits g_limits;

// Numbers for the parts of an address in the "ParseURL Failed" diagnostic.
constexpr int kServiceUnknown = 0;
constexpr int kServiceHttp = 3;
constexpr int kServiceHttps = 4;

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct Transfer {
    std::string* body = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::stop_token stop;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body->size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0; // makes libcurl end the transfer with a write error
    }
    transfer->body->append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

std::string Part(CURLU* url, CURLUPart part, unsigned flags = 0)
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK || !value)
        return {};
    std::string text = value;
    curl_free(value);
    return text;
}

void InitLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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

RetrieveResult Retrieve(const std::string& address, std::stop_token stop)
{
    RetrieveResult result;
    if (!IsOnline(address))
        return result;
    result.online = true;
    InitLibrary();

    // Only http and https are fetched: an address from a setting must never read a local file.
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    const bool parsed =
        url && curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
    const std::string scheme = parsed ? ToLowerAscii(Part(url.get(), CURLUPART_SCHEME)) : "";
    const std::string server = parsed ? Part(url.get(), CURLUPART_HOST) : "";
    if (!parsed || (scheme != "http" && scheme != "https") || server.empty()) {
        const int service =
            scheme == "http" ? kServiceHttp : (scheme == "https" ? kServiceHttps : kServiceUnknown);
        std::string object;
        int port = 0;
        if (parsed) {
            object = Part(url.get(), CURLUPART_PATH);
            const std::string query = Part(url.get(), CURLUPART_QUERY);
            if (!query.empty())
                object += "?" + query;
            port = AtoI(Part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT));
        }
        result.error = Format("ParseURL Failed: [%s] (%d) (%s) (%s) (%d)", address.c_str(), service,
                              server.c_str(), object.c_str(), port);
        return result;
    }

    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "Cannot start a download";
        return result;
    }
    const HttpLimits limits = GetHttpLimits();
    std::string body;
    Transfer transfer{&body, limits.maxBytes, false, stop};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_CURLU, url.get());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, kHttpUserAgent);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.transferTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // The local service is reached directly even when a proxy is configured.
    if (IsLoopbackHost(server.starts_with('[') ? server.substr(1, server.size() - 2) : server))
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");

    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK) {
        result.text = std::move(body);
        return result;
    }
    std::string message;
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        message = Format("The answer is larger than %zu bytes", limits.maxBytes);
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        message = "The download was stopped";
    else
        message = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    result.error = Utf8Left(DecodeFileText(message), 254);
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
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace daybrook
