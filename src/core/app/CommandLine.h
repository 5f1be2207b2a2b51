// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <variant>
#include <vector>

namespace daybrook {

// What the command line asks for.
struct CommandLine {
    std::vector<std::string> given; // the options seen, by their first name, in order
    bool help = false;
    bool version = false;
    bool startHidden = false; // "-min"
    std::string settingsFile; // "-i name", "-ini name", or a bare name before any option
    // "--export-ics FILE" / "--import-ics FILE": run the transfer without a window and end.
    std::string exportIcs;
    std::string importIcs;
    // "--find TEXT": list what matches without a window and end.
    std::string find;
    // "--agenda [--days N] [--json]": print the agenda without a window and end.
    bool agenda = false;
    std::string agendaDays; // the word after "--days", as typed
    bool json = false;
    // "--sync-setup ADDRESS [--user NAME]": set up the synchronisation account and end.
    std::string syncSetup;
    std::string syncUser;
    std::string syncCalendar;
    // "--add TEXT": store a reminder typed in plain words without a window and end.
    std::string add;
    // "--sync": one synchronisation with the account set up, its report printed.
    bool sync = false;
    // "--allow-mass-delete" (with --sync): a run may delete most of one side's items.
    bool allowMassDelete = false;
    // "--backup": a copy of the database now, its path printed. "--restore FILE": the copy
    // put in the database's place.
    bool backup = false;
    std::string restore;

    [[nodiscard]] bool Given(const std::string& name) const;
};

// One option of the command line: its names (the first is the one --help shows first), the
// name of its value (empty for a switch), its line in --help, and the field it fills. Options
// without a field belong to Qt and are left to it; they are accepted and not listed.
struct CommandLineOption {
    std::vector<std::string> names;
    std::string valueName;
    std::string description;
    std::variant<std::monostate, bool CommandLine::*, std::string CommandLine::*> field;
};

// Every option Daybrook knows, in the order --help lists them. A new option is one row here and
// one field in CommandLine; the man page and the bash completion name it too.
const std::vector<CommandLineOption>& CommandLineOptions();

// What --help prints after the options: the settings name form and the exit statuses.
const char* CommandLineEpilogue();

} // namespace daybrook
