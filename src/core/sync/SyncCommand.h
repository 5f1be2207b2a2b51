#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// "daybrook --sync": one synchronisation with the account set up, without a window. output
// receives the report ("Sent: 3, received: 5, deleted: 1, conflicts: 0" and a line per
// problem); 0 only when everything was synchronised.
int RunSyncCommand(SettingsStore& settings, bool useSecretService, std::string& output);

} // namespace daybrook
