// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/platform/DesktopServices.h"

#include <functional>

namespace daybrook {

class AccountCalendars;
class Database;
class DesktopLink;
class SettingsStore;
class TrayIcon;
class WeatherFeeds;

// What the pages of one options sheet use of the running program. Whether balloons can be
// shown is asked when the sheet is made (BalloonsAvailable), never kept here.
struct OptionsContext {
    SettingsStore& settings;
    // "Compact Database" rewrites it.
    Database& database;
    // The current conditions the tray tip example is made from.
    WeatherFeeds& weather;
    // Questions, sounds and notifications.
    DesktopServices& services;
    // The main window's tray icon, shown or hidden by the Tray Icon page; may be null.
    TrayIcon* tray = nullptr;
    // The desktop integration (login entry, hot keys, desklet, tray texts); without it the pages
    // store their settings and the controls that need it are disabled.
    DesktopLink* desktop = nullptr;
    // "Set Location...": the main window's command; may be empty.
    std::function<void()> chooseLocation;
    // "Sync Now": the main window's command; may be empty.
    std::function<void()> syncNow;
    // The account's calendars the Synchronization page lists; may be null.
    AccountCalendars* calendars = nullptr;
};

} // namespace daybrook
