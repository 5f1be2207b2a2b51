// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// `daybrook --agenda [--days N] [--json]`: reads the database the settings name (without
// changing it, so it runs beside a Daybrook that is running) and the special events, and
// writes the agenda from today on into output. daysText empty means 1. 0 when done; 1 with a
// message in output when daysText is not a number from 1 to kMaxAgendaDays or the database
// cannot be read.
int RunAgendaCommand(SettingsStore& settings, const std::string& daysText, bool json,
                     std::string& output);

inline constexpr int kMaxAgendaDays = 366;

} // namespace daybrook
