// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/AddCommand.h"

#include "calendar/CalDateTime.h"
#include "db/Database.h"
#include "db/Project.h"
#include "reminders/ReminderSettings.h"
#include "reminders/ReminderStore.h"

namespace daybrook {

namespace {

std::string Unplaced(const QuickEntry& entry)
{
    std::string text;
    for (const std::string& part : entry.unplaced)
        text += "Not placed: " + part + "\n";
    return text;
}

} // namespace

int RunAddCommand(SettingsStore& settings, const std::string& text, QuickEntryLanguage language,
                  std::string& output)
{
    const QuickEntry entry = QuickEntryParser::Read(text, CalDateTime::Now(), language);
    switch (entry.outcome) {
    case QuickEntry::Outcome::Ready:
        break;
    case QuickEntry::Outcome::NoWhen:
        output = "Nothing stored: " + entry.problem + "\n" + Unplaced(entry);
        return 1;
    case QuickEntry::Outcome::Past:
    case QuickEntry::Outcome::CannotHold:
        // The editor takes these over in the window; here the line is only refused, with what
        // was read, so that the user can say it another way.
        output = "Nothing stored: " + entry.problem + "\n" + QuickEntryParser::Summary(entry) +
                 "\n" + Unplaced(entry);
        return 1;
    }

    Database database;
    if (!Project::OpenForCommand(database, settings, output))
        return 2;
    ReminderRecord record = entry.Record();
    record.soundFile = DefaultReminderSound(settings);
    ReminderStore store(database, settings);
    const bool stored = store.Add(record) == 1;
    const std::string file = database.Path();
    database.Close();
    if (!stored) {
        output = "The reminder could not be stored in " + file + ".\n";
        return 2;
    }
    output =
        "Stored: " + record.text + "\n" + QuickEntryParser::Summary(entry) + "\n" + Unplaced(entry);
    return 0;
}

} // namespace daybrook
