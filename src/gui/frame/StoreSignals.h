// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "calendar/CalDate.h"
#include "weather/WeatherFeeds.h"

#include <QObject>
#include <QString>
#include <vector>

namespace daybrook {

class AccountCalendars;
class NoteCache;
class ReminderStore;
class SettingsStore;
class SpecialEventList;
class TodoStore;

// The stores' announcements as Qt signals, for the views and features that show the stores.
// Every signal reaches its receivers on the gui thread: an announcement made there is emitted
// at once (connect with Qt::QueuedConnection where a refresh must wait for the current event),
// one made on another thread is queued. weatherChanged is always queued, also when the feeds
// announce on the gui thread, because the weather worker announces in the middle of its update.
class StoreSignals : public QObject {
    Q_OBJECT

public:
    explicit StoreSignals(QObject* parent = nullptr);
    ~StoreSignals() override;
    StoreSignals(const StoreSignals&) = delete;
    StoreSignals& operator=(const StoreSignals&) = delete;

    // Subscribes to one store's announcements until this object goes. The program watches
    // every store; a test may watch only those it uses.
    void Watch(NoteCache& notes);
    void Watch(ReminderStore& reminders);
    void Watch(TodoStore& todo);
    void Watch(SpecialEventList& specialEvents);
    void Watch(SettingsStore& settings);
    void Watch(WeatherFeeds& weather);
    void Watch(AccountCalendars& calendars);

signals:
    // A day's note changed (manyDays: a range of days or the whole cache).
    void notesChanged(const daybrook::CalDate& day, bool manyDays);
    // A reminder changed; -1: several reminders or the whole list.
    void remindersChanged(int id);
    // A todo item changed; -1: the list as a whole (order, reload, several items).
    void todoChanged(int id);
    // The special events were read again.
    void specialEventsChanged();
    // A stored setting took a new value.
    void settingChanged(const QString& section, const QString& key);
    // Weather news: new current conditions, new forecasts or a changed alert.
    void weatherChanged(daybrook::WeatherChange::Kind kind);
    // The account's calendars were read again, or a choice or an event of them changed
    // (eventsChangedHere: an event was edited or deleted here).
    void accountCalendarsChanged(bool eventsChangedHere);

private:
    // Emits on the gui thread: at once when called there, queued otherwise.
    template <typename Emit>
    void OnGuiThread(Emit emitSignal);

    std::vector<Subscription> m_subscriptions;
};

} // namespace daybrook
