#include "app/CommandLine.h"

#include "platform/Text.h"

namespace daybrook {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool optionSeen = false;
    // The value of --export-ics, --import-ics, --find, --days, --sync-setup, --user and --add:
    // the next word, even one starting with "/" or "-".
    std::string* fileFor = nullptr;
    for (const std::string& argument : arguments) {
        if (argument.empty())
            continue;
        if (fileFor) {
            *fileFor = argument;
            fileFor = nullptr;
            continue;
        }
        if (argument[0] == '-' || argument[0] == '/') {
            optionSeen = true;
            result.lastFlag = ToLowerAscii(argument.substr(argument.starts_with("--") ? 2 : 1));
            if (result.lastFlag == "export-ics")
                fileFor = &result.exportIcs;
            else if (result.lastFlag == "import-ics")
                fileFor = &result.importIcs;
            else if (result.lastFlag == "find")
                fileFor = &result.find;
            else if (result.lastFlag == "days")
                fileFor = &result.agendaDays;
            else if (result.lastFlag == "sync-setup")
                fileFor = &result.syncSetup;
            else if (result.lastFlag == "user")
                fileFor = &result.syncUser;
            else if (result.lastFlag == "add")
                fileFor = &result.add;
            result.agenda = result.agenda || result.lastFlag == "agenda";
            result.json = result.json || result.lastFlag == "json";
            result.sync = result.sync || result.lastFlag == "sync";
            result.allowMassDelete =
                result.allowMassDelete || result.lastFlag == "allow-mass-delete";
            if (result.lastFlag == "min")
                result.startHidden = true;
            continue;
        }
        if (result.lastFlag == "i" || result.lastFlag == "ini" || !optionSeen)
            result.settingsFile = argument;
        // A name behind any other option belongs to no one and is ignored.
    }
    return result;
}

} // namespace daybrook
