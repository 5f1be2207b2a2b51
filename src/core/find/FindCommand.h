// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// "--find TEXT" without a window: opens the database the settings name (never making one),
// reads the special events and lists what matches, one item a line: the date (YYYY-MM-DD, or
// nothing), a tab, the kind, a tab, the text on one line. Reads only, so it works while
// Daybrook runs. Returns 0 when something was found, 1 when nothing was, 2 when the database
// could not be read; output receives the lines, errors the reasons.
int RunFindCommand(SettingsStore& settings, const std::string& text, std::string& output,
                   std::string& errors);

// One line of that list, without its line end.
std::string FindLine(const struct FindMatch& match);

} // namespace daybrook
