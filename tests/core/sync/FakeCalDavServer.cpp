// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/sync/FakeCalDavServer.h"

#include "sync/DavSession.h"

#include <set>
#include <thread>

namespace daybrook::test {

namespace {

// The one collection the fake serves; any target outside it gets 404.
constexpr const char* kPath = "/cal/";

// The texts between each <d:TAG> and </d:TAG> of a request body (the client writes d: = DAV:).
std::vector<std::string> Elements(const std::string& body, const std::string& tag)
{
    std::vector<std::string> texts;
    const std::string open = "<d:" + tag + ">";
    const std::string close = "</d:" + tag + ">";
    // Only the exact form "<d:tag>", with no attributes and no other prefix, is found; an opening
    // tag without a closing one ends the scan.
    for (std::size_t at = body.find(open); at != std::string::npos; at = body.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        const std::size_t end = body.find(close, start);
        if (end == std::string::npos)
            break;
        texts.push_back(body.substr(start, end - start));
    }
    return texts;
}

std::string Ok()
{
    return "<d:status>HTTP/1.1 200 OK</d:status>";
}

// ETags hold quotes, so they are XML-escaped inside getetag.
std::string Member(const std::string& name, const std::string& etag)
{
    return "<d:response><d:href>" + std::string(kPath) + name +
           "</d:href><d:propstat><d:prop><d:getetag>" + XmlEscape(etag) + "</d:getetag></d:prop>" +
           Ok() + "</d:propstat></d:response>";
}

// A sync report names a removed member this way, with a 404 status and no propstat.
std::string Gone(const std::string& name)
{
    return "<d:response><d:href>" + std::string(kPath) + name +
           "</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>";
}

} // namespace

// The stub's thread calls Answer; m_stub is the last member, so everything Answer reads is built
// before that thread starts.
FakeCalDavServer::FakeCalDavServer()
    : m_stub([this](const StubRequest& request) { return Answer(request); })
{
}

void FakeCalDavServer::SetFaults(const Faults& faults)
{
    std::lock_guard lock(m_mutex);
    m_faults = faults;
}

FakeCalDavServer::Faults FakeCalDavServer::GetFaults() const
{
    std::lock_guard lock(m_mutex);
    return m_faults;
}

// Each store gets a fresh ETag and is recorded as a change, so the next sync report from an older
// token lists it.
void FakeCalDavServer::PutObject(const std::string& name, const std::string& data)
{
    std::lock_guard lock(m_mutex);
    m_objects[name] = {NewEtag(), data};
    Changed(name);
}

void FakeCalDavServer::RemoveObject(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_objects.erase(name);
    Changed(name);
}

// No change is recorded, so a sync report from an earlier token never mentions the object; only a
// full listing shows it is gone.
void FakeCalDavServer::LoseObject(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_objects.erase(name);
}

// Raising the lineage invalidates every token already handed out: after one Remake, "tok-0-3"
// lacks the prefix "tok-1-" and is refused.
void FakeCalDavServer::Remake()
{
    std::lock_guard lock(m_mutex);
    m_objects.clear();
    m_changes.clear();
    ++m_lineage;
}

// The objects stay but every issued token is refused, so a client must fall back to a full
// listing.
void FakeCalDavServer::ForgetTokens()
{
    std::lock_guard lock(m_mutex);
    m_changes.clear();
    ++m_lineage;
}

std::map<std::string, std::string> FakeCalDavServer::Objects() const
{
    std::lock_guard lock(m_mutex);
    std::map<std::string, std::string> objects;
    for (const auto& [name, object] : m_objects)
        objects[name] = object.data;
    return objects;
}

int FakeCalDavServer::Puts() const
{
    std::lock_guard lock(m_mutex);
    return m_puts;
}

// One counter serves all objects, so ETags never repeat: the third is "e3" in quotes, or W/ before
// it when weak. Callers hold m_mutex.
std::string FakeCalDavServer::NewEtag()
{
    const std::string tag = "\"e" + std::to_string(++m_etags) + "\"";
    return m_faults.weakEtags ? "W/" + tag : tag;
}

// With unstableEtags the stored ETag is replaced whenever an answer names the object, so an
// If-Match carrying an earlier ETag gets 412.
std::string FakeCalDavServer::EtagOf(Object& object)
{
    if (m_faults.unstableEtags)
        object.etag = NewEtag();
    return object.etag;
}

void FakeCalDavServer::Changed(const std::string& name)
{
    m_changes.push_back(name);
}

// "tok-<lineage>-<number of changes>": lineage 0 after two changes gives "tok-0-2"; the number is
// the index in m_changes where the next report from this token starts.
std::string FakeCalDavServer::Token() const
{
    return "tok-" + std::to_string(m_lineage) + "-" + std::to_string(m_changes.size());
}

// GetFaults takes m_mutex itself, so the delay is read before the lock below is taken; the sleep
// also runs unlocked, leaving the test's own calls unblocked.
StubAnswer FakeCalDavServer::Answer(const StubRequest& request)
{
    if (const int delay = GetFaults().delayMs; delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    std::lock_guard lock(m_mutex);
    if (!m_faults.authorization.empty() &&
        request.Header("Authorization") != m_faults.authorization)
        return {401, "", {"WWW-Authenticate: Basic realm=\"cal\""}};
    if (!request.target.starts_with(kPath))
        return {404};
    // The name follows the collection path: "/cal/a.ics" gives "a.ics", and the collection itself
    // gives "".
    const std::string name = request.target.substr(std::string(kPath).size());
    // PROPFIND and REPORT are answered only on the collection, never on a member.
    if ((request.method == "PROPFIND" || request.method == "REPORT") && !name.empty())
        return {404};
    if (request.method == "PROPFIND")
        return Propfind(request);
    // A body that mentions sync-collection anywhere gets the sync report; any other REPORT is read
    // as a multiget.
    if (request.method == "REPORT")
        return request.body.find("sync-collection") != std::string::npos ? SyncReport(request)
                                                                         : Multiget(request);
    if (request.method == "PUT")
        return Put(request, name);
    if (request.method == "DELETE")
        return Delete(request, name);
    return {405};
}

// The sync-token and the supported-report-set are sent only while syncCollection is on; with Depth
// 1 each object follows, named through EtagOf, so listing alone changes unstable ETags.
StubAnswer FakeCalDavServer::Propfind(const StubRequest& request)
{
    std::string responses =
        "<d:response><d:href>" + std::string(kPath) +
        "</d:href><d:propstat><d:prop><d:resourcetype><d:collection/><c:calendar/>"
        "</d:resourcetype><d:displayname>Daybrook</d:displayname>" +
        (m_faults.syncCollection
             ? "<d:sync-token>" + Token() +
                   "</d:sync-token><d:supported-report-set><d:supported-report><d:report>"
                   "<d:sync-collection/></d:report></d:supported-report></d:supported-report-set>"
             : std::string()) +
        "</d:prop>" + Ok() + "</d:propstat></d:response>";
    if (request.Header("Depth") == "1") {
        for (auto& [name, object] : m_objects)
            responses += Member(name, EtagOf(object));
    }
    return {207, MultistatusXml(responses)};
}

// With no token every current object is listed; otherwise the token must carry the current
// lineage, and the names changed since its index are gathered in a set, which drops repeats and
// sorts them. Names no longer stored are answered as Gone.
StubAnswer FakeCalDavServer::SyncReport(const StubRequest& request)
{
    if (!m_faults.syncCollection)
        return {403};
    const std::vector<std::string> tokens = Elements(request.body, "sync-token");
    const std::string token = tokens.empty() ? std::string() : tokens.front();
    std::set<std::string> names;
    if (token.empty()) {
        for (const auto& [name, object] : m_objects)
            names.insert(name);
    } else {
        const std::string prefix = "tok-" + std::to_string(m_lineage) + "-";
        if (!token.starts_with(prefix))
            return {403, "<?xml version=\"1.0\"?><d:error xmlns:d=\"DAV:\"><d:valid-sync-token/>"
                         "</d:error>"};
        // "tok-1-4" under lineage 1 gives 4, so changes 4 and later are reported.
        const std::size_t from = std::stoul(token.substr(prefix.size()));
        for (std::size_t i = from; i < m_changes.size(); ++i)
            names.insert(m_changes[i]);
    }
    std::string responses;
    for (const std::string& name : names) {
        const auto found = m_objects.find(name);
        responses += found == m_objects.end() ? Gone(name) : Member(name, EtagOf(found->second));
    }
    // The new token follows the responses, inside the multistatus root.
    return {207, MultistatusXml(responses, "<d:sync-token>" + Token() + "</d:sync-token>")};
}

StubAnswer FakeCalDavServer::Multiget(const StubRequest& request)
{
    std::string responses;
    // The name is the text after the last "/", so an href written with any host or path maps to
    // the same object; a found object's response echoes the href as sent.
    for (const std::string& href : Elements(request.body, "href")) {
        const std::string name = href.substr(href.rfind('/') + 1);
        const auto found = m_objects.find(name);
        if (found == m_objects.end()) {
            responses += Gone(name);
            continue;
        }
        responses += "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop><d:getetag>" +
                     XmlEscape(EtagOf(found->second)) + "</d:getetag><c:calendar-data>" +
                     XmlEscape(found->second.data) + "</c:calendar-data></d:prop>" + Ok() +
                     "</d:propstat></d:response>";
    }
    return {207, MultistatusXml(responses)};
}

// m_puts counts every PUT, refused ones included; number is this PUT's index from 0, compared with
// resetAtPut.
StubAnswer FakeCalDavServer::Put(const StubRequest& request, const std::string& name)
{
    const int number = m_puts++;
    const auto found = m_objects.find(name);
    const std::string ifMatch = request.Header("If-Match");
    const bool exists = found != m_objects.end();
    // 412 when If-None-Match "*" meets an existing object, or when If-Match is given and the
    // object is missing or, unless "*", its stored ETag differs; weak ETags are compared as plain
    // strings.
    if ((request.Header("If-None-Match") == "*" && exists) ||
        (!ifMatch.empty() && (!exists || (ifMatch != "*" && ifMatch != found->second.etag))))
        return {412, "changed"};
    // Content refusal is checked after the preconditions and before storage is counted, so a
    // refused PUT uses no storage.
    if (!m_faults.refuseText.empty() &&
        request.body.find(m_faults.refuseText) != std::string::npos) {
        const std::string error = "<d:error><c:valid-calendar-data/></d:error>";
        if (m_faults.plainRefusal)
            return {m_faults.refusedStatus,
                    "<?xml version=\"1.0\"?><d:error xmlns:d=\"DAV:\" "
                    "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><c:valid-calendar-data/>"
                    "</d:error>"};
        return {207, MultistatusXml("<d:response><d:href>" + request.target +
                                    "</d:href><d:status>HTTP/1.1 " +
                                    std::to_string(m_faults.refusedStatus) + " Refused</d:status>" +
                                    error + "</d:response>")};
    }
    // -1 means no limit; a positive count drops by one per PUT that gets this far, so with
    // storageLeft 2 two PUTs are taken and the third gets 507.
    if (m_faults.storageLeft == 0)
        return {507};
    if (m_faults.storageLeft > 0)
        --m_faults.storageLeft;
    // dropOnPut still uses storage but neither keeps the object nor records a change.
    if (m_faults.dropOnPut)
        return {201};
    std::string data = request.body;
    if (m_faults.rewriteOnStore) {
        // The property is inserted before the last END:VCALENDAR; a body without one is stored
        // unchanged.
        const std::size_t end = data.rfind("END:VCALENDAR");
        if (end != std::string::npos)
            data.insert(end, "X-SERVER-STORED:yes\r\n");
    }
    m_objects[name] = {NewEtag(), data};
    Changed(name);
    // The object is stored and its change recorded before the cut answer, so a client that retries
    // finds it already there.
    if (number == m_faults.resetAtPut) {
        // Stored, but the answer never arrives whole.
        StubAnswer cut{201, std::string(4000, ' ')};
        cut.cut = true;
        return cut;
    }
    // A rewritten object gets no ETag header, since its stored text differs from the body sent.
    if (m_faults.noEtagOnPut || m_faults.rewriteOnStore)
        return {exists ? 204 : 201};
    // 204 replaces an existing object; 201 makes a new one.
    return {exists ? 204 : 201, "", {"ETag: " + m_objects[name].etag}};
}

StubAnswer FakeCalDavServer::Delete(const StubRequest& request, const std::string& name)
{
    // A missing object is 404 before any If-Match is looked at.
    const auto found = m_objects.find(name);
    if (found == m_objects.end())
        return {404};
    const std::string ifMatch = request.Header("If-Match");
    if (!ifMatch.empty() && ifMatch != "*" && ifMatch != found->second.etag)
        return {412, "changed"};
    // The refusal comes as a 207 whose response holds 403; the object is kept and no change is
    // recorded.
    if (!m_faults.refuseDeleteOf.empty() &&
        found->second.data.find(m_faults.refuseDeleteOf) != std::string::npos)
        return {207, MultistatusXml("<d:response><d:href>" + request.target +
                                    "</d:href><d:status>HTTP/1.1 403 Forbidden</d:status>"
                                    "</d:response>")};
    m_objects.erase(found);
    Changed(name);
    return {204};
}

} // namespace daybrook::test
