// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The libcurl functions Daybrook calls, each passed on to libcurl opened on the first call (see
// OnDemandLibrary): the program is not linked to libcurl, so its start does not pay for loading
// libcurl and the TLS, Kerberos, LDAP, SSH and IDN libraries behind it. Without libcurl every
// transfer fails with CURLE_FAILED_INIT and every address parse with CURLUE_OUT_OF_MEMORY.
#define CURL_DISABLE_TYPECHECK // the functions are defined here, not called through the macros
#include "platform/OnDemandLibrary.h"

#include <cstdarg>
#include <curl/curl.h>

namespace {

daybrook::OnDemandLibrary& Curl()
{
    static daybrook::OnDemandLibrary library("libcurl.so.4");
    return library;
}

// The library's own function of the same name, looked up once.
#define DAYBROOK_CURL_REAL(name) static const auto real = Curl().Find<decltype(&::name)>(#name)

} // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    DAYBROOK_CURL_REAL(curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    DAYBROOK_CURL_REAL(curl_easy_init);
    return real ? real() : nullptr;
}

// The value's type follows from the option's number, as libcurl itself reads it.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    using Setter = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto real = Curl().Find<Setter>("curl_easy_setopt");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(handle, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(handle, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(handle, option, va_arg(arguments, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(handle, option, va_arg(arguments, curl_off_t));
    else
        result = real(handle, option, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

CURLcode curl_easy_perform(CURL* handle)
{
    DAYBROOK_CURL_REAL(curl_easy_perform);
    return real ? real(handle) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* handle)
{
    DAYBROOK_CURL_REAL(curl_easy_cleanup);
    if (real)
        real(handle);
}

// Every CURLINFO takes a pointer to where the answer goes.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    using Getter = CURLcode (*)(CURL*, CURLINFO, ...);
    static const auto real = Curl().Find<Getter>("curl_easy_getinfo");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, info);
    void* where = va_arg(arguments, void*);
    va_end(arguments);
    return real(handle, info, where);
}

const char* curl_easy_strerror(CURLcode code)
{
    DAYBROOK_CURL_REAL(curl_easy_strerror);
    return real ? real(code) : "libcurl is not installed";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    DAYBROOK_CURL_REAL(curl_slist_append);
    return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    DAYBROOK_CURL_REAL(curl_slist_free_all);
    if (real)
        real(list);
}

void curl_free(void* pointer)
{
    DAYBROOK_CURL_REAL(curl_free);
    if (real)
        real(pointer);
}

CURLU* curl_url(void)
{
    DAYBROOK_CURL_REAL(curl_url);
    return real ? real() : nullptr;
}

void curl_url_cleanup(CURLU* url)
{
    DAYBROOK_CURL_REAL(curl_url_cleanup);
    if (real)
        real(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* content, unsigned int flags)
{
    DAYBROOK_CURL_REAL(curl_url_set);
    return real ? real(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** content, unsigned int flags)
{
    DAYBROOK_CURL_REAL(curl_url_get);
    return real ? real(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

} // extern "C"
