// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

// Reads count integers the way "%d %d ..." of the C library does (white space, an optional
// sign, at least one digit each); values beyond ±1,000,000 are refused. When word is given, a
// white-space separated word must follow and is stored there.
bool ScanIntegers(std::string_view text, int* values, int count, std::string* word = nullptr);

// "Oct 5" (a month name or abbreviation, a blank, a day number) as month 1..12 and day.
// False when the name is no month or the day is 0.
bool ParseMonthDay(std::string_view text, int& month, int& day);

// A plausible calendar date; answers that fail this map to no day at all.
bool IsPlausibleDate(int year, int month, int day);

// The text with every character of from replaced by a blank, and the number of blanks in it.
std::string BlankOut(std::string_view text, std::string_view from, int& blanks);

} // namespace daybrook
