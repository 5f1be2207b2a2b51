// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "find/FindCommand.h"

#include "base/DataFolderFiles.h"
#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "find/Finder.h"
#include "ical/AccountCalendars.h"
#include "ical/CalendarSubscriptions.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace daybrook {

std::string FindLine(const FindMatch& match)
{
    std::string line;
    if (match.HasDate())
        line = Format("%04d-%02d-%02d", match.date.Year(), match.date.Month(), match.date.Day());
    line += '\t';
    line += KindText(match.kind);
    line += '\t';
    for (const char c : match.text)
        line += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    return line;
}

int RunFindCommand(SettingsStore& settings, const std::string& text, std::string& output,
                   std::string& errors)
{
    const std::string file = DatabaseFullPath(settings);
    Database database;
    // The existence check comes first so that Open is never asked to create a missing file.
    if (!PathExists(file) || !database.Open(file)) {
        errors = "The database " + file + " could not be opened.\n";
        if (!database.MigrationError().empty())
            errors += database.MigrationError() + "\n";
        return 2;
    }
    SpecialEventList events;
    // Failures reading events, subscriptions or account calendars are reported but do not stop the
    // search; it goes on with whatever loaded.
    if (!events.Reload())
        errors += "The special events could not be read.\n";
    CalendarSubscriptions subscriptions(DataFolder() + "Subscriptions");
    if (!subscriptions.Load())
        errors += "The list of subscribed calendars could not be read.\n";
    // Both shared pointers stay alive until SetSpecialEvents has copied what it needs; a null one
    // simply adds no entries of that source.
    const std::shared_ptr<const SubscribedDays> subscribed = subscriptions.Days(CalDate::Today());
    AccountCalendars calendars(database);
    if (!calendars.Reload())
        errors += "The calendars of the account could not be read.\n";
    const std::shared_ptr<const SubscribedDays> accountEvents =
        calendars.DaysAround(CalDate::Today());
    Finder finder(database);
    finder.SetSpecialEvents(events.Events(), CalDate::Today(), subscribed.get(),
                            accountEvents.get());
    bool ok = true;
    const std::vector<FindMatch> found = finder.Find(text, &ok);
    // The matches are already copied into found, so the database can be closed before the lines
    // are written.
    database.Close();
    // Lines are written even when the database search failed, because Find still returns the
    // special events it matched; the exit code is 2 all the same.
    for (const FindMatch& match : found)
        output += FindLine(match) + "\n";
    if (!ok) {
        errors += "The database " + file + " could not be searched.\n";
        return 2;
    }
    // 0 when something was found, 1 when nothing was.
    return found.empty() ? 1 : 0;
}

} // namespace daybrook
