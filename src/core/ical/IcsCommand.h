#pragma once

#include <string>

namespace daybrook {

// The command-line transfer: makes the database when there is none yet, opens it, imports from
// or exports to path and closes it again. The settings are expected loaded. output receives the
// report; 0 when the transfer happened, 1 when it was refused.
int RunIcsCommand(bool import, const std::string& path, std::string& output);

} // namespace daybrook
