// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/CalDavClient.h"

#include "platform/Text.h"
#include "sync/DavAddress.h"
#include "sync/DbSyncState.h"

#include <unordered_set>

namespace daybrook {

namespace {

// Every REPORT body built below starts with this XML declaration.
constexpr const char* kReportHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
// Longer UIDs name their file by their hash.
constexpr std::size_t kMaxPlainUid = 120;
// Bounds the rounds of a sync report the server keeps cutting short.
constexpr int kMaxSyncRounds = 1000;

// A 207 counts as a success here. Put and Delete reject 207 separately, since a multistatus answer
// to a write speaks of a failure inside it.
bool IsSuccess(int status)
{
    return status >= 200 && status < 300;
}

// The preconditions a server names when it refuses what it was sent (RFC 4791, 4918, 6638).
constexpr const char* kRefusalConditions[] = {"valid-calendar-data",
                                              "valid-calendar-object-resource",
                                              "supported-calendar-data",
                                              "supported-calendar-component",
                                              "max-resource-size",
                                              "min-date-time",
                                              "max-date-time",
                                              "max-instances",
                                              "max-attendees-per-instance",
                                              "no-uid-conflict",
                                              "quota-not-exceeded",
                                              "need-privileges",
                                              "calendar-collection-location-ok"};

// This is a plain substring search over the whole body. The first name in table order that appears
// wins, wherever it occurs. So a body naming both "max-resource-size" and "need-privileges" yields
// "max-resource-size".
std::string NamedCondition(std::string_view body)
{
    for (const char* condition : kRefusalConditions) {
        if (body.find(condition) != std::string_view::npos)
            return condition;
    }
    return {};
}

// A write's answer that is not a plain success: what it says, in the terms of StatusOutcome.
// A 207 carries the status of the response inside it; a 412 that names a precondition about
// the data is a refusal, not an object changed meanwhile.
DavOutcome WriteRefusal(const HttpAnswer& answer, const std::string& what)
{
    // For a 207, the status is reset to 0 and replaced by the first inner response at 300 or
    // above. If the body does not parse, or every inner response is below 300, it stays 0.
    long status = answer.status;
    if (status == 207) {
        Multistatus inner;
        std::string error;
        status = 0;
        if (ParseMultistatus(answer.body, answer.address, inner, error)) {
            for (const DavResponse& response : inner.responses) {
                if (response.status >= 300) {
                    status = response.status;
                    break;
                }
            }
        }
    }
    const std::string condition = NamedCondition(answer.body);
    DavOutcome outcome;
    // A 207 with no inner failure is still treated as a refusal. It becomes Forbidden, with 207 as
    // its HTTP status.
    if (status == 0) {
        outcome = {DavStatus::Forbidden, 207, what + ": the server answered 207 without a success"};
    } else {
        outcome = DavSession::StatusOutcome(status, what);
        if (answer.status == 207)
            outcome.message = what + ": the server answered 207 with " + std::to_string(status);
        // A 412 becomes Forbidden when it came inside a 207 or named a precondition. So only a
        // bare 412 stays PreconditionFailed, which is the case callers answer by re-reading the
        // object. For example, a 412 whose body names "no-uid-conflict" is Forbidden.
        if (outcome.status == DavStatus::PreconditionFailed &&
            (answer.status == 207 || !condition.empty()))
            outcome.status = DavStatus::Forbidden;
        // A write refused inside a 207 is that item's fault, never the collection's absence.
        if (answer.status == 207 && outcome.status == DavStatus::NotFound)
            outcome.status = DavStatus::Forbidden;
    }
    // The condition is kept for callers such as CalendarSync::Reason, and appended to the message,
    // as in "PUT <address> (max-resource-size)".
    outcome.condition = condition;
    if (!condition.empty())
        outcome.message += " (" + condition + ")";
    return outcome;
}

// A weak ETag ("W/...") cannot guard an If-Match; it is treated as none.
std::string StrongEtag(const std::string& etag)
{
    // An empty ETag passes through as empty. Only a leading "W/" is tested.
    return etag.starts_with("W/") ? std::string() : etag;
}

} // namespace

// AsFolder is applied once here, so HrefFor can append file names and AddressOf can resolve
// relative hrefs against a folder.
CalDavClient::CalDavClient(const DavSession& session, std::string collection)
    : m_session(session), m_collection(DavAddress::AsFolder(std::move(collection)))
{
}

std::string CalDavClient::HrefFor(const std::string& uid) const
{
    // A UID of plain characters names its file; any other (a "/", a blank, a very long one)
    // would be escaped in ways servers read differently, so its hash names the file instead.
    const bool plain = !uid.empty() && uid.size() <= kMaxPlainUid &&
                       uid.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                             "0123456789-_.@") == std::string::npos &&
                       uid.front() != '.';
    const std::string name = plain ? uid : DbSyncState::ContentHash(uid).substr(0, 40);
    return DavAddress::CanonicalPath(m_collection) + name + ".ics";
}

std::string CalDavClient::AddressOf(const std::string& href) const
{
    return DavAddress::Resolve(m_collection, href);
}

// info is reset first, so a failed or unmatched probe leaves it empty.
DavOutcome CalDavClient::Probe(CollectionInfo& info) const
{
    info = CollectionInfo();
    Multistatus answer;
    DavOutcome outcome = m_session.Propfind(
        m_collection, "0",
        "<d:resourcetype/><d:displayname/><d:sync-token/><d:supported-report-set/>"
        "<c:supported-calendar-component-set/>",
        answer);
    if (!outcome.Ok())
        return outcome;
    for (const DavResponse& response : answer.responses) {
        // Depth 0 may still answer with several responses. Only the one for the collection itself
        // is read, and the first match is returned.
        if (!DavAddress::SameResource(response.href, m_collection))
            continue;
        const DavProperties& p = response.properties;
        info.displayName = p.displayName;
        info.syncToken = p.syncToken;
        info.isCalendar = p.isCalendar;
        // A collection that reports a sync token is taken to support sync-collection, even when
        // its supported-report-set does not list it.
        info.offersSyncCollection = p.offersSyncCollection || !p.syncToken.empty();
        info.components = p.components;
        return outcome;
    }
    // A multistatus with no response for the collection is reported as malformed, with 207 as its
    // HTTP status.
    return {DavStatus::Malformed, 207, "PROPFIND " + m_collection + ": no answer for it"};
}

DavOutcome CalDavClient::ListAll(std::vector<DavEntry>& entries,
                                 std::vector<std::string>& unreadable) const
{
    entries.clear();
    unreadable.clear();
    Multistatus answer;
    DavOutcome outcome =
        m_session.Propfind(m_collection, "1", "<d:resourcetype/><d:getetag/>", answer);
    if (!outcome.Ok())
        return outcome;
    std::unordered_set<std::string> seen;
    for (const DavResponse& response : answer.responses) {
        // The collection itself and any sub-collection are not calendar objects, so they are
        // passed over.
        if (DavAddress::SameResource(response.href, m_collection) ||
            response.properties.isCollection)
            continue;
        std::string href = DavAddress::CanonicalPath(response.href);
        // Hrefs are compared in canonical form. When the server lists one twice, only the first
        // listing counts.
        if (!seen.insert(href).second)
            continue;
        // A member with an error status or no ETag cannot be compared with what is stored here. It
        // goes to unreadable instead of entries.
        if (IsSuccess(response.status) && !response.properties.etag.empty())
            entries.push_back({std::move(href), response.properties.etag});
        else
            unreadable.push_back(std::move(href));
    }
    return outcome;
}

DavOutcome CalDavClient::SyncCollection(const std::string& token, SyncChanges& changes) const
{
    changes = SyncChanges();
    std::string current = token;
    for (int round = 0; round < kMaxSyncRounds; ++round) {
        // The token is XML-escaped, because it is the server's opaque text put inside an element.
        const std::string body = std::string(kReportHead) +
                                 "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
                                 XmlEscape(current) +
                                 "</d:sync-token><d:sync-level>1</d:sync-level>"
                                 "<d:prop><d:getetag/></d:prop></d:sync-collection>";
        Multistatus answer;
        long status = 0;
        std::string errorBody;
        DavOutcome outcome = m_session.Report(m_collection, "0", body, answer, &status, &errorBody);
        if (!outcome.Ok()) {
            // Servers say a token is no longer valid in several ways (403 or 409 with the
            // DAV:valid-sync-token condition, a bare 400 or 412); a full listing follows, and
            // should the refusal have another cause that listing reports it.
            const bool refused = outcome.status == DavStatus::Forbidden ||
                                 outcome.status == DavStatus::PreconditionFailed;
            // Only a refusal of a non-empty token is read as a lost state. With an empty token
            // there is nothing to fall back from, so the real error is returned.
            if (!current.empty() && (refused || HasDavCondition(errorBody, "valid-sync-token"))) {
                outcome.status = DavStatus::InvalidToken;
                outcome.message = "The server no longer knows the synchronisation state (" +
                                  outcome.message + ")";
            }
            changes = SyncChanges();
            return outcome;
        }
        if (answer.syncToken.empty()) {
            changes = SyncChanges();
            return {DavStatus::Malformed, status,
                    "REPORT " + m_collection + ": the answer holds no sync token"};
        }
        // Changes collect across every round of a cut-short report. Gone members (404 or 410) are
        // removed. Members without a usable ETag are still listed as changed, with an empty ETag,
        // so they are fetched anyway.
        for (const DavResponse& response : answer.responses) {
            if (DavAddress::SameResource(response.href, m_collection) ||
                response.properties.isCollection)
                continue;
            std::string href = DavAddress::CanonicalPath(response.href);
            if (response.status == 404 || response.status == 410)
                changes.removed.push_back(std::move(href));
            else if (IsSuccess(response.status) && !response.properties.etag.empty())
                changes.changed.push_back({std::move(href), response.properties.etag});
            else
                changes.changed.push_back({std::move(href), std::string()});
        }
        // The token is set only from the round that was not cut short. So changes.token is either
        // the final token or empty.
        if (!answer.truncated) {
            changes.token = answer.syncToken;
            return outcome;
        }
        if (answer.syncToken == current)
            break; // cut short without moving on: it would never end
        // The next round starts from the token the cut-short answer gave.
        current = answer.syncToken;
    }
    // This is reached after 1000 rounds or a repeated token. Any changes gathered so far are
    // dropped, so that no partial set is applied.
    changes = SyncChanges();
    return {DavStatus::Malformed, 207, "REPORT " + m_collection + ": the report never ended"};
}

DavOutcome CalDavClient::Fetch(const std::vector<std::string>& hrefs,
                               std::vector<DavObject>& objects,
                               std::vector<std::string>& missing) const
{
    objects.clear();
    missing.clear();
    // Example: 250 hrefs with a batch of 100 give three requests, of 100, 100 and 50. A failure in
    // any batch clears the objects and misses already gathered from earlier batches.
    for (std::size_t first = 0; first < hrefs.size(); first += kFetchBatch) {
        const std::size_t end = std::min(hrefs.size(), first + kFetchBatch);
        std::string body = std::string(kReportHead) +
                           "<c:calendar-multiget xmlns:d=\"DAV:\" "
                           "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                           "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
        std::unordered_set<std::string> asked;
        for (std::size_t i = first; i < end; ++i) {
            // asked holds canonical paths, so answers can be matched even when the server spells
            // an href another way.
            asked.insert(DavAddress::CanonicalPath(hrefs[i]));
            body += "<d:href>" + XmlEscape(DavAddress::CanonicalPath(hrefs[i])) + "</d:href>";
        }
        body += "</c:calendar-multiget>";
        Multistatus answer;
        DavOutcome outcome = m_session.Report(m_collection, "1", body, answer);
        if (!outcome.Ok()) {
            objects.clear();
            missing.clear();
            return outcome;
        }
        for (const DavResponse& response : answer.responses) {
            std::string href = DavAddress::CanonicalPath(response.href);
            if (asked.erase(href) == 0)
                continue; // an answer for something not asked, or asked twice
            // A response without calendar data is treated like an error status: the href is
            // reported missing.
            if (IsSuccess(response.status) && !response.properties.calendarData.empty())
                objects.push_back(
                    {std::move(href), response.properties.etag, response.properties.calendarData});
            else
                missing.push_back(std::move(href));
        }
        // An href the server passed over is missing too, never taken as deleted.
        for (const std::string& href : asked)
            missing.push_back(href);
    }
    return {};
}

DavOutcome CalDavClient::Put(const std::string& href, const std::string& ics,
                             const std::string& ifMatch, std::string& newEtag) const
{
    newEtag.clear();
    const std::string address = AddressOf(href);
    std::vector<std::string> headers = {"Content-Type: text/calendar; charset=utf-8"};
    // With no ETag to match, the write may only create. A server already holding the object then
    // answers 412.
    headers.push_back(ifMatch.empty() ? "If-None-Match: *" : "If-Match: " + ifMatch);
    HttpAnswer answer;
    DavOutcome outcome = m_session.Send("PUT", address, std::move(headers), ics, answer);
    if (!outcome.Ok())
        return outcome;
    // Any transport failure returns before this point. Here, only an HTTP status other than a
    // plain 2xx is turned into a refusal.
    if (!IsSuccess(static_cast<int>(answer.status)) || answer.status == 207)
        return WriteRefusal(answer, "PUT " + address);
    // A weak or absent ETag leaves newEtag empty.
    newEtag = StrongEtag(answer.Header("etag"));
    return outcome;
}

DavOutcome CalDavClient::Delete(const std::string& href, const std::string& etag) const
{
    const std::string address = AddressOf(href);
    std::vector<std::string> headers;
    // With an empty etag the delete is unconditional. The etag is sent as given, without the
    // weak-ETag filter that Put applies.
    if (!etag.empty())
        headers.push_back("If-Match: " + etag);
    HttpAnswer answer;
    DavOutcome outcome = m_session.Send("DELETE", address, std::move(headers), {}, answer);
    if (!outcome.Ok())
        return outcome;
    // Either way the object is gone, so 404 and 410 count as success, the same as a plain 2xx.
    if ((IsSuccess(static_cast<int>(answer.status)) && answer.status != 207) ||
        answer.status == 404 || answer.status == 410)
        return outcome;
    return WriteRefusal(answer, "DELETE " + address);
}

} // namespace daybrook
