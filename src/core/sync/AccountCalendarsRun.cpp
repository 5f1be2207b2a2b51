// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/AccountCalendarsRun.h"

#include "base/AppLog.h"
#include "base/TextTranslator.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"
#include "sync/CalendarSync.h"
#include "sync/CollectionDiscovery.h"
#include "sync/DavAddress.h"
#include "sync/SyncReport.h"

#include <set>

namespace daybrook {

namespace {

constexpr const char* kLogPlace = "Sync";

// Only account-wide failures end the whole pass: the connection, a refused password, a certificate
// or a stop. CalendarSync's own list also ends a calendar's run on NotFound or too many redirects,
// but here those fall through and the next calendar is tried.
bool EndsEveryCalendar(const DavOutcome& outcome)
{
    return outcome.Transient() || outcome.status == DavStatus::PasswordRefused ||
           outcome.status == DavStatus::Certificate || outcome.status == DavStatus::Stopped;
}

} // namespace

AccountCalendarsRun::AccountCalendarsRun(Database& database, const DavSession& session,
                                         std::string home, std::string defaultCalendar)
    : m_database(database), m_session(session), m_home(std::move(home)),
      m_default(std::move(defaultCalendar))
{
}

// The three default counts come from the caller, which synchronised the default calendar
// separately. They are only used to build that calendar's line in the report.
void AccountCalendarsRun::Run(SyncReport& report, int defaultReceived, int defaultSent,
                              int defaultDeleted)
{
    // Every failure goes the same way: the report turns not ok, the text joins its problems, and
    // it is logged under "Sync".
    const auto fail = [&report](const std::string& text) {
        report.ok = false;
        report.problems.push_back(text);
        Log(kLogPlace, text);
    };
    // With no calendar home there is nothing to list, so the report is left untouched.
    if (m_home.empty())
        return;
    std::vector<AccountCalendar> listed;
    const DavOutcome outcome = CollectionDiscovery::ListCalendars(m_session, m_home, listed);
    if (!outcome.Ok()) {
        fail(Translate("SyncReport", "The account's calendars could not be listed: ") +
             DavUserText(outcome));
        return;
    }

    DbCalendars calendars(m_database);
    DbEvents events(m_database);
    // This is read before any Upsert below, so the removal pass further down only looks at rows
    // that existed before this run.
    const std::optional<std::vector<CalendarRow>> before = calendars.All();
    if (!before) {
        fail(Translate("SyncReport", "The account's calendars could not be read here."));
        return;
    }
    std::set<std::string> onServer;
    std::vector<CalendarRow> rows;
    std::string defaultName;
    for (const AccountCalendar& calendar : listed) {
        CalendarRow row;
        row.address = calendar.address;
        row.displayName = calendar.displayName;
        row.rgb = calendar.rgb;
        row.holdsEvents = calendar.holdsEvents;
        row.holdsTasks = calendar.holdsTasks;
        row.holdsJournals = calendar.holdsJournals;
        row.readOnly = calendar.readOnly;
        // SameResource is used rather than a plain string comparison, so two spellings of the same
        // address still mark the default calendar.
        const bool isDefault = DavAddress::SameResource(calendar.address, m_default);
        row.isDefault = isDefault;
        // Upsert keeps the user's choices for a known calendar, and takes row's for a new one.
        if (!calendars.Upsert(row)) {
            fail(Translate("SyncReport", "The account's calendars could not be stored here."));
            return;
        }
        // row.isDefault is read again after Upsert. When it is still false there, the calendar was
        // not the default before, and SetDefault marks it.
        if (isDefault) {
            defaultName = row.displayName;
            // The default calendar's items are Daybrook's own: none stays among the others
            // (a calendar that was not the default before).
            if (!row.isDefault && !calendars.SetDefault(row.id)) {
                fail(Translate("SyncReport", "The account's calendars could not be stored here."));
                return;
            }
            row.isDefault = true;
            // If the items cannot be read, nothing is removed and no problem is reported. A single
            // item that cannot be removed is only logged; the run goes on.
            if (const auto held = events.ForCalendar(row.id)) {
                for (const StoredEvent& event : *held) {
                    if (!events.Remove(row.id, event.uid))
                        Log(kLogPlace, "an item of the default calendar could not be removed");
                }
            }
        }
        onServer.insert(row.address);
        rows.push_back(row);
    }
    // A calendar deleted on the server goes here too, with its items.
    for (const CalendarRow& row : *before) {
        // A server calendar's row is dropped when its address is missing from the listing. A
        // failed removal is only logged and does not fail the report.
        if (onServer.count(row.address) == 0 && !calendars.Remove(row.id))
            Log(kLogPlace, "the calendar " + row.address + " could not be removed");
    }

    // An account of one calendar needs no line of its own.
    if (!defaultName.empty() && rows.size() > 1) {
        // This line uses the caller's counts, not a sync done here. It is added only when the
        // default calendar was found and at least one other calendar exists.
        CalendarSyncResult own;
        own.received = defaultReceived;
        own.sent = defaultSent;
        own.deleted = defaultDeleted;
        report.calendars.push_back(own.Line(defaultName));
    }
    // Calendars are taken in the server's listing order. The default calendar and any calendar the
    // user hid are skipped.
    for (const CalendarRow& row : rows) {
        if (row.isDefault || !row.shown)
            continue;
        // The stop request is checked before each calendar is started, so a calendar already
        // running finishes its current step first.
        if (stopRequested && stopRequested()) {
            report.stopped = true;
            report.ok = false;
            report.failure = {DavStatus::Stopped, 0, {}};
            return;
        }
        const CalDavClient client(m_session, row.address);
        CalendarSync sync(m_database, client, row);
        sync.stopRequested = stopRequested;
        sync.allowMassDelete = allowMassDelete;
        const CalendarSyncResult result = sync.Run();
        // Held-back deletions are added up across calendars into one question. The loop still goes
        // on to the next calendar.
        if (result.deleteHere > 0) {
            // Asked as the default calendar's mass deletion is: nothing goes until allowed.
            report.ok = false;
            report.question = SyncQuestion::MassDelete;
            report.deleteHere += result.deleteHere;
            report.itemsHere += result.itemsHere;
        }
        report.received += result.received;
        report.sent += result.sent;
        report.deleted += result.deleted;
        report.calendars.push_back(result.Line(row.displayName));
        // A problem that already quotes the calendar's name, such as the read-only message
        // containing "Work" in quotes, is kept as is. Any other problem gets the prefix, for
        // example "Work: an item could not be read".
        for (const std::string& problem : result.problems) {
            const bool named = problem.find("\"" + row.displayName + "\"") != std::string::npos;
            fail(named ? problem : row.displayName + ": " + problem);
        }
        if (result.stopped) {
            report.stopped = true;
            report.ok = false;
            report.failure = {DavStatus::Stopped, 0, {}};
            return;
        }
        // Failures outside EndsEveryCalendar are reported, and the loop moves on to the next
        // calendar. Examples are a calendar that is gone, too many redirects, or a local database
        // failure that CalendarSync reports as ServerError.
        if (!result.failure.Ok()) {
            fail(row.displayName + ": " + DavUserText(result.failure));
            if (EndsEveryCalendar(result.failure)) {
                report.failure = result.failure;
                return;
            }
        }
    }
}

} // namespace daybrook
