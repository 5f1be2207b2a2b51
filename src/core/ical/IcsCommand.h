// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;
struct IcalReport;

// The command-line transfer: makes the database the settings name when there is none yet,
// opens it, imports from or exports to path and closes it again. 0 when the transfer happened,
// 1 when it was refused: report tells what was done or why not, and databaseError, when the
// database could not be opened, why (report is then untouched).
int RunIcsCommand(SettingsStore& settings, bool import, const std::string& path, IcalReport& report,
                  std::string& databaseError);

} // namespace daybrook
