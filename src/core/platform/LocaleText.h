// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// The time of day in the user's locale without seconds: "3:45 PM" in the C and en_US locales,
// "15:45" where the locale writes a 24-hour clock.
std::string TimeText(int hour, int minute);

// strftime of a local date (and time) in the current locale.
std::string FormatDateText(const char* format, int year, int month, int day, int hour = 0,
                           int minute = 0, int second = 0);

// "%A, %B %d, %Y": "Friday, January 05, 2007".
std::string LongDateFormText(int year, int month, int day);

// "December 13, 2026", with the weekday "Sunday, December 13, 2026": the date as a sentence says
// it, in the form the window installed for the user's language ("Sonntag, 13. Dezember 2026").
std::string DateText(int year, int month, int day, bool weekday);

// The user's language's own forms, where the C library knows the words but not their order. The
// window installs them at start; a function that answers "" leaves the built-in form.
struct LocaleForms {
    std::string (*time)(int hour, int minute) = nullptr;
    std::string (*date)(int year, int month, int day, bool weekday) = nullptr;
};
void SetLocaleForms(const LocaleForms& forms);

} // namespace daybrook
