// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/RemoteChanges.h"

#include "base/AppLog.h"

#include <set>

namespace daybrook {

namespace {

constexpr const char* kLogPlace = "Sync";

// An entry counts as changed when its href is not kept, when it carries no ETag to compare, or
// when its ETag differs from the kept one; for example, kept "/a.ics" with "1" against a listed
// "2" is changed, and against "1" it is not.
bool Differs(const std::map<std::string, std::string>& known, const DavEntry& entry)
{
    const auto found = known.find(entry.href);
    return found == known.end() || entry.etag.empty() || found->second != entry.etag;
}

// A complete listing: what differs from the kept state, and what the state has that the
// server no longer lists.
void CompareWithKnown(const std::map<std::string, std::string>& known,
                      const std::vector<DavEntry>& listed, const std::vector<std::string>& present,
                      RemoteChangeList& changes)
{
    // Members listed without an ETag are only seeded into seen, so they are never declared removed
    // even though they are not fetched as changed.
    std::set<std::string> seen(present.begin(), present.end());
    for (const DavEntry& entry : listed) {
        seen.insert(entry.href);
        if (Differs(known, entry))
            changes.changed.push_back(entry);
    }
    // Any kept href that the listing named neither as an entry nor as present goes to removed;
    // this is only right because the listing is complete.
    for (const auto& [href, etag] : known) {
        if (seen.count(href) == 0)
            changes.removed.push_back(href);
    }
    changes.fullListing = true;
}

} // namespace

DavOutcome ListRemoteChanges(const CalDavClient& client,
                             const std::map<std::string, std::string>& known,
                             const std::string& token, bool offersSyncCollection,
                             RemoteChangeList& changes)
{
    // Reset first so an early return leaves no entries from an earlier call in the caller's list.
    changes = RemoteChangeList();
    if (offersSyncCollection) {
        SyncChanges report;
        if (!token.empty()) {
            DavOutcome outcome = client.SyncCollection(token, report);
            if (outcome.Ok()) {
                for (const DavEntry& entry : report.changed) {
                    if (Differs(known, entry))
                        changes.changed.push_back(entry);
                }
                for (const std::string& href : report.removed) {
                    // A removal of an href that was never kept has nothing local to delete and is
                    // dropped.
                    if (known.count(href) != 0)
                        changes.removed.push_back(href);
                }
                changes.token = report.token;
                return outcome;
            }
            // Only a refused token falls through to the full listing; every other failure of the
            // incremental report is returned as it is.
            if (outcome.status != DavStatus::InvalidToken)
                return outcome;
            Log(kLogPlace, outcome.message + "; listing the whole collection");
        }
        // Without a token the report lists every member, with the token that goes with
        // exactly that state.
        DavOutcome outcome = client.SyncCollection("", report);
        if (outcome.Ok()) {
            std::vector<DavEntry> listed;
            std::vector<std::string> present;
            // An entry without an ETag in a tokenless report is a member the server listed with an
            // error: it is kept as present so it is not taken as removed.
            for (DavEntry& entry : report.changed) {
                if (entry.etag.empty())
                    present.push_back(entry.href);
                else
                    listed.push_back(std::move(entry));
            }
            CompareWithKnown(known, listed, present, changes);
            changes.token = report.token;
            return outcome;
        }
        // Connection, password and certificate failures end here; any other failure of the
        // empty-token report falls through to the ETag listing below.
        if (outcome.Transient() || outcome.status == DavStatus::PasswordRefused ||
            outcome.status == DavStatus::Certificate)
            return outcome;
        // A server that takes no empty token: its members are compared by their ETags.
    }
    std::vector<DavEntry> listed;
    std::vector<std::string> unreadable;
    // Servers without sync-collection, or without empty-token support, land here; no token is set,
    // so the caller keeps none from this listing.
    DavOutcome outcome = client.ListAll(listed, unreadable);
    if (!outcome.Ok())
        return outcome;
    CompareWithKnown(known, listed, unreadable, changes);
    return outcome;
}

} // namespace daybrook
