#pragma once

#include <string>
#include <vector>

namespace daybrook {

// What the command line asks for. Options start with "-" or "/"; names are compared lower-cased.
struct CommandLine {
    std::string lastFlag;     // the last option seen, lower-cased, without its "-" or "/"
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
    // "--add TEXT": store a reminder typed in plain words without a window and end.
    std::string add;
    // "--sync": one synchronisation with the account set up, its report printed.
    bool sync = false;
    // "--allow-mass-delete" (with --sync): a run may delete most of one side's items.
    bool allowMassDelete = false;
};

// Parses the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace daybrook
