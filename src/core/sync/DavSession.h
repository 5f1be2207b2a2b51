// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/HttpClient.h"
#include "sync/Multistatus.h"

#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

namespace daybrook {

// How a request to the server ended, in the terms the synchronisation acts on.
enum class DavStatus {
    Ok,
    Offline,            // nothing was tried
    Unreachable,        // no connection, a time-out, a cut-off answer: try again later
    Stopped,            // the stop token asked for it
    Certificate,        // HTTPS refused: the server's certificate is not trusted
    PasswordRefused,    // 401
    Forbidden,          // 403 and other refusals of the request itself
    NotFound,           // 404, 410
    PreconditionFailed, // 412: the resource changed on the server since its ETag was read
    InvalidToken,       // the server no longer knows the sync token
    Malformed,          // an answer that is not what the protocol says
    TooLarge,           // an answer above the size limit
    TooManyRedirects,
    ServerError, // 5xx and statuses the request does not expect
};

struct DavOutcome {
    DavOutcome(DavStatus status = DavStatus::Ok, long httpStatus = 0, std::string message = {},
               std::string condition = {})
        : status(status), httpStatus(httpStatus), message(std::move(message)),
          condition(std::move(condition))
    {
    }

    DavStatus status = DavStatus::Ok;
    long httpStatus = 0;
    std::string message; // empty when Ok; for the log and the report
    // The precondition the server named for a refusal ("valid-calendar-data"); empty when none.
    std::string condition;

    bool Ok() const { return status == DavStatus::Ok; }
    // A failure that may pass by itself (network, server trouble): the work is repeated later.
    bool Transient() const;
};

// The text the user is shown for an outcome ("The server refused the password.").
std::string DavUserText(const DavOutcome& outcome);

// One user's connection to a WebDAV server: the credentials, the bounds on every answer and
// the stop token every request obeys. Requests follow at most kMaxRedirects redirects.
class DavSession {
public:
    static constexpr long kMaxRedirects = 5;
    // Large enough for a batch of calendar objects or the listing of a big collection.
    static constexpr std::size_t kDefaultMaxAnswerBytes = 32 * 1024 * 1024;

    DavSession(std::string user, std::string password, std::stop_token stop = {});

    void SetMaxAnswerBytes(std::size_t bytes) { m_maxAnswerBytes = bytes; }

    // One request; the outcome reflects the transfer only (any HTTP status is Ok here).
    DavOutcome Send(const std::string& method, const std::string& address,
                    std::vector<std::string> headers, const std::string& body,
                    HttpAnswer& answer) const;

    // PROPFIND of address at depth ("0" or "1") for the properties in propXml (the children of
    // DAV:prop, in the prefixes d: = DAV:, c: = CalDAV and a: = Apple's iCal). answer.address is
    // where the server finally answered (after redirects): hrefs are relative to it.
    DavOutcome Propfind(const std::string& address, const char* depth, const std::string& propXml,
                        Multistatus& result, std::string* answeredAddress = nullptr) const;
    // REPORT on address with body; a 207 is read into result.
    DavOutcome Report(const std::string& address, const char* depth, const std::string& body,
                      Multistatus& result, long* httpStatus = nullptr,
                      std::string* errorBody = nullptr) const;

    // An outcome for an HTTP status the request did not expect.
    static DavOutcome StatusOutcome(long status, const std::string& what);

private:
    std::string m_user;
    std::string m_password;
    std::stop_token m_stop;
    std::size_t m_maxAnswerBytes = kDefaultMaxAnswerBytes;
};

// Text with & < > " written as entities, for values put into a request body.
std::string XmlEscape(std::string_view text);

} // namespace daybrook
