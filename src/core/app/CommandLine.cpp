// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/CommandLine.h"

#include <algorithm>

namespace daybrook {

// Searches given, which records each option by its first name, so it is true for "find" however
// the option was spelled or how often it was given.
bool CommandLine::Given(const std::string& name) const
{
    return std::find(given.begin(), given.end(), name) != given.end();
}

const std::vector<CommandLineOption>& CommandLineOptions()
{
    // Built on the first call and returned on every later one. Each row lists the names, the
    // value's name (empty for a switch), the help line and a member pointer: bool fields are
    // switches, std::string fields take the next word. Rows with an empty field and description
    // are accepted so that their words pass through, and --help skips them.
    static const std::vector<CommandLineOption> options = {
        {{"help", "h", "?"}, "", "Print this help and end.", &CommandLine::help},
        {{"version", "v"}, "", "Print the version and end.", &CommandLine::version},
        {{"min"},
         "",
         "Start hidden: only the tray icon (and the desklet, when shown) appear.",
         &CommandLine::startHidden},
        {{"i", "ini"},
         "NAME",
         "Read and write the settings in NAME instead of settings.ini in the data folder.",
         &CommandLine::settingsFile},
        {{"find"},
         "TEXT",
         "Print the notes, reminders, todo items and special events that contain TEXT, one a "
         "line, and end. Exit status 0 when something is found, 1 when nothing is, 2 when the "
         "database cannot be read.",
         &CommandLine::find},
        {{"agenda"},
         "",
         "Print today's reminders, notes, todo items and special events (and those of the next "
         "days with --days), and end. Exit status 0, or 1 when they cannot be read.",
         &CommandLine::agenda},
        {{"days"}, "N", "With --agenda: the number of days, 1 to 366.", &CommandLine::agendaDays},
        {{"json"}, "", "With --agenda: print JSON instead of text.", &CommandLine::json},
        {{"export-ics"},
         "FILE",
         "Write the notes, reminders and todo items to the iCalendar file FILE, print what was "
         "written, and end. Exit status 0, or 1 on failure.",
         &CommandLine::exportIcs},
        {{"import-ics"},
         "FILE",
         "Read the iCalendar file FILE into the calendar, print what was read, and end. Exit "
         "status 0, or 1 on failure.",
         &CommandLine::importIcs},
        {{"sync-setup"},
         "ADDRESS",
         "Set up synchronization with the CalDAV server, user or calendar at ADDRESS, print the "
         "calendar found, and end. Exit status 0 when the account is set up, 1 otherwise.",
         &CommandLine::syncSetup},
        {{"user"},
         "NAME",
         "With --sync-setup: the user name; the password is read from standard input.",
         &CommandLine::syncUser},
        {{"sync"},
         "",
         "Synchronize once with the account set up, print the report, and end. Exit status 0 "
         "when it succeeded, 1 otherwise.",
         &CommandLine::sync},
        {{"add"},
         "TEXT",
         "Store the reminder TEXT describes in plain words (\"Dentist fri 3pm\"), read in the "
         "language of the locale, print it, and end. Exit status 0 when it is stored, 1 when the "
         "text is refused, 2 when the database cannot be written.",
         &CommandLine::add},
        {{"allow-mass-delete"},
         "",
         "With --sync: let the run delete more than half of the items on one side (it refuses "
         "otherwise).",
         &CommandLine::allowMassDelete},
        {{"backup"},
         "",
         "Copy the database into the Backups folder now, print the copy's path, and end. Exit "
         "status 0, or 1 when no copy could be made.",
         &CommandLine::backup},
        {{"restore"},
         "FILE",
         "Put the backup FILE (a path, or a name in the Backups folder) in the database's place, "
         "after saving the current database as a backup, and end. While Daybrook runs, the running "
         "copy asks its user and restores it. Exit status 0, or 1 on failure or when declined.",
         &CommandLine::restore},
        // Qt's own options, which QApplication takes out before Daybrook reads the rest.
        {{"platform"}, "NAME", "", {}},
        {{"platformpluginpath"}, "PATH", "", {}},
        {{"platformtheme"}, "NAME", "", {}},
        {{"plugin"}, "NAME", "", {}},
        {{"qwindowgeometry"}, "GEOMETRY", "", {}},
        {{"geometry"}, "GEOMETRY", "", {}},
        {{"qwindowicon"}, "ICON", "", {}},
        {{"icon"}, "ICON", "", {}},
        {{"qwindowtitle"}, "TITLE", "", {}},
        {{"title"}, "TITLE", "", {}},
        {{"name"}, "NAME", "", {}},
        {{"display"}, "DISPLAY", "", {}},
        {{"session"}, "ID", "", {}},
        {{"style"}, "STYLE", "", {}},
        {{"stylesheet"}, "FILE", "", {}},
        {{"reverse"}, "", "", {}},
        {{"widgetcount"}, "", "", {}},
        {{"nograb"}, "", "", {}},
        {{"dograb"}, "", "", {}},
    };
    // The vector lives for the whole program, so callers may keep the reference.
    return options;
}

const char* CommandLineEpilogue()
{
    // A single string literal, never freed or changed, printed as it stands after the option list.
    return "Options start with -, -- or / (as in /min), in any case. A settings NAME given\n"
           "before any option means the same as -i NAME.\n"
           "Without --find, --agenda, --export-ics, --import-ics, --sync-setup or --sync,\n"
           "Daybrook opens its window (or brings the running copy forward).\n"
           "A mistyped option or a missing value ends with exit status 2, nothing started.\n";
}

} // namespace daybrook
