// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/CalendarSync.h"

#include "base/AppLog.h"
#include "base/TextTranslator.h"
#include "db/Database.h"
#include "db/DbEvents.h"
#include "sync/RemoteChanges.h"
#include "sync/SyncEngine.h"

#include <algorithm>
#include <map>
#include <optional>

namespace daybrook {

namespace {

constexpr const char* kLogPlace = "Sync";

// The value of the first property of that name in an iCalendar text (its folded lines joined),
// or empty. The first is the main component's for the UID, which all components share.
std::string FirstValue(const std::string& ics, std::string_view name)
{
    // The text is read line by line on "\n". A trailing "\r" stays on the line until the value is
    // cut out.
    std::size_t at = 0;
    while (at < ics.size()) {
        std::size_t end = ics.find('\n', at);
        if (end == std::string::npos)
            end = ics.size();
        std::string_view line(ics.data() + at, end - at);
        // The match is case-sensitive and must be followed by ':' or ';'. "UID:x" and
        // "UID;X-P=1:x" match; "UIDX:x" and a folded line starting with a space do not.
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            (line[name.size()] == ':' || line[name.size()] == ';')) {
            std::string value;
            // The value starts after the first colon outside a quoted parameter.
            bool quoted = false;
            // Example: on "SUMMARY;LANGUAGE=\"a:b\":Lunch" the colon inside the quotes is skipped,
            // and the value is "Lunch".
            std::size_t colon = name.size();
            for (; colon < line.size(); ++colon) {
                if (line[colon] == '"')
                    quoted = !quoted;
                else if (line[colon] == ':' && !quoted)
                    break;
            }
            std::size_t next = end + 1;
            // A matching line with no unquoted colon gives an empty value. The min keeps the
            // substring start inside the line.
            value = std::string(line.substr(std::min(colon + 1, line.size())));
            // Folded continuation lines begin with a space or a tab.
            while (next < ics.size() && (ics[next] == ' ' || ics[next] == '\t')) {
                std::size_t stop = ics.find('\n', next);
                if (stop == std::string::npos)
                    stop = ics.size();
                if (!value.empty() && value.back() == '\r')
                    value.pop_back();
                value += ics.substr(next + 1, stop - next - 1);
                next = stop + 1;
            }
            if (!value.empty() && value.back() == '\r')
                value.pop_back();
            return value;
        }
        at = end + 1;
    }
    return {};
}

// A failure of the connection, the account or the calendar itself: the calendar's run ends.
bool EndsTheRun(const DavOutcome& outcome)
{
    // This adds NotFound (the calendar itself gone) and too many redirects to the account-wide
    // failures. Any other outcome only becomes a problem, and the run goes on.
    return outcome.Transient() || outcome.status == DavStatus::PasswordRefused ||
           outcome.status == DavStatus::Certificate || outcome.status == DavStatus::NotFound ||
           outcome.status == DavStatus::TooManyRedirects || outcome.status == DavStatus::Stopped;
}

} // namespace

std::string CalendarSyncResult::Line(const std::string& calendarName) const
{
    // Example: "Work" with 12, 0 and 1 gives "Work: received 12, sent 0, deleted 1" in the
    // untranslated template.
    return Filled(
        Translate("SyncReport", "%1: received %2, sent %3, deleted %4"),
        {calendarName, std::to_string(received), std::to_string(sent), std::to_string(deleted)});
}

// Holds the state of one CalendarSync::Run. It only lives inside that call, so its references to
// the owner's database, client and row stay valid.
struct CalendarSync::Impl {
    Impl(CalendarSync& owner, Database& db, const CalDavClient& client, const CalendarRow& row)
        : owner(owner), db(db), client(client), calendar(row)
    {
    }

    CalendarSync& owner;
    Database& db;
    const CalDavClient& client;
    const CalendarRow& calendar;
    DbEvents events{db};
    CalendarSyncResult result;
    // byUid and hrefToUid are kept in step with the database. Store and Forget change the database
    // first, and the maps only when that succeeds.
    std::map<std::string, StoredEvent> byUid;     // this calendar's items
    std::map<std::string, std::string> hrefToUid; // their places on the server

    // A true answer is recorded in result.stopped, and callers return at once.
    bool StopAsked()
    {
        if (!owner.stopRequested || !owner.stopRequested())
            return false;
        result.stopped = true;
        return true;
    }

    // A transfer that failed: false when the calendar's run must end there.
    bool GoesOn(const DavOutcome& outcome, const std::string& what)
    {
        if (outcome.Ok())
            return true;
        if (EndsTheRun(outcome)) {
            result.failure = outcome;
            return false;
        }
        Problem(what + ": " + outcome.message);
        return true;
    }

    void Problem(const std::string& text)
    {
        result.problems.push_back(text);
        Log(kLogPlace, calendar.displayName + ": " + text);
    }

    // A database failure is reported as ServerError with HTTP status 0, so AccountCalendarsRun
    // treats it like a calendar-only failure. It always returns false, so callers can return its
    // value.
    bool LocalFailure(const std::string& what)
    {
        result.failure = {DavStatus::ServerError, 0, what};
        Log(kLogPlace, calendar.displayName + ": " + what);
        return false;
    }

    bool Store(const StoredEvent& event)
    {
        if (!events.Put(event))
            return LocalFailure("a received item could not be stored");
        // An item with no href was never on the server, so it has no place in hrefToUid.
        if (!event.href.empty())
            hrefToUid[event.href] = event.uid;
        byUid[event.uid] = event;
        return true;
    }

    bool Forget(const std::string& uid)
    {
        // The database removal must succeed before the maps change. A UID missing from byUid is
        // still a success once the database has removed it.
        if (!events.Remove(calendar.id, uid))
            return LocalFailure("an item deleted on the server could not be deleted here");
        const auto at = byUid.find(uid);
        if (at != byUid.end()) {
            hrefToUid.erase(at->second.href);
            byUid.erase(at);
        }
        return true;
    }

    // The order matters. Local items are loaded first, then the server is read. Server changes are
    // taken before the sends, so a Put carries the server's newest ETag. The sync token is saved
    // last, only after everything else went through.
    void Run()
    {
        std::optional<std::vector<StoredEvent>> stored = events.ForCalendar(calendar.id);
        if (!stored) {
            LocalFailure("the calendar's items could not be read");
            return;
        }
        for (StoredEvent& event : *stored) {
            if (!event.href.empty())
                hrefToUid[event.href] = event.uid;
            byUid[event.uid] = std::move(event);
        }
        CollectionInfo info;
        const DavOutcome probed = client.Probe(info);
        // A failure GoesOn lets pass has already become a problem, but the calendar still cannot
        // be read. So the run ends here too, without a failure set.
        if (!GoesOn(probed, "the calendar could not be read") || !probed.Ok())
            return;
        // Only items with both an href and an ETag can be compared with the server's listing.
        std::map<std::string, std::string> known;
        for (const auto& [uid, event] : byUid) {
            if (!event.href.empty() && !event.etag.empty())
                known[event.href] = event.etag;
        }
        RemoteChangeList changes;
        const DavOutcome listed = ListRemoteChanges(client, known, calendar.syncToken,
                                                    info.offersSyncCollection, changes);
        if (!GoesOn(listed, "the calendar's changes could not be listed") || !listed.Ok())
            return;
        // When a batch could not be read, the run goes on, but whole is false. The same applies
        // when TakeRemoved holds back a mass deletion, which returns false without a failure. In
        // both cases the sends below still run, but the old token is kept, so those changes are
        // listed again on the next run.
        bool whole = TakeChanged(changes);
        if (!result.failure.Ok() || result.stopped)
            return;
        whole = TakeRemoved(changes) && whole;
        if (!result.failure.Ok() || result.stopped)
            return;
        if (!SendChanges() || !SendDeletions())
            return;
        // The token is saved only after a complete read. A partial read is asked for again from
        // the old token next time.
        if (whole && !changes.token.empty() &&
            !DbCalendars(db).SetSyncToken(calendar.id, changes.token))
            LocalFailure("the calendar's synchronisation state could not be written");
    }

    // What the server changed, a batch at a time; false when a part could not be read.
    bool TakeChanged(const RemoteChangeList& changes)
    {
        bool whole = true;
        const std::size_t size = CalDavClient::kFetchBatch;
        for (std::size_t first = 0; first < changes.changed.size(); first += size) {
            if (StopAsked())
                return false;
            std::vector<std::string> hrefs;
            for (std::size_t i = first; i < std::min(changes.changed.size(), first + size); ++i)
                hrefs.push_back(changes.changed[i].href);
            std::vector<DavObject> objects;
            std::vector<std::string> missing;
            const DavOutcome fetched = client.Fetch(hrefs, objects, missing);
            // A non-fatal fetch failure leaves that batch's objects empty, since Fetch clears
            // them. The batch is then skipped, and whole turns false. Hrefs in missing are ignored
            // here: they are never deleted.
            if (!GoesOn(fetched, "the changed items could not be read"))
                return false;
            whole = whole && fetched.Ok();
            std::vector<StoredEvent> batch;
            for (DavObject& object : objects) {
                StoredEvent event;
                event.calendarId = calendar.id;
                // The UID is taken from the text itself, not from the href, because the href of an
                // object made elsewhere need not name it.
                event.uid = FirstValue(object.data, "UID");
                if (event.uid.empty()) {
                    Problem(Filled(Translate("SyncReport", "\"%1\" on the server has no UID and "
                                                           "was left alone."),
                                   {object.href}));
                    continue;
                }
                const auto mine = byUid.find(event.uid);
                // An item edited here keeps its own text and flags but takes the server's href and
                // ETag below. The later Put then replaces exactly the version the server holds.
                if (mine != byUid.end() && (mine->second.changedHere || mine->second.deletedHere)) {
                    // Changed on both sides: the edit made here is sent over the server's, which
                    // needs the server's ETag; a deletion here gives way to the change there.
                    if (mine->second.deletedHere) {
                        event.ics = std::move(object.data);
                    } else {
                        event = mine->second;
                    }
                }
                // A new item, or one unchanged here, takes the server's text.
                if (event.ics.empty())
                    event.ics = std::move(object.data);
                event.href = object.href;
                event.etag = object.etag;
                // Another UID at that href: the server replaced the object.
                if (const auto held = hrefToUid.find(object.href);
                    held != hrefToUid.end() && held->second != event.uid && !Forget(held->second))
                    return false;
                hrefToUid[event.href] = event.uid;
                byUid[event.uid] = event;
                batch.push_back(std::move(event));
            }
            // The maps were already updated object by object above. The database write for the
            // whole batch happens here, in one call.
            if (!events.PutMany(batch))
                return LocalFailure("the received items could not be stored");
            // The count includes objects kept as edited here in a conflict, since their server
            // version was read.
            result.received += static_cast<int>(batch.size());
        }
        return whole;
    }

    // What the server deleted: gone here too, unless it was changed here meanwhile (then it is
    // sent again as new).
    bool TakeRemoved(const RemoteChangeList& changes)
    {
        // Only removals this calendar knows of count, and items edited here are not counted, since
        // they will be sent again instead of dropped.
        int removable = 0;
        for (const std::string& href : changes.removed) {
            const auto at = hrefToUid.find(href);
            removable += at != hrefToUid.end() && !byUid[at->second].changedHere ? 1 : 0;
        }
        const int items = static_cast<int>(byUid.size());
        // Example: with 40 items here, 30 removals are more than half. If 30 also exceeds
        // kMassDeleteMin, nothing is removed until allowMassDelete is set. The counts go up to the
        // report as a question.
        if (removable > SyncEngine::kMassDeleteMin && removable * 2 > items &&
            !owner.allowMassDelete) {
            result.deleteHere = removable;
            result.itemsHere = items;
            return false;
        }
        for (const std::string& href : changes.removed) {
            if (StopAsked())
                return false;
            const auto at = hrefToUid.find(href);
            if (at == hrefToUid.end())
                continue;
            StoredEvent event = byUid[at->second];
            // An item edited here is unlinked from the server and loses its href and ETag.
            // SendChanges then creates it anew, through HrefFor and If-None-Match. An item also
            // deleted here is simply forgotten.
            if (event.changedHere && !event.deletedHere) {
                hrefToUid.erase(at);
                event.href.clear();
                event.etag.clear();
                if (!Store(event))
                    return false;
                continue;
            }
            if (!Forget(event.uid))
                return false;
            ++result.deleted;
        }
        return true;
    }

    // Why the server refused a write, for the user.
    static std::string Reason(const DavOutcome& outcome)
    {
        // 403, or a need-privileges condition, reads as "not allowed", and 507 as "no room left".
        // Every other refusal is described as an invalid calendar file.
        if (outcome.httpStatus == 403 || outcome.condition == "need-privileges")
            return Translate("SyncReport", "not allowed");
        if (outcome.httpStatus == 507)
            return Translate("SyncReport", "no room left");
        return Translate("SyncReport", "not a valid calendar file");
    }

    std::string NameOf(const StoredEvent& event) const
    {
        const std::string summary = FirstValue(event.ics, "SUMMARY");
        return summary.empty() ? event.uid : summary;
    }

    // The items of a read-only calendar changed here are never sent: one line names them.
    bool RefuseReadOnly(int count, bool deletions)
    {
        // The count is reported, and the function always returns true, so the run goes on. The
        // items keep their flags, so they are named again on every run.
        if (count == 0)
            return true;
        Problem(Filled(deletions ? TranslateCount("SyncReport",
                                                  "The calendar \"%1\" is read-only: %n "
                                                  "deletions made here were not sent.",
                                                  "The calendar \"%1\" is read-only: %n deletion "
                                                  "made here was not sent.",
                                                  count)
                                 : TranslateCount("SyncReport",
                                                  "The calendar \"%1\" is read-only: %n changes "
                                                  "made here were not sent.",
                                                  "The calendar \"%1\" is read-only: %n change "
                                                  "made here was not sent.",
                                                  count),
                       {calendar.displayName}));
        return true;
    }

    bool SendChanges()
    {
        // This is a copy, because Store rewrites byUid while the loop runs.
        std::vector<StoredEvent> toSend;
        for (const auto& [uid, event] : byUid) {
            if (event.changedHere && !event.deletedHere)
                toSend.push_back(event);
        }
        if (calendar.readOnly)
            return RefuseReadOnly(static_cast<int>(toSend.size()), false);
        for (StoredEvent& event : toSend) {
            if (StopAsked())
                return false;
            // An item made here has no href yet. The one from HrefFor is stored with it, once it
            // is sent.
            if (event.href.empty())
                event.href = client.HrefFor(event.uid);
            std::string etag;
            DavOutcome outcome = client.Put(event.href, event.ics, event.etag, etag);
            // If the re-read finds the object gone, the second Put goes without an ETag, using
            // If-None-Match. Any failure of that second Put falls through to the checks below, and
            // there is no third attempt.
            if (outcome.status == DavStatus::PreconditionFailed) {
                // Changed on the server too (or there already): the edit made here wins, over
                // the version the server holds now.
                std::vector<DavObject> current;
                std::vector<std::string> missing;
                if (!GoesOn(client.Fetch({event.href}, current, missing), "an item could not be "
                                                                          "read"))
                    return false;
                outcome = client.Put(event.href, event.ics,
                                     current.empty() ? std::string() : current.front().etag, etag);
            }
            // The item keeps changedHere, so a refused write is tried again on the next run.
            if (!outcome.Ok()) {
                if (EndsTheRun(outcome)) {
                    result.failure = outcome;
                    return false;
                }
                Problem(Filled(Translate("SyncReport", "The server refused \"%1\": %2."),
                               {NameOf(event), Reason(outcome) + " (" +
                                                   std::to_string(outcome.httpStatus) + ")"}) +
                        "\n" + outcome.message);
                continue;
            }
            // The ETag may be empty when the server gave no strong one. The next Put of this item
            // then creates it with If-None-Match.
            event.etag = etag;
            event.changedHere = false;
            if (!Store(event))
                return false;
            ++result.sent;
        }
        return true;
    }

    bool SendDeletions()
    {
        std::vector<StoredEvent> gone;
        for (const auto& [uid, event] : byUid) {
            if (event.deletedHere)
                gone.push_back(event);
        }
        if (calendar.readOnly)
            return RefuseReadOnly(static_cast<int>(gone.size()), true);
        for (const StoredEvent& event : gone) {
            if (StopAsked())
                return false;
            // An item that never reached the server has nothing to delete there, and is only
            // forgotten here.
            if (!event.href.empty()) {
                const DavOutcome outcome = client.Delete(event.href, event.etag);
                if (outcome.status == DavStatus::PreconditionFailed) {
                    // Changed on the server meanwhile: the change comes back here.
                    std::vector<DavObject> current;
                    std::vector<std::string> missing;
                    if (!GoesOn(client.Fetch({event.href}, current, missing),
                                "an item could not be read"))
                        return false;
                    // The server's version replaces the deletion and counts as received. If the
                    // re-read finds nothing, the code falls through and the item is forgotten, as
                    // a success.
                    if (!current.empty()) {
                        StoredEvent back = event;
                        back.ics = current.front().data;
                        back.etag = current.front().etag;
                        back.deletedHere = back.changedHere = false;
                        if (!Store(back))
                            return false;
                        ++result.received;
                        continue;
                    }
                } else if (!outcome.Ok()) {
                    if (EndsTheRun(outcome)) {
                        result.failure = outcome;
                        return false;
                    }
                    Problem(
                        Filled(Translate("SyncReport", "The server refused to delete \"%1\": %2."),
                               {NameOf(event), Reason(outcome) + " (" +
                                                   std::to_string(outcome.httpStatus) + ")"}) +
                        "\n" + outcome.message);
                    continue;
                }
            }
            if (!Forget(event.uid))
                return false;
            ++result.deleted;
        }
        return true;
    }
};

// The row is held by value, so the Impl's reference to it stays valid whatever happens to the
// caller's copy.
CalendarSync::CalendarSync(Database& database, const CalDavClient& client, CalendarRow calendar)
    : m_database(database), m_client(client), m_calendar(std::move(calendar))
{
}

CalendarSyncResult CalendarSync::Run()
{
    // Each Run builds a fresh Impl, and Impl loads the stored items at its start, so no map
    // survives from one run to the next.
    Impl impl(*this, m_database, m_client, m_calendar);
    impl.Run();
    return impl.result;
}

} // namespace daybrook
