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

} // namespace daybrook
