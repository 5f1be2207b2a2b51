// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/frame/StoreSignals.h"

#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "ical/AccountCalendars.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QThread>

namespace daybrook {

// Nothing reaches the signals until Watch is called for a store; receivers connected before that
// simply stay silent.
StoreSignals::StoreSignals(QObject* parent) : QObject(parent) {}

// The subscriptions end before the signals go.
StoreSignals::~StoreSignals()
{
    // Clearing the vector drops each Subscription, which ends its listening, so no listener can
    // run later and reach this object through its captured this.
    m_subscriptions.clear();
}

template <typename Emit>
void StoreSignals::OnGuiThread(Emit emitSignal)
{
    // thread() is the thread this object lives in. There the emit is a direct call, so receivers
    // run inside the store's announcement. From any other thread, invokeMethod with
    // Qt::QueuedConnection posts the moved functor to this object's event loop, so it runs later
    // on the owning thread.
    if (QThread::currentThread() == thread())
        emitSignal();
    else
        QMetaObject::invokeMethod(this, std::move(emitSignal), Qt::QueuedConnection);
}

void StoreSignals::Watch(NoteCache& notes)
{
    m_subscriptions.push_back(notes.Changes().Listen([this](const NoteChange& change) {
        // The change is captured by value because a queued emit runs after this callback has
        // returned, when the reference it was given may no longer be valid.
        OnGuiThread([this, change] { emit notesChanged(change.day, change.manyDays); });
    }));
}

void StoreSignals::Watch(ReminderStore& reminders)
{
    m_subscriptions.push_back(reminders.Changes().Listen([this](const ReminderChange& change) {
        OnGuiThread([this, id = change.id] { emit remindersChanged(id); });
    }));
}

void StoreSignals::Watch(TodoStore& todo)
{
    m_subscriptions.push_back(todo.Changes().Listen([this](const TodoChange& change) {
        OnGuiThread([this, id = change.id] { emit todoChanged(id); });
    }));
}

void StoreSignals::Watch(SpecialEventList& specialEvents)
{
    m_subscriptions.push_back(specialEvents.Changes().Listen([this](const SpecialEventsChange&) {
        // The announcement carries nothing that the signal passes on, so the change is ignored.
        OnGuiThread([this] { emit specialEventsChanged(); });
    }));
}

void StoreSignals::Watch(SettingsStore& settings)
{
    m_subscriptions.push_back(settings.Changes().Listen([this](const SettingChange& change) {
        // Section and key are turned into QStrings on the announcing thread, so the queued lambda
        // owns copies and does not depend on the change's std::strings.
        OnGuiThread(
            [this, section = QString::fromStdString(change.section),
             key = QString::fromStdString(change.key)] { emit settingChanged(section, key); });
    }));
}

void StoreSignals::Watch(WeatherFeeds& weather)
{
    // Queued even on the gui thread: the worker announces in the middle of its update, and the
    // receivers read the feeds once the update let go of them.
    m_subscriptions.push_back(weather.Changes().Listen([this](const WeatherChange& change) {
        QMetaObject::invokeMethod(
            this, [this, kind = change.kind] { emit weatherChanged(kind); }, Qt::QueuedConnection);
    }));
}

void StoreSignals::Watch(AccountCalendars& calendars)
{
    m_subscriptions.push_back(
        calendars.Changes().Listen([this](const AccountCalendarsChange& change) {
            // Only the flag is copied out; a queued emit never reads the change itself.
            OnGuiThread(
                [this, here = change.eventsChangedHere] { emit accountCalendarsChanged(here); });
        }));
}

} // namespace daybrook
