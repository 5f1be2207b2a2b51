// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/AppContext.h"

#include <memory>
#include <string>

namespace daybrook {

// The one owner of Daybrook's process-wide objects: the log, the settings, the weather feeds,
// the database, the stores, the themes, the caches, the todo model and the store signals. The
// objects are made in start-up order and read nothing when made; the named steps below load
// them, in the order DaybrookApp runs them. Shutdown saves the settings and the weather feeds,
// then deletes the objects in the reverse order of making, the log last.
class ProcessObjects {
public:
    // Makes the log (the process's log while this object lives). services are handed out in the
    // context and outlive this object.
    explicit ProcessObjects(DesktopServices& services);
    ~ProcessObjects();
    ProcessObjects(const ProcessObjects&) = delete;
    ProcessObjects& operator=(const ProcessObjects&) = delete;

    // Start-up steps, in the order DaybrookApp runs them.
    // The settings (from settingsFile in the data folder when given) and the weather feeds,
    // which read their cache files from the folder the settings name.
    void CreateSettings(const std::string& settingsFile);
    // Every other object, empty, and the context over all of them. After CreateSettings.
    AppContext& CreateObjects();
    // Makes sure the database file exists, creating it from the blank copy. False on failure.
    [[nodiscard]] bool CreateDatabaseFile();
    // Opens the database the stores share, bringing an older one up to date. False when it
    // cannot be opened or brought up to date.
    [[nodiscard]] bool OpenDatabase();
    // The special events file.
    void LoadSpecialEvents();
    // False when the reminders could not be read completely.
    [[nodiscard]] bool LoadReminders();
    // Starts reading the reminders' rows on another thread for LoadReminders.
    void ReadRemindersAhead();
    // False when the todo list could not be read completely.
    [[nodiscard]] bool LoadTodoList();
    // The theme named in the settings and the month's theme pack.
    void LoadThemes();

    // The desktop's services, from the start.
    DesktopServices& Services() { return m_services; }

    // Whether CreateObjects ran (and Shutdown did not yet).
    bool HasContext() const { return m_context != nullptr; }
    // The context CreateObjects made.
    AppContext& Context();

    // Saves the settings and the weather feeds as the program ends; the objects stay.
    void Save();
    // Saves, then deletes every object but the log, in the reverse order of making. Safe to
    // call more than once.
    void Shutdown();

private:
    struct Objects;
    std::unique_ptr<AppLog> m_log;
    DesktopServices& m_services;
    std::unique_ptr<Objects> m_objects;
    std::unique_ptr<AppContext> m_context;
};

} // namespace daybrook
