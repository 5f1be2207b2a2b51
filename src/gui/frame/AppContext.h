// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/platform/DesktopServices.h"

namespace daybrook {

class AccountCalendars;
class AppLog;
class Database;
class NoteCache;
class ReminderStore;
class SettingsStore;
class SpecialEventList;
class StoreSignals;
class Theme;
class ThemePack;
class ThemeViews;
class TodoModel;
class TodoStore;
class UndoHistory;
class WallClock;
class WeatherFeeds;
class WeatherIconCache;

// Daybrook's process-wide objects, made once by ProcessObjects in start-up order and handed to
// the features, which pass on to their views and dialogs what these use. The objects outlive
// every feature, view and window.
struct AppContext {
    AppLog& log;
    SettingsStore& settings;
    WeatherFeeds& weather;
    Database& database;
    SpecialEventList& specialEvents;
    ReminderStore& reminders;
    TodoStore& todo;
    NoteCache& notes;
    Theme& theme;
    ThemePack& themePack;
    ThemeViews& themeViews;
    StoreSignals& storeSignals; // the stores' announcements as Qt signals
    TodoModel& todoModel;       // the one todo model the todo view and the desklet share
    WeatherIconCache& weatherIcons;
    WallClock& wallClock;               // the minute ticks and jumps of the time the windows show
    UndoHistory& history;               // the undo history of the user's changes
    AccountCalendars& accountCalendars; // the account's calendars and their events
    // Questions, opening addresses, sounds, notifications and the tray's presence: the
    // desktop's, or a test's stand-ins.
    DesktopServices& services;
};

} // namespace daybrook
