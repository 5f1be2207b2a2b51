// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/AccountCalendars.h"

#include "ical/EventOccurrences.h"
#include "platform/LocaleText.h"

namespace daybrook {

AccountCalendars::AccountCalendars(Database& database)
    : m_calendarTable(database), m_eventTable(database)
{
}

bool AccountCalendars::Reload()
{
    std::optional<std::vector<CalendarRow>> calendars = m_calendarTable.All();
    // On a failed read the list is emptied rather than left stale, so Calendar finds nothing and
    // Writable refuses every edit until a later Reload succeeds.
    m_calendars = calendars ? std::move(*calendars) : std::vector<CalendarRow>{};
    // Announced even when the read failed, with eventsChangedHere false: listeners read again, but
    // nothing is marked to be sent.
    m_changes.Announce(AccountCalendarsChange{});
    return calendars.has_value();
}

const CalendarRow* AccountCalendars::Calendar(std::int64_t id) const
{
    for (const CalendarRow& calendar : m_calendars) {
        if (calendar.id == id)
            return &calendar;
    }
    return nullptr;
}

std::vector<EventOccurrence> AccountCalendars::Between(const CalDate& from, const CalDate& to) const
{
    return OccurrencesBetween(m_eventTable, m_calendarTable, from, to);
}

std::shared_ptr<const SubscribedDays> AccountCalendars::Days(const CalDate& from,
                                                             const CalDate& to) const
{
    auto days = std::make_shared<SubscribedDays>();
    for (const EventOccurrence& o : Between(from, to)) {
        std::string text = o.summary;
        // Only a timed occurrence's first day gets its start time. For example, startMinute 570
        // gives TimeText(9, 30) before the summary. All-day events and the later days of a longer
        // one show the summary alone.
        if (!o.AllDay() && o.day == o.firstDay)
            text = TimeText(o.startMinute / 60, o.startMinute % 60) + " " + text;
        days->Add(o.day,
                  {text, o.rgb, o.calendarName, o.calendarId, o.uid, o.recurrenceId, o.readOnly});
    }
    return days;
}

bool AccountCalendars::SetShown(std::int64_t id, bool shown)
{
    if (!m_calendarTable.SetShown(id, shown))
        return false;
    // Reload refreshes m_calendars with the new flag and announces it. Its own result is not
    // checked, so true means only that the write succeeded.
    Reload();
    return true;
}

bool AccountCalendars::SetDefault(std::int64_t id)
{
    if (!m_calendarTable.SetDefault(id))
        return false;
    Reload();
    return true;
}

std::optional<StoredEvent> AccountCalendars::Find(std::int64_t calendarId,
                                                  const std::string& uid) const
{
    return m_eventTable.Find(calendarId, uid);
}

bool AccountCalendars::Writable(std::int64_t calendarId) const
{
    const CalendarRow* calendar = Calendar(calendarId);
    return calendar && !calendar->readOnly;
}

bool AccountCalendars::StoreEdited(StoredEvent event)
{
    if (!Writable(event.calendarId))
        return false;
    // changedHere is what marks the stored event as edited here.
    event.changedHere = true;
    if (!m_eventTable.Put(event))
        return false;
    m_changes.Announce(AccountCalendarsChange{true});
    return true;
}

bool AccountCalendars::Delete(std::int64_t calendarId, const std::string& uid)
{
    // Short-circuit: MarkDeleted is never reached for an unknown or read-only calendar.
    if (!Writable(calendarId) || !m_eventTable.MarkDeleted(calendarId, uid))
        return false;
    m_changes.Announce(AccountCalendarsChange{true});
    return true;
}

} // namespace daybrook
