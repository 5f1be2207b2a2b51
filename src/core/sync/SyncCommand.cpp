// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/SyncCommand.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "db/Project.h"
#include "platform/Paths.h"
#include "reminders/ReminderSettings.h"
#include "sync/SyncAccount.h"
#include "sync/SyncEngine.h"
#include "sync/SyncPassword.h"

#include <cstdio>
#include <unistd.h>

namespace daybrook {

int RunSyncCommand(SettingsStore& settings, bool useSecretService, std::string& output,
                   bool allowMassDelete)
{
    const SyncAccount account = SyncAccount::Load(settings);
    if (!account.IsSetUp()) {
        output = "Synchronization is not set up: run daybrook --sync-setup ADDRESS first.\n";
        return 1;
    }
    std::string password;
    // An account with no user name runs with an empty password; one with a user must have a kept
    // password, or the command ends with 1.
    if (!account.user.empty()) {
        const auto kept = SyncPassword(DataFolder(), useSecretService).Read(account);
        if (!kept) {
            output =
                "No password is kept for " + account.user + ": run daybrook --sync-setup again.\n";
            return 1;
        }
        password = *kept;
    }
    const std::string file = DatabaseFullPath(settings);
    Database database;
    // Open is tried only after EnsureDatabase succeeded; either failing ends the command with 1
    // before any network work.
    if (!Project::EnsureDatabase(database, file, true) || !database.Open(file)) {
        output = "The database " + file + " could not be opened.\n";
        return 1;
    }
    const DavSession session(account.user, password);
    const CalDavClient client(session, account.collection);
    SyncEngine engine(database, client, {EventsFilePath(), ProgramFolder() + "/events.dat"},
                      DefaultReminderSound(settings));
    engine.calendarHome = account.home;
    // The command line cannot answer a question, so a different calendar is filled without asking,
    // while mass deletion still needs the caller's flag.
    engine.permissions = {.fillOtherCalendar = true, .massDelete = allowMassDelete};
    // Progress on a terminal only: a pipe or a file receives the report alone.
    const bool terminal = ::isatty(STDOUT_FILENO) == 1;
    bool shown = false;
    if (terminal) {
        // shown is captured by reference so the line is cleared after Run only when a progress
        // line was actually written.
        engine.progress = [&shown](int done, int total) {
            std::fputs(("\r" + SyncEngine::ProgressText(done, total)).c_str(), stdout);
            std::fflush(stdout);
            shown = true;
        };
    }
    const SyncReport report = engine.Run();
    if (shown) {
        // The carriage return goes back to the line's start and the escape sequence erases the
        // rest, so the summary does not mix with the progress text.
        std::fputs("\r\033[K", stdout); // the progress line makes way for the report
        std::fflush(stdout);
    }
    output = report.Summary() + "\n";
    for (const std::string& calendar : report.calendars)
        output += calendar + "\n";
    for (const std::string& problem : report.problems)
        output += problem + "\n";
    const std::string failure = report.FailureText();
    if (!failure.empty())
        output += failure + "\n";
    // The exit status follows report.ok alone; the problems and failure above are only text for
    // the user.
    return report.ok ? 0 : 1;
}

} // namespace daybrook
