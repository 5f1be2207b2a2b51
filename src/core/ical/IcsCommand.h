// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// The command-line transfer: makes the database the settings name when there is none yet,
// opens it, imports from or exports to path and closes it again. output receives the report;
// 0 when the transfer happened, 1 when it was refused.
int RunIcsCommand(SettingsStore& settings, bool import, const std::string& path,
                  std::string& output);

} // namespace daybrook
