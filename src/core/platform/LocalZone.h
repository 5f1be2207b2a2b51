// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// The local time zone as the C library sees it: its Olson name ("Europe/Berlin") from TZ,
// /etc/timezone or the /etc/localtime link; "" when none can be found.
std::string LocalZoneName();

} // namespace daybrook
