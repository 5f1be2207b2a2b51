// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendars/AccountCalendarsFeature.h"

#include "base/AppLog.h"
#include "calendar/SpecialEventList.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/calendars/CalendarEventDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/WallClock.h"
#include "ical/AccountCalendars.h"
#include "platform/Clock.h"

namespace daybrook {

AccountCalendarsFeature::AccountCalendarsFeature(AppContext& context) : m_context(context)
{
    // Every announcement that the account's calendars changed hands the days on again, which also
    // re-stamps the date they were computed for.
    connect(&context.storeSignals, &StoreSignals::accountCalendarsChanged, this,
            &AccountCalendarsFeature::ShowDays);
    connect(&context.wallClock, &WallClock::minuteChanged, this,
            &AccountCalendarsFeature::OnMinute);
}

void AccountCalendarsFeature::Start()
{
    // A failed reload is only logged; the feature keeps running, and whatever the calendars hold
    // is what gets shown.
    if (!m_context.accountCalendars.Reload())
        Log("AccountCalendarsFeature::Start()", "the account's calendars could not be read");
}

void AccountCalendarsFeature::Attach(FeatureHost& frame)
{
    m_frame = &frame;
    // When the host has no calendar view, or it is not a ViewCalendar, the cast gives null and
    // double-clicks open no events; the lambda drops the day and passes only the calendar and uid.
    if (auto* view = qobject_cast<ViewCalendar*>(frame.View(ViewId::Calendar))) {
        connect(view, &ViewCalendar::accountEventActivated, this,
                [this](qint64 calendarId, const QString& uid, const CalDate&) {
                    OpenEvent(calendarId, uid.toStdString());
                });
    }
}

void AccountCalendarsFeature::Detach()
{
    // Later OpenEvent calls still work but give the dialog no parent window.
    m_frame = nullptr;
}

void AccountCalendarsFeature::ShowDays()
{
    // m_shownFor remembers the day the events were gathered around, so OnMinute can tell when
    // today has moved past it.
    m_shownFor = CalDate(Clock::Now());
    m_context.specialEvents.SetAccountEvents(m_context.accountCalendars.DaysAround(m_shownFor));
}

void AccountCalendarsFeature::OnMinute()
{
    // The days handed on follow today, a little later than midnight at worst.
    if (!(CalDate(Clock::Now()) == m_shownFor))
        ShowDays();
}

void AccountCalendarsFeature::OpenEvent(std::int64_t calendarId, const std::string& uid)
{
    // Without an attached frame the editor opens with a null parent.
    CalendarEventDialog::Edit(m_context.accountCalendars, m_context.services.prompter,
                              m_frame ? m_frame->Window() : nullptr, calendarId, uid);
}

} // namespace daybrook
