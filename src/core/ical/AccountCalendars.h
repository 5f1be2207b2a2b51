// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "calendar/EventOccurrence.h"
#include "calendar/SubscribedDays.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"

#include <memory>
#include <optional>
#include <vector>

namespace daybrook {

class Database;

// The calendars or their events changed: read again, a choice made, or an event edited or
// deleted here (eventsChangedHere: something to send to the server).
struct AccountCalendarsChange {
    bool eventsChangedHere = false;
};

// The program's store of the account's calendars and of the events it keeps for them: the
// calendars as last read, the occurrences of the shown ones for any days, and the user's
// changes, each announced. The synchronisation fills the tables on its own connection; Reload
// then reads them again.
class AccountCalendars {
public:
    explicit AccountCalendars(Database& database);
    AccountCalendars(const AccountCalendars&) = delete;
    AccountCalendars& operator=(const AccountCalendars&) = delete;

    // Reads the calendars again and announces (the events may have changed too). False when
    // they cannot be read; the list is then empty.
    bool Reload();
    const std::vector<CalendarRow>& Calendars() const { return m_calendars; }
    const CalendarRow* Calendar(std::int64_t id) const;

    // OccurrencesBetween for the shown calendars.
    std::vector<EventOccurrence> Between(const CalDate& from, const CalDate& to) const;
    // The same by day, as the month view, the desklet and Find take them: a timed one's text
    // starts with its time on its first day.
    std::shared_ptr<const SubscribedDays> Days(const CalDate& from, const CalDate& to) const;

    // The user's choices; announced. False when the calendar is unknown or the write failed.
    [[nodiscard]] bool SetShown(std::int64_t id, bool shown);
    [[nodiscard]] bool SetDefault(std::int64_t id);

    std::optional<StoredEvent> Find(std::int64_t calendarId, const std::string& uid) const;
    // Keeps an event edited here, to be sent to its calendar; announced. Refused (false) for
    // an unknown or read-only calendar.
    [[nodiscard]] bool StoreEdited(StoredEvent event);
    // Marks an event deleted here, to be deleted on the server; announced. Refused as above.
    [[nodiscard]] bool Delete(std::int64_t calendarId, const std::string& uid);

    Announcer<AccountCalendarsChange>& Changes() { return m_changes; }

private:
    bool Writable(std::int64_t calendarId) const;

    DbCalendars m_calendarTable;
    DbEvents m_eventTable;
    std::vector<CalendarRow> m_calendars;
    Announcer<AccountCalendarsChange> m_changes;
};

} // namespace daybrook
