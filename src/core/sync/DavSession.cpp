// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/DavSession.h"

#include "base/TextTranslator.h"
#include "platform/Text.h"

namespace daybrook {

namespace {

constexpr const char* kDavUserAgent = "Daybrook";

// Maps the transport failure of an answer onto a DavStatus. A None failure returns a default
// outcome (Ok, empty message) at once, so an answer with any HTTP status, even 500, counts as Ok
// here and the status is judged later by StatusOutcome.
DavOutcome TransferOutcome(const HttpAnswer& answer)
{
    DavOutcome outcome;
    // Cut and Other are grouped with Unreachable, so Transient() repeats them later. Address
    // becomes Malformed, which Transient() does not list.
    switch (answer.failure) {
    case HttpFailure::None:
        return outcome;
    case HttpFailure::Offline:
        outcome.status = DavStatus::Offline;
        break;
    case HttpFailure::Unreachable:
    case HttpFailure::Cut:
        outcome.status = DavStatus::Unreachable;
        break;
    case HttpFailure::Stopped:
        outcome.status = DavStatus::Stopped;
        break;
    case HttpFailure::Certificate:
        outcome.status = DavStatus::Certificate;
        break;
    case HttpFailure::TooLarge:
        outcome.status = DavStatus::TooLarge;
        break;
    case HttpFailure::TooManyRedirects:
        outcome.status = DavStatus::TooManyRedirects;
        break;
    case HttpFailure::Address:
        outcome.status = DavStatus::Malformed;
        break;
    case HttpFailure::Other:
        outcome.status = DavStatus::Unreachable;
        break;
    }
    // The client's error text becomes the message, and Cut and Certificate get a sentence around
    // it: a Cut with error "timeout" gives "The server's answer was cut off (timeout)".
    outcome.message = answer.error;
    if (answer.failure == HttpFailure::Cut)
        outcome.message = "The server's answer was cut off (" + answer.error + ")";
    else if (answer.failure == HttpFailure::Certificate)
        outcome.message = "The server's certificate was refused: " + answer.error;
    return outcome;
}

} // namespace

// Only these four statuses are worth repeating unchanged. PasswordRefused, Certificate, Malformed,
// PreconditionFailed and the rest need something other than waiting.
bool DavOutcome::Transient() const
{
    return status == DavStatus::Offline || status == DavStatus::Unreachable ||
           status == DavStatus::Stopped || status == DavStatus::ServerError;
}

std::string DavUserText(const DavOutcome& outcome)
{
    // Offline, Unreachable and Stopped share one translated sentence. Certificate shows the
    // message built by TransferOutcome and prefixed by Send, closed with a full stop.
    switch (outcome.status) {
    case DavStatus::Ok:
        return {};
    case DavStatus::PasswordRefused:
        return Translate("DavSession", "The server refused the password.");
    case DavStatus::Offline:
    case DavStatus::Unreachable:
    case DavStatus::Stopped:
        return Translate("DavSession",
                         "The server could not be reached; changes will be sent later.");
    case DavStatus::Certificate:
        return outcome.message + ".";
    // Any other status, including ServerError and Malformed, shows the outcome's own message. The
    // generic sentence is used only when that message is empty.
    default:
        return outcome.message.empty()
                   ? Translate("DavSession", "The server's answer could not be used.")
                   : outcome.message;
    }
}

DavSession::DavSession(std::string user, std::string password, std::stop_token stop)
    : m_user(std::move(user)), m_password(std::move(password)), m_stop(std::move(stop))
{
}

// 408, 429 and every status of 500 and above become ServerError, so Transient() holds for them.
// Anything unlisted, such as 403 or a 200 where a 207 was wanted, becomes Forbidden. The raw
// status is kept in httpStatus either way.
DavOutcome DavSession::StatusOutcome(long status, const std::string& what)
{
    DavOutcome outcome;
    outcome.httpStatus = status;
    if (status == 401)
        outcome.status = DavStatus::PasswordRefused;
    else if (status == 404 || status == 410)
        outcome.status = DavStatus::NotFound;
    else if (status == 412)
        outcome.status = DavStatus::PreconditionFailed;
    else if (status >= 500 || status == 408 || status == 429)
        outcome.status = DavStatus::ServerError;
    else
        outcome.status = DavStatus::Forbidden;
    // With what "PROPFIND /cal/" and status 403, this gives "PROPFIND /cal/: the server answered
    // 403".
    outcome.message = Format("%s: the server answered %ld", what.c_str(), status);
    return outcome;
}

// Every request carries the session's credentials, redirect bound, size bound and stop token. The
// full answer is handed back through answer even when the transfer fails, so callers can still
// read its address or status.
DavOutcome DavSession::Send(const std::string& method, const std::string& address,
                            std::vector<std::string> headers, const std::string& body,
                            HttpAnswer& answer) const
{
    HttpRequest request;
    request.method = method;
    request.address = address;
    request.headers = std::move(headers);
    request.body = body;
    request.user = m_user;
    request.password = m_password;
    request.maxRedirects = kMaxRedirects;
    request.maxBytes = m_maxAnswerBytes;
    request.userAgent = kDavUserAgent;
    answer = daybrook::Send(request, m_stop);
    DavOutcome outcome = TransferOutcome(answer);
    // Only failed transfers get the method and address put in front, so the log shows which
    // request failed.
    if (!outcome.Ok())
        outcome.message = method + " " + address + ": " + outcome.message;
    return outcome;
}

// propXml is wrapped in a body that declares the d:, c: and a: prefixes, so propXml may use only
// those prefixes.
DavOutcome DavSession::Propfind(const std::string& address, const char* depth,
                                const std::string& propXml, Multistatus& result,
                                std::string* answeredAddress) const
{
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<d:propfind xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:caldav\" xmlns:a=\"http://apple.com/ns/ical/\"><d:prop>" +
        propXml + "</d:prop></d:propfind>";
    HttpAnswer answer;
    DavOutcome outcome =
        Send("PROPFIND", address,
             {std::string("Depth: ") + depth, "Content-Type: application/xml; charset=utf-8"}, body,
             answer);
    // This is set before any check, so the caller learns the final address even when the outcome
    // is a failure.
    if (answeredAddress)
        *answeredAddress = answer.address;
    if (!outcome.Ok())
        return outcome;
    // Anything but 207 Multi-Status, even a 200, is turned into a refusal by StatusOutcome.
    if (answer.status != 207)
        return StatusOutcome(answer.status, "PROPFIND " + address);
    std::string error;
    // The hrefs are judged against answer.address, the address after redirects, not the one that
    // was asked for.
    if (!ParseMultistatus(answer.body, answer.address, result, error))
        return {DavStatus::Malformed, answer.status, "PROPFIND " + address + ": " + error};
    return outcome;
}

DavOutcome DavSession::Report(const std::string& address, const char* depth,
                              const std::string& body, Multistatus& result, long* httpStatus,
                              std::string* errorBody) const
{
    HttpAnswer answer;
    DavOutcome outcome =
        Send("REPORT", address,
             {std::string("Depth: ") + depth, "Content-Type: application/xml; charset=utf-8"}, body,
             answer);
    // The status is handed out before any check, so a caller can tell a 403 from other failures
    // even when the outcome is not Ok.
    if (httpStatus)
        *httpStatus = answer.status;
    if (!outcome.Ok())
        return outcome;
    if (answer.status != 207) {
        // The body is kept only for a non-207 answer, where it may hold a DAV:error element that
        // HasDavCondition can test.
        if (errorBody)
            *errorBody = answer.body;
        return StatusOutcome(answer.status, "REPORT " + address);
    }
    std::string error;
    if (!ParseMultistatus(answer.body, answer.address, result, error))
        return {DavStatus::Malformed, answer.status, "REPORT " + address + ": " + error};
    return outcome;
}

// Apostrophes are left as they are, so values belong in element text or double-quoted attributes.
// For example, "a<b" becomes "a&lt;b".
std::string XmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

} // namespace daybrook
