// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/DavSession.h"

#include <string>
#include <vector>

namespace daybrook {

// One calendar object's place on the server and its version. href is a canonical path
// (DavAddress::CanonicalPath), so hrefs compare as texts.
struct DavEntry {
    std::string href;
    std::string etag;
};

struct DavObject {
    std::string href;
    std::string etag;
    std::string data; // the iCalendar text
};

// What the collection says about itself.
struct CollectionInfo {
    std::string displayName;
    std::string syncToken; // empty when the server keeps none
    bool isCalendar = false;
    bool offersSyncCollection = false;
    std::vector<std::string> components; // empty: the server did not say
};

// A sync-collection report: what changed since the token, and the token to keep once the
// changes are applied.
struct SyncChanges {
    std::vector<DavEntry> changed;
    std::vector<std::string> removed;
    std::string token;
};

// The requests on one calendar collection, for the synchronisation to build on. Every call
// waits for its answer (run it off the window's thread) and returns what happened; nothing is
// thrown. A failed call leaves its out-parameters empty.
class CalDavClient {
public:
    // Calendar objects asked for in one calendar-multiget.
    static constexpr std::size_t kFetchBatch = 100;

    // collection: the calendar collection's full address.
    CalDavClient(const DavSession& session, std::string collection);

    const std::string& Collection() const { return m_collection; }
    const DavSession& Session() const { return m_session; }

    // PROPFIND depth 0 of the collection.
    DavOutcome Probe(CollectionInfo& info) const;
    // Every calendar object with its ETag (PROPFIND depth 1). Members the server listed with an
    // error status are in unreadable: they exist but say nothing now.
    DavOutcome ListAll(std::vector<DavEntry>& entries, std::vector<std::string>& unreadable) const;
    // The changes since token (RFC 6578). A token the server no longer accepts gives
    // DavStatus::InvalidToken; an empty token lists every member. A report the server cut short
    // is asked for again with its token until it is whole.
    DavOutcome SyncCollection(const std::string& token, SyncChanges& changes) const;
    // The objects at hrefs with their ETags (calendar-multiget, kFetchBatch at a time). An href
    // the server no longer has is listed in missing.
    DavOutcome Fetch(const std::vector<std::string>& hrefs, std::vector<DavObject>& objects,
                     std::vector<std::string>& missing) const;
    // Writes an object: with ifMatch set it replaces that version only (If-Match), else it
    // makes a new one and refuses to replace anything (If-None-Match: *). A changed or existing
    // object gives DavStatus::PreconditionFailed. newEtag is the server's strong ETag for what
    // was written, or empty when it gave none (then read the object again before trusting it).
    // Only a 2xx other than 207 is a success: a 207 speaks of a failure inside it, and its
    // status (or a refusal's named precondition) is the outcome's, never PreconditionFailed.
    DavOutcome Put(const std::string& href, const std::string& ics, const std::string& ifMatch,
                   std::string& newEtag) const;
    // Deletes that version of an object (If-Match when etag is set). An object already gone is
    // a success; a 207 is not.
    DavOutcome Delete(const std::string& href, const std::string& etag) const;

    // The canonical href for a new object of that UID inside the collection: the UID itself
    // when it is made of letters, digits and - _ . @ only, else a hash of it.
    std::string HrefFor(const std::string& uid) const;
    // An href's full address on the server.
    std::string AddressOf(const std::string& href) const;

private:
    const DavSession& m_session;
    std::string m_collection;
};

} // namespace daybrook
