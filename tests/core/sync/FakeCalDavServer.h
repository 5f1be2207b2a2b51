// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "core/sync/DavStub.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace daybrook::test {

// A calendar collection at /cal/ on a loopback port that answers as real CalDAV servers do
// (PROPFIND, sync-collection, calendar-multiget, conditional PUT and DELETE), and as they
// sometimes misbehave: each fault below is switched on by a test.
class FakeCalDavServer {
public:
    struct Faults {
        // PUTs whose body holds this text are answered 207 holding refusedStatus (with
        // DAV/CalDAV error valid-calendar-data); or with plainRefusal, answered refusedStatus.
        std::string refuseText = {};
        int refusedStatus = 412;
        bool plainRefusal = false;
        // DELETEs of objects holding this text are answered 207 holding 403.
        std::string refuseDeleteOf = {};
        bool noEtagOnPut = false;    // 201 without an ETag header
        bool dropOnPut = false;      // 201 without an ETag, and the object is not kept
        int storageLeft = -1;        // PUTs taken before each further one is answered 507
        bool unstableEtags = false;  // every answer that names an object gives it a new ETag
        bool weakEtags = false;      // ETags are W/"..."
        bool rewriteOnStore = false; // the stored text gets a property of the server's own
        bool syncCollection = true;  // offers the sync-collection report
        int resetAtPut = -1; // the PUT of this number (from 0) is stored, its answer cut off
        int delayMs = 0;     // every answer waits this long
        std::string authorization = {}; // when set, a request without this Authorization gets 401
    };

    FakeCalDavServer();

    // The collection's address.
    std::string Collection() const { return m_stub.Address("/cal/"); }

    void SetFaults(const Faults& faults);
    Faults GetFaults() const;

    // Changes made on the server's side (another client, an administrator).
    void PutObject(const std::string& name, const std::string& data);
    void RemoveObject(const std::string& name);
    // An object gone without a trace in the token history, as if it had never been stored.
    void LoseObject(const std::string& name);
    // The collection deleted and made again empty: its items and its sync-token history gone.
    void Remake();
    // The token history forgotten (the items stay): every kept token is refused.
    void ForgetTokens();

    // name ("x.ics") -> iCalendar text.
    std::map<std::string, std::string> Objects() const;
    std::vector<StubRequest> Requests() const { return m_stub.Requests(); }
    int Puts() const;

private:
    struct Object {
        std::string etag;
        std::string data;
    };

    StubAnswer Answer(const StubRequest& request);
    StubAnswer Propfind(const StubRequest& request);
    StubAnswer SyncReport(const StubRequest& request);
    StubAnswer Multiget(const StubRequest& request);
    StubAnswer Put(const StubRequest& request, const std::string& name);
    StubAnswer Delete(const StubRequest& request, const std::string& name);
    std::string NewEtag();
    std::string EtagOf(Object& object); // what an answer names (a new one when unstable)
    void Changed(const std::string& name);
    std::string Token() const;

    mutable std::mutex m_mutex;
    Faults m_faults;
    std::map<std::string, Object> m_objects;
    std::vector<std::string> m_changes; // names in the order they changed; a token is an index
    int m_lineage = 0;
    int m_etags = 0;
    int m_puts = 0;
    DavStub m_stub; // last: it answers from the members above
};

} // namespace daybrook::test
