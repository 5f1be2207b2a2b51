// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/ProcessObjects.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/CalDate.h"
#include "calendar/HolidayChoice.h"
#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "db/Project.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/WallClock.h"
#include "gui/todo/TodoModel.h"
#include "gui/undo/UndoHistory.h"
#include "gui/weather/WeatherIconCache.h"
#include "ical/AccountCalendars.h"
#include "notes/NoteCache.h"
#include "platform/LocalZone.h"
#include "reminders/ReminderStore.h"
#include "themes/Theme.h"
#include "themes/ThemePack.h"
#include "themes/ThemeViews.h"
#include "todo/TodoStore.h"
#include "weather/WeatherFeeds.h"

#include <QLocale>
#include <QtGlobal>

namespace daybrook {

// Declared in the order of making: the members go in the reverse order, each after everything
// that holds a reference to it.
struct ProcessObjects::Objects {
    // Settings come first because the weather feeds, the database, the reminder store and the
    // theme pack are all made with a reference to them.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<WeatherFeeds> weather;
    std::unique_ptr<Database> database;
    std::unique_ptr<SpecialEventList> specialEvents;
    std::unique_ptr<ReminderStore> reminders;
    std::unique_ptr<TodoStore> todo;
    std::unique_ptr<AccountCalendars> accountCalendars;
    std::unique_ptr<NoteCache> notes;
    std::unique_ptr<Theme> theme;
    std::unique_ptr<ThemeViews> themeViews;
    std::unique_ptr<ThemePack> themePack;
    std::unique_ptr<WeatherIconCache> weatherIcons;
    std::unique_ptr<TodoModel> todoModel;
    std::unique_ptr<StoreSignals> storeSignals;
    std::unique_ptr<WallClock> wallClock;
    std::unique_ptr<UndoHistory> history;

    // The resets run in the reverse of the declaration order, the order implicit destruction would
    // use anyway. Writing them out lets the database be closed after the last store that uses it
    // goes and before the weather feeds and settings go.
    ~Objects()
    {
        history.reset();
        wallClock.reset();
        // Nothing is announced to the signals' receivers while the stores go.
        storeSignals.reset();
        todoModel.reset();
        weatherIcons.reset();
        themePack.reset();
        themeViews.reset();
        theme.reset();
        notes.reset();
        accountCalendars.reset();
        todo.reset();
        reminders.reset();
        specialEvents.reset();
        // The database is null when only CreateSettings ran; resetting a null unique_ptr does
        // nothing, but Close needs this check.
        if (database)
            database->Close();
        database.reset();
        weather.reset(); // saves the feeds' cache files once more
        settings.reset();
    }
};

// The log is made here, before any other object, and it is not part of Objects, so Shutdown never
// deletes it; as the first member it is destroyed last.
ProcessObjects::ProcessObjects(DesktopServices& services)
    : m_log(std::make_unique<AppLog>()), m_services(services)
{
}

ProcessObjects::~ProcessObjects()
{
    // Saves and deletes the objects explicitly before the members go; it does nothing more when
    // Shutdown already ran.
    Shutdown();
}

void ProcessObjects::CreateSettings(const std::string& settingsFile)
{
    // Precondition: called once, before CreateObjects. Q_ASSERT checks this only in debug builds.
    Q_ASSERT(!m_objects);
    m_objects = std::make_unique<Objects>();
    m_objects->settings = std::make_unique<SettingsStore>();
    // With an empty name, the settings keep what the default SettingsStore constructor gave them.
    if (!settingsFile.empty())
        m_objects->settings->ReloadFrom(settingsFile);
    m_objects->weather = std::make_unique<WeatherFeeds>(*m_objects->settings);
}

AppContext& ProcessObjects::CreateObjects()
{
    Q_ASSERT(m_objects && !m_context);
    Objects& o = *m_objects;
    // The objects are made in the struct's declaration order, so every reference passed in points
    // at a member that already exists; nothing is read from the database here.
    o.database = std::make_unique<Database>(*o.settings);
    o.specialEvents = std::make_unique<SpecialEventList>();
    o.reminders = std::make_unique<ReminderStore>(*o.database, *o.settings);
    o.todo = std::make_unique<TodoStore>(*o.database);
    o.accountCalendars = std::make_unique<AccountCalendars>(*o.database);
    o.notes = std::make_unique<NoteCache>(*o.database);
    o.theme = std::make_unique<Theme>();
    o.themeViews = std::make_unique<ThemeViews>();
    o.themePack = std::make_unique<ThemePack>(*o.theme, *o.themeViews, *o.settings);
    o.weatherIcons = std::make_unique<WeatherIconCache>();
    o.todoModel = std::make_unique<TodoModel>(*o.todo);
    o.storeSignals = std::make_unique<StoreSignals>();
    // Seven sources are watched, the settings and weather feeds included; the undo history below
    // is given these same signals.
    o.storeSignals->Watch(*o.notes);
    o.storeSignals->Watch(*o.reminders);
    o.storeSignals->Watch(*o.todo);
    o.storeSignals->Watch(*o.specialEvents);
    o.storeSignals->Watch(*o.settings);
    o.storeSignals->Watch(*o.weather);
    o.storeSignals->Watch(*o.accountCalendars);
    o.wallClock = std::make_unique<WallClock>();
    o.history = std::make_unique<UndoHistory>(*o.database, *o.reminders, *o.todo, *o.notes,
                                              *o.specialEvents, *o.storeSignals);
    // The context is only references: into the objects, to the log and to the services. Shutdown
    // drops it before the objects, so it never outlives what it refers to.
    m_context.reset(new AppContext{*m_log, *o.settings, *o.weather, *o.database, *o.specialEvents,
                                   *o.reminders, *o.todo, *o.notes, *o.theme, *o.themePack,
                                   *o.themeViews, *o.storeSignals, *o.todoModel, *o.weatherIcons,
                                   *o.wallClock, *o.history, *o.accountCalendars, m_services});
    return *m_context;
}

AppContext& ProcessObjects::Context()
{
    Q_ASSERT(m_context);
    return *m_context;
}

bool ProcessObjects::CreateDatabaseFile()
{
    AppContext& context = Context();
    return Project::EnsureDatabase(context.database, DatabaseFullPath(context.settings), true);
}

bool ProcessObjects::OpenDatabase()
{
    return Context().database.Open();
}

void ProcessObjects::LoadSpecialEvents()
{
    // A file that cannot be read is logged; the calendar shows no special events then.
    AppContext& context = Context();
    // The file is read before the holidays are applied, so the locale's holiday choice acts on the
    // freshly loaded list.
    context.specialEvents.Reload();
    // The first start chooses the holidays from the locale and keeps the choice.
    ApplyHolidays(context.specialEvents, context.settings, QLocale().name().toStdString(),
                  LocalZoneName());
}

bool ProcessObjects::LoadReminders()
{
    return Context().reminders.Load();
}

void ProcessObjects::ReadRemindersAhead()
{
    Context().reminders.ReadAhead();
}

bool ProcessObjects::LoadTodoList()
{
    return Context().todo.Reload();
}

void ProcessObjects::LoadThemes()
{
    AppContext& context = Context();
    // A theme pack is opened by the pack, which then loads the month's theme.
    context.theme.LoadFromSettings(context.settings);
    // Today's date picks the month whose theme the pack loads.
    context.themePack.StartFromSetting(CalDate::Today());
}

void ProcessObjects::Save()
{
    // Does nothing before CreateSettings or after Shutdown. Each object is checked on its own, so
    // this also works when only the settings and weather exist. Failures are logged, not returned.
    if (!m_objects)
        return;
    if (m_objects->settings && !m_objects->settings->Flush())
        daybrook::Log("ProcessObjects::Save()", "The settings could not be saved.");
    if (m_objects->weather && !m_objects->weather->SaveAll())
        daybrook::Log("ProcessObjects::Save()", "The weather data could not be saved.");
}

void ProcessObjects::Shutdown()
{
    // Save runs first, while the objects still exist. A second call finds m_objects null, so Save
    // returns at once and both resets do nothing.
    Save();
    m_context.reset();
    m_objects.reset();
}

} // namespace daybrook
