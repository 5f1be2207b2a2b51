// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The owner of the process-wide objects and the Qt side of the stores' announcements.

#include "gui/app/ProcessObjects.h"

#include "base/AppLog.h"
#include "base/IniFile.h"
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "db/ReminderRecord.h"
#include "db/TodoItem.h"
#include "gui/GuiFixture.h"
#include "gui/frame/StoreSignals.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"
#include "weather/WeatherFeeds.h"

#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace daybrook {
namespace {

class ProcessObjectsTest : public test::GuiTest {};

bool OnGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

TEST_F(ProcessObjectsTest, EveryStoresChangeArrivesAsItsSignal)
{
    AppContext& context = Objects();
    StoreSignals& bridge = context.storeSignals;
    QSignalSpy notes(&bridge, &StoreSignals::notesChanged);
    QSignalSpy reminders(&bridge, &StoreSignals::remindersChanged);
    QSignalSpy todo(&bridge, &StoreSignals::todoChanged);
    QSignalSpy events(&bridge, &StoreSignals::specialEventsChanged);
    QSignalSpy settings(&bridge, &StoreSignals::settingChanged);

    ASSERT_EQ(context.notes.SetNote(CalDate(2025, 3, 14), "note"), 1);
    ASSERT_EQ(notes.count(), 1);
    EXPECT_EQ(notes[0][0].value<CalDate>(), CalDate(2025, 3, 14));
    EXPECT_FALSE(notes[0][1].toBool());
    ASSERT_GT(context.notes.DeleteRange(CalDate(), CalDate()), 0);
    ASSERT_EQ(notes.count(), 2);
    EXPECT_TRUE(notes[1][1].toBool());

    ReminderRecord reminder;
    reminder.recur = 1; // daily
    reminder.date = "00000000";
    reminder.time = "0800";
    reminder.text = "Take the pills";
    ASSERT_EQ(context.reminders.Add(reminder), 1);
    ASSERT_EQ(reminders.count(), 1);
    EXPECT_EQ(reminders[0][0].toInt(), reminder.id);

    TodoItem item;
    item.desc = "Buy winter tyres";
    ASSERT_EQ(context.todo.Add(item), 1);
    item.desc = "Buy summer tyres";
    ASSERT_EQ(context.todo.Update(item), 1);
    ASSERT_EQ(todo.count(), 2);
    EXPECT_EQ(todo[1][0].toInt(), item.id);

    context.specialEvents.Reload();
    EXPECT_EQ(events.count(), 1);

    context.settings.SetString("Test", "Key", "one");
    context.settings.SetString("Test", "Key", "one"); // no change, no signal
    ASSERT_EQ(settings.count(), 1);
    EXPECT_EQ(settings[0][0].toString(), QStringLiteral("Test"));
    EXPECT_EQ(settings[0][1].toString(), QStringLiteral("Key"));
}

// The weather worker announces in the middle of its update: the news reaches the receivers on
// the gui thread after the current event, also when the feeds announce on the gui thread.
// Other stores changed on another thread reach them on the gui thread too.
TEST_F(ProcessObjectsTest, NewsFromAnyThreadArrivesOnTheGuiThreadAfterTheCurrentEvent)
{
    AppContext& context = Objects();
    std::vector<std::pair<WeatherChange::Kind, bool>> weather; // kind, on the gui thread
    std::vector<std::pair<int, bool>> todo;
    QObject receiver;
    QObject::connect(
        &context.storeSignals, &StoreSignals::weatherChanged, &receiver,
        [&weather](WeatherChange::Kind kind) { weather.emplace_back(kind, OnGuiThread()); });
    QObject::connect(
        &context.storeSignals, &StoreSignals::todoChanged, &receiver,
        [&todo](int id) { todo.emplace_back(id, OnGuiThread()); }, Qt::DirectConnection);

    context.weather.Changes().Announce({WeatherChange::Kind::Conditions});
    std::thread([&context] {
        context.weather.Changes().Announce({WeatherChange::Kind::Forecasts});
        context.todo.Changes().Announce({7});
    }).join();
    EXPECT_TRUE(weather.empty());
    EXPECT_TRUE(todo.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(weather, (std::vector<std::pair<WeatherChange::Kind, bool>>{
                           {WeatherChange::Kind::Conditions, true},
                           {WeatherChange::Kind::Forecasts, true}}));
    EXPECT_EQ(todo, (std::vector<std::pair<int, bool>>{{7, true}}));
}

TEST_F(ProcessObjectsTest, TheSignalsStopListeningWhenTheyGo)
{
    AppContext& context = Objects();
    const std::size_t before = context.todo.Changes().ListenerCount();
    int arrived = 0;
    {
        StoreSignals bridge;
        bridge.Watch(context.todo);
        QObject::connect(&bridge, &StoreSignals::todoChanged, [&arrived] { ++arrived; });
        EXPECT_EQ(context.todo.Changes().ListenerCount(), before + 1);
        context.todo.Changes().Announce({3});
        // Queued from another thread while the signals object still lives, delivered never.
        std::thread([&context] { context.todo.Changes().Announce({4}); }).join();
    }
    EXPECT_EQ(context.todo.Changes().ListenerCount(), before);
    QCoreApplication::processEvents();
    EXPECT_EQ(arrived, 1);
}

// The program ends: the settings and the weather data are saved, every object goes once, and
// the owner's log takes the entries until the owner itself goes.
TEST_F(ProcessObjectsTest, ShutdownSavesOnceAndTheLogGoesLast)
{
    AppLog* outer = CurrentLog();
    {
        ProcessObjects objects(Services());
        AppLog* own = CurrentLog();
        EXPECT_NE(own, outer);
        objects.CreateSettings({});
        AppContext& context = objects.CreateObjects();
        EXPECT_EQ(&context.log, own);
        ASSERT_TRUE(objects.CreateDatabaseFile());
        ASSERT_TRUE(objects.OpenDatabase());
        context.settings.SetString("Test", "Kept", "yes");

        objects.Shutdown();
        EXPECT_FALSE(objects.HasContext());
        IniFile stored;
        stored.Load(m_sandbox.DataFolderPath() + "settings.ini", false);
        EXPECT_EQ(stored.GetString("Test", "Kept"), "yes");
        objects.Shutdown(); // nothing twice
        Log("Test::Place()", "after the objects");
        ASSERT_FALSE(own->Entries().empty());
        EXPECT_EQ(own->Entries().back().text, "after the objects");
    }
    EXPECT_EQ(CurrentLog(), outer);
}

} // namespace
} // namespace daybrook
