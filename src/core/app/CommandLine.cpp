#include "app/CommandLine.h"

#include "platform/Text.h"

namespace daybrook {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool optionSeen = false;
    for (const std::string& argument : arguments) {
        if (argument.empty())
            continue;
        if (argument[0] == '-' || argument[0] == '/') {
            optionSeen = true;
            result.lastFlag = ToLowerAscii(argument.substr(1));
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
