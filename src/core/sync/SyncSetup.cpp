// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/SyncSetup.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "base/TextTranslator.h"
#include "db/Database.h"
#include "db/Project.h"
#include "platform/Paths.h"
#include "sync/CollectionDiscovery.h"
#include "sync/DbSyncState.h"
#include "sync/SyncAccount.h"
#include "sync/SyncPassword.h"

namespace daybrook {

// Builds a session from the request's user and password, finds the collection on this thread, then
// hands over to the same second half that a threaded caller uses.
int RunSyncSetup(SettingsStore& settings, const SyncSetupRequest& request, std::string& output)
{
    const DavSession session(request.user, request.password);
    DiscoveredCollection found;
    const DavOutcome outcome =
        CollectionDiscovery::Find(session, request.address, found, request.calendar);
    return KeepSyncSetup(settings, request, outcome, found, output);
}

int KeepSyncSetup(SettingsStore& settings, const SyncSetupRequest& request,
                  const DavOutcome& outcome, const DiscoveredCollection& found, std::string& output)
{
    // A failed discovery returns 1 before the settings, the database or any password is touched.
    if (!outcome.Ok()) {
        // Nothing waits to be sent yet, so the synchronisation's "sent later" does not apply.
        const std::string why = outcome.Transient()
                                    ? Translate("SyncSetup", "The server could not be reached.")
                                    : DavUserText(outcome);
        output = "The account was not set up: " + why + "\n";
        // The technical message is added only when it is not empty and differs from the user text.
        if (outcome.message != why && !outcome.message.empty())
            output += outcome.message + "\n";
        Log("Sync", "setup failed: " + outcome.message);
        return 1;
    }

    // The previous account is read before the new one is saved, so both can be compared and the
    // old password forgotten.
    const SyncAccount previous = SyncAccount::Load(settings);
    SyncAccount account{CollectionDiscovery::Normalise(request.address), found.address,
                        request.user, found.home};
    // When the collection changes, the stored sync state is cleared so that items of the old
    // collection are not taken as deleted from the new one.
    if (previous.collection != account.collection) {
        const std::string file = DatabaseFullPath(settings);
        Database database;
        DbSyncState state(database);
        // The steps short-circuit in order: make sure the database exists, open it, make sure the
        // state tables exist, then clear them. If any step fails, 1 is returned and the settings
        // and password stay unchanged.
        if (!Project::EnsureDatabase(database, file, true) || !database.Open(file) ||
            !state.EnsureTables() || !state.Clear()) {
            output = "The account was not set up: the database " + file +
                     " could not be prepared for it.\n";
            if (!database.MigrationError().empty())
                output += database.MigrationError() + "\n";
            return 1;
        }
    }

    const SyncPassword passwords(DataFolder(), request.useSecretService);
    SyncPassword::Place place = SyncPassword::Place::File;
    // The old account's password is forgotten before the new one is stored, so no copy stays under
    // the old collection and user.
    if (previous.IsSetUp())
        passwords.Forget(previous);
    // With an empty user no password is stored. place keeps its File default, but it is never
    // reported.
    if (!request.user.empty()) {
        std::string error;
        if (!passwords.Store(account, request.password, place, error)) {
            output = "The account was not set up: " + error + "\n";
            return 1;
        }
    }
    account.Save(settings);
    // The account counts as set up only once the settings reach storage; otherwise 1 is returned.
    if (!settings.Flush()) {
        output = "The account was not set up: the settings could not be saved.\n";
        return 1;
    }
    output = "Synchronization is set up with " + account.collection +
             (found.created ? " (a new calendar named \"Daybrook\")" : "") + ".\n";
    // The calendars are listed only when the account has more than one. The calendar whose address
    // is the discovered one is marked as the target, and read-only calendars are marked as such.
    if (found.calendars.size() > 1) {
        output += "The account's calendars:\n";
        for (const AccountCalendar& calendar : found.calendars) {
            output += "  " + calendar.displayName;
            if (calendar.address == found.address)
                output += " (new items go here)";
            else if (calendar.readOnly)
                output += " (read-only)";
            output += "\n";
        }
    }
    if (!request.user.empty()) {
        output += place == SyncPassword::Place::SecretService
                      ? "The password is kept in the desktop's secret store.\n"
                      : "No secret store answers: the password is kept in " + passwords.FilePath() +
                            ", readable by you alone.\n";
    }
    return 0;
}

} // namespace daybrook
