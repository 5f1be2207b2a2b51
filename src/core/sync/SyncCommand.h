// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// "daybrook --sync": one synchronisation with the account set up, without a window. output
// receives the report ("Sent: 3, received: 5, deleted: 1, conflicts: 0" and a line per
// problem); 0 only when everything was synchronised. A calendar that is not the one synchronised
// before is filled from here (a line says so); a run that would delete most of one side's items
// stops before deleting unless allowMassDelete.
int RunSyncCommand(SettingsStore& settings, bool useSecretService, std::string& output,
                   bool allowMassDelete = false);

} // namespace daybrook
