// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "reminders/QuickEntryParser.h"

#include <string>

namespace daybrook {

class SettingsStore;

// `daybrook --add "TEXT"` without a window: reads the line as a reminder typed in plain words
// (in language) and stores it in the database the settings name, making that database when
// there is none yet. A running Daybrook sees the new row and shows it. output receives what was
// stored (its text, day, repeat and alarm, and any words that could not be placed) or why
// nothing was. 0 stored; 1 the line was refused (no day or time, already past, a repeat the
// reminders cannot hold); 2 the database could not be opened or written.
int RunAddCommand(SettingsStore& settings, const std::string& text, QuickEntryLanguage language,
                  std::string& output);

} // namespace daybrook
