// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/DavAddress.h"

#include "platform/Text.h"

#include <curl/curl.h>
#include <memory>

namespace daybrook {

namespace {

// Lets unique_ptr free the libcurl handle on every return path.
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Empty when libcurl has no such part or fails; libcurl's copy is freed once it has been copied.
std::string Part(CURLU* url, CURLUPart part)
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value)
        return {};
    std::string text = value;
    curl_free(value);
    return text;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool KeptInPath(unsigned char c)
{
    // ":" stays escaped, so that a canonical path never reads as a full address.
    static constexpr std::string_view kKept = "-._~/!$&'()*+,;=@";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kKept.find(static_cast<char>(c)) != std::string_view::npos;
}

// The scheme is compared without regard to case, and a host must be present.
bool IsWebAddress(CURLU* url)
{
    const std::string scheme = ToLowerAscii(Part(url, CURLUPART_SCHEME));
    return (scheme == "http" || scheme == "https") && !Part(url, CURLUPART_HOST).empty();
}

} // namespace

std::string DavAddress::Resolve(const std::string& base, const std::string& href)
{
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        !IsWebAddress(url.get()))
        return {};
    // Characters a server left unescaped (a blank in a file name) are escaped, not refused.
    if (curl_url_set(url.get(), CURLUPART_URL, href.c_str(), CURLU_URLENCODE) != CURLUE_OK ||
        !IsWebAddress(url.get()))
        return {};
    curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
    return Part(url.get(), CURLUPART_URL);
}

// The port is added only when the address names one.
std::string DavAddress::Origin(const std::string& address)
{
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        !IsWebAddress(url.get()))
        return {};
    std::string origin =
        ToLowerAscii(Part(url.get(), CURLUPART_SCHEME)) + "://" + Part(url.get(), CURLUPART_HOST);
    const std::string port = Part(url.get(), CURLUPART_PORT);
    if (!port.empty())
        origin += ":" + port;
    return origin;
}

std::string DavAddress::CanonicalPath(std::string_view href)
{
    // A full address: its path alone.
    if (const std::size_t scheme = href.find("://");
        scheme != std::string_view::npos &&
        href.substr(0, scheme).find('/') == std::string_view::npos) {
        const std::size_t slash = href.find('/', scheme + 3);
        // An address with nothing after its host has the path "/".
        href = slash == std::string_view::npos ? std::string_view("/") : href.substr(slash);
    }
    href = href.substr(0, href.find_first_of("?#"));
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string path;
    path.reserve(href.size());
    const auto append = [&path](unsigned char byte) {
        if (KeptInPath(byte)) {
            path += static_cast<char>(byte);
        } else {
            path += '%';
            path += kHex[byte >> 4];
            path += kHex[byte & 0x0F];
        }
    };
    for (std::size_t at = 0; at < href.size(); ++at) {
        // A "%" not followed by two hex digits is escaped itself as "%25", and escapes in lower
        // case come out in upper case, so "%2f" and "%2F" agree.
        if (href[at] == '%' && at + 2 < href.size() && HexValue(href[at + 1]) >= 0 &&
            HexValue(href[at + 2]) >= 0) {
            const auto byte =
                static_cast<unsigned char>(HexValue(href[at + 1]) * 16 + HexValue(href[at + 2]));
            at += 2;
            // An escaped "/" is part of a name, not a step into a folder: it stays escaped.
            if (byte == '/')
                path += "%2F";
            else
                append(byte);
        } else {
            append(static_cast<unsigned char>(href[at]));
        }
    }
    return path;
}

bool DavAddress::SameResource(std::string_view a, std::string_view b)
{
    std::string first = CanonicalPath(a);
    std::string second = CanonicalPath(b);
    if (first.ends_with('/'))
        first.pop_back();
    if (second.ends_with('/'))
        second.pop_back();
    return first == second;
}

// An empty address becomes "/".
std::string DavAddress::AsFolder(std::string address)
{
    if (!address.ends_with('/'))
        address += '/';
    return address;
}

} // namespace daybrook
