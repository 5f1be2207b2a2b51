// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/DavSession.h"

#include <functional>
#include <string>

namespace daybrook {

class Database;
struct SyncReport;

// The part of a run that goes over the account's calendars: lists them from the calendar home
// into DbCalendars (name, colour, what each holds, read-only or not; the user's choices kept),
// drops those the server no longer has, and synchronises every shown one besides the default
// calendar (which SyncEngine maps onto Daybrook's own items) with CalendarSync. Each adds its
// line ("Work: received 12, sent 0, deleted 1") and its problems to the report.
class AccountCalendarsRun {
public:
    // home: the account's calendar home; defaultCalendar: the address of the default calendar.
    AccountCalendarsRun(Database& database, const DavSession& session, std::string home,
                        std::string defaultCalendar);

    // Asked between items; true ends the run (SyncReport::stopped).
    std::function<bool()> stopRequested;
    // See CalendarSync::allowMassDelete.
    bool allowMassDelete = false;

    // defaultCounts: the default calendar's line, from the run that synchronised it.
    void Run(SyncReport& report, int defaultReceived, int defaultSent, int defaultDeleted);

private:
    Database& m_database;
    const DavSession& m_session;
    std::string m_home;
    std::string m_default;
};

} // namespace daybrook
