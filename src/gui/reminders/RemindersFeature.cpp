// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/RemindersFeature.h"

#include "gui/frame/AppContext.h"
#include "gui/frame/AppView.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/WallClock.h"
#include "gui/reminders/QuickEntryDialog.h"
#include "gui/reminders/QuickSetDialog.h"
#include "gui/reminders/ReminderAlarmClock.h"
#include "gui/reminders/ViewReminders.h"

#include <QAction>
#include <QMetaObject>

namespace daybrook {

RemindersFeature::RemindersFeature(AppContext& context) : m_context(context) {}

AppView* RemindersFeature::CreateView(QWidget* parent)
{
    m_view = new ViewReminders(m_context.reminders, m_context.settings, m_context.theme,
                               m_context.services, parent);
    // The reminder boxes belong to the view, which lives from start-up to exit.
    m_alarms = new ReminderAlarmClock(m_context.reminders, m_context.settings, m_context.services,
                                      *m_view);
    return m_view;
}

void RemindersFeature::Attach(FeatureHost& frame)
{
    m_frame = &frame;
    m_alarms->SetTrayIcon(frame.Tray());
    m_alarms->SetOpenDay([this](const CalDate& day) {
        if (!m_frame)
            return;
        m_frame->ShowAndRaise();
        m_frame->ShowView(ViewId::Calendar);
        if (auto* calendar = static_cast<CalendarViewBase*>(m_frame->View(ViewId::Calendar)))
            calendar->ShowMonth(CalDate(day.Year(), day.Month(), 1));
    });
    // The first tick runs as soon as the event loop does, and arms the alarm timer.
    QMetaObject::invokeMethod(m_alarms, &ReminderAlarmClock::OnAlarmTimer, Qt::QueuedConnection);
    // A change of a reminder or a snooze may bring the next alarm nearer; a jump of the clock
    // may have passed some.
    QObject::connect(&m_context.storeSignals, &StoreSignals::remindersChanged, m_alarms,
                     &ReminderAlarmClock::RearmAlarms);
    QObject::connect(&m_context.wallClock, &WallClock::timeJumped, m_alarms,
                     &ReminderAlarmClock::OnTimeJumped);
}

void RemindersFeature::Detach()
{
    if (m_alarms)
        m_alarms->StopAlarms();
    m_frame = nullptr;
}

void RemindersFeature::CreateActions(QWidget& owner)
{
    QAction* quick =
        NamedAction(&owner, "quickReminder", tr("Add &Quick Reminder..."),
                    tr("Add a one-time reminder"), {QKeySequence(QStringLiteral("Ctrl+R"))});
    QObject::connect(quick, &QAction::triggered, &owner, [this] { QuickReminder(); });
    owner.addAction(quick);
    QAction* fromText = NamedAction(&owner, "newFromText", tr("New from &Text..."),
                                    tr("Add a reminder typed in plain words"),
                                    {QKeySequence(QStringLiteral("Ctrl+Shift+R"))});
    QObject::connect(fromText, &QAction::triggered, &owner, [this] { NewFromText(); });
    owner.addAction(fromText);
}

void RemindersFeature::NewFromText()
{
    if (m_frame)
        QuickEntryDialog::Run(m_frame->Window(), m_context.reminders, m_context.settings,
                              m_context.services);
}

void RemindersFeature::QuickReminder()
{
    if (m_frame)
        QuickSetDialog::Run(m_frame->Window(), m_context.reminders, m_context.settings,
                            m_context.services);
}

} // namespace daybrook
