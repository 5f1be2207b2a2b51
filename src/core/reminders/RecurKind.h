// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>

namespace daybrook {

// How a reminder repeats; the numbers are the ones stored in the Reminders table.
enum class RecurKind : std::int32_t {
    Once = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Yearly = 4,
};

} // namespace daybrook
