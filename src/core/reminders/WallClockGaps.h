// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"

namespace daybrook {

// The local wall-clock times that never happen because the clocks jump forward (the start of
// daylight saving) are skipped: a reminder set for such a time goes off at the first minute
// after the jump. Returns t itself when the wall clock shows it that day, else the first whole
// minute after the gap. The gaps of a year are worked out once from the time-zone rules and
// remembered; a change of the TZ variable starts over. Safe from any thread.
CalDateTime FirstExistingWallClock(const CalDateTime& t);

} // namespace daybrook
