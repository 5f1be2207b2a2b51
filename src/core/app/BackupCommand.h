// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// "--backup": a copy of the database the settings name, made now; output receives its path.
// 0 when it was made, 1 otherwise (output says why).
int RunBackupCommand(SettingsStore& settings, std::string& output);

// "--restore FILE": puts the copy FILE (a path, or a name in the backups folder) in the place of
// the database, after saving the database as a copy. Refused while Daybrook has the database
// open and for a copy that cannot be read. 0 when restored, 1 otherwise.
int RunRestoreCommand(SettingsStore& settings, const std::string& file, std::string& output);

} // namespace daybrook
