// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <string>
#include <vector>

namespace daybrook {

// What a screen reader says for one day of the month view, built from what the day cell and
// the panel draw: "Sunday, December 13, 2026, today. Christmas Eve. Buy gifts. 2 reminders:
// 9:30 AM Standup, 12:48 PM Water the ferns. Sunny, high 41, low 23".
struct DaySpeech {
    CalDate day;
    bool today = false;
    std::string event;                  // the special event's text; empty when none
    std::string note;                   // the whole note; only its first line is said
    std::vector<std::string> reminders; // the lines the cell draws: "9:30 AM - Standup"
    std::string condition;              // the forecast's sky; empty when there is no forecast
    std::string highLow;                // the forecast's "41/23° F"

    std::string Text() const;

    // "high 41, low 23" from the cell's "41/23° F"; a missing value ("-" or empty) is left out.
    static std::string HighLowText(const std::string& highLow);
    // "Sunday, December 13, 2026": the weekday and the date without a leading zero.
    static std::string DateText(const CalDate& day);
};

} // namespace daybrook
