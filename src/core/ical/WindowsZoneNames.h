// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// The zone database name for a time zone name as Windows writes it ("W. Europe Standard Time"
// -> "Europe/Berlin"): the zone of the name's main territory. "" for a name not in the table.
std::string ZoneForWindowsName(const std::string& name);

} // namespace daybrook
