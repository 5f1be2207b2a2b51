// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// What the successful propstats of one response said about its resource. Properties the server
// did not have (a 404 propstat) stay empty.
struct DavProperties {
    std::string etag;
    std::string displayName;
    std::string calendarData;
    std::string syncToken;                  // the collection's DAV:sync-token property
    std::string principal;                  // current-user-principal's href
    std::vector<std::string> calendarHomes; // calendar-home-set's hrefs
    bool isCollection = false;
    bool isCalendar = false;
    bool offersSyncCollection = false;   // supported-report-set lists sync-collection
    std::vector<std::string> components; // supported-calendar-component-set, e.g. "VTODO"
    std::string colour;                  // Apple's calendar-color as written ("#FF2968FF")
    // current-user-privilege-set: whether the server told it, and whether it lets this user
    // change the collection's objects (write, write-content or all).
    bool privilegesGiven = false;
    bool mayWrite = false;
};

struct DavResponse {
    std::string href; // as the server wrote it, entities decoded
    // The response's own status (a sync report's 404 for a removed member), else the status of
    // the propstat that gave the properties; -1 when there is none or it cannot be read.
    int status = -1;
    DavProperties properties;
};

// A 207 Multi-Status answer (RFC 4918), with a sync report's new token (RFC 6578).
struct Multistatus {
    std::vector<DavResponse> responses;
    std::string syncToken;
    // A sync report stopped early (a 507 for the collection itself): ask again with the token.
    bool truncated = false;
};

// Reads a multistatus answer; false with error set when the text is not XML or not a
// multistatus, or a response names no resource. hrefBase: the address asked, so the collection's
// own response can be told apart for the truncation mark.
[[nodiscard]] bool ParseMultistatus(std::string_view text, const std::string& requestAddress,
                                    Multistatus& result, std::string& error);

// The status code of a "HTTP/1.1 200 OK" line; -1 when it holds none.
int ParseStatusLine(std::string_view line);

// Whether an error answer's body is a DAV:error naming that precondition
// ("valid-sync-token").
bool HasDavCondition(std::string_view body, std::string_view condition);

} // namespace daybrook
