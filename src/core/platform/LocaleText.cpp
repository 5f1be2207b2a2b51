// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/LocaleText.h"

#include "platform/SystemTime.h"
#include "platform/Text.h"

#include <atomic>
#include <cctype>
#include <clocale>
#include <cstring>
#include <ctime>
#include <langinfo.h>

namespace daybrook {

namespace {
// The atomics let SetLocaleForms swap a form while other threads format; null means the built-in
// form.
std::atomic<std::string (*)(int, int)> g_timeForm{nullptr};
std::atomic<std::string (*)(int, int, int, bool)> g_dateForm{nullptr};

std::tm MakeTm(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // % 7 of a negative day count is negative, so 7 is added before the last % 7 to keep 0..6, and
    // the 4 makes day 0 tm_wday 4, a Thursday; day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    tm.tm_wday = static_cast<int>(((DaysFromCivil(year, month, day) % 7) + 7 + 4) % 7);
    // February 1 gives tm_yday 31.
    tm.tm_yday = static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1));
    // -1 leaves it to the C library to decide whether daylight saving time applies.
    tm.tm_isdst = -1;
    return tm;
}

std::string Strftime(const char* format, const std::tm& tm)
{
    char buffer[256];
    // strftime returns 0 when the text does not fit in 256 bytes, so an overlong result becomes
    // "".
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &tm);
    return std::string(buffer, length);
}

// The locale's time format with the seconds removed; the C locale answers with a 12-hour clock.
std::string ShortTimeFormat()
{
    const char* name = std::setlocale(LC_TIME, nullptr);
    if (!name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0)
        return "%I:%M %p";
    std::string format = nl_langinfo(T_FMT);
    // %r stands for the locale's 12-hour time with seconds, so the AM/PM format is taken instead.
    if (format.find("%r") != std::string::npos)
        format = nl_langinfo(T_FMT_AMPM);
    // %T is spelled out so the next loop can remove its seconds.
    for (std::size_t at; (at = format.find("%T")) != std::string::npos;)
        format.replace(at, 2, "%H:%M:%S");
    for (std::size_t at; (at = format.find("%S")) != std::string::npos;) {
        std::size_t from = at;
        // The separator before %S goes too, unless it is a letter, digit or '%': "%H:%M:%S"
        // becomes "%H:%M" and "%I:%M:%S %p" becomes "%I:%M %p".
        if (from > 0 && format[from - 1] != '%' &&
            !std::isalnum(static_cast<unsigned char>(format[from - 1])))
            --from;
        format.erase(from, at + 2 - from);
    }
    // A format that held nothing but seconds falls back to "%H:%M".
    return format.empty() ? std::string("%H:%M") : format;
}

// Two digits with a leading zero, without a printf for each field.
void AppendTwoDigits(std::string& out, int value)
{
    // 7 gives "07" and 45 gives "45"; a value outside 0..99 is written in full.
    if (value < 0 || value > 99) {
        out += std::to_string(value);
        return;
    }
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}
} // namespace

std::string TimeText(int hour, int minute)
{
    // A form that answers "" falls through to the built-in text.
    if (const auto form = g_timeForm.load()) {
        std::string text = form(hour, minute);
        if (!text.empty())
            return text;
    }
    const std::string format = ShortTimeFormat();
    // Hour 0 gives 12, hour 13 gives 1, and hour 12 stays 12.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A '%' at the very end has no specifier after it and is copied as it is.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        const char spec = format[++i];
        switch (spec) {
        case 'I': // hours of a 12-hour clock are written without a leading zero
        case 'l':
            out += std::to_string(hour12);
            break;
        case 'k':
            out += std::to_string(hour);
            break;
        case 'H':
            AppendTwoDigits(out, hour);
            break;
        case 'M':
            AppendTwoDigits(out, minute);
            break;
        case 'p': {
            // Hours 0 to 11 take the AM marker; an empty locale marker falls back to "AM" or "PM".
            const char* marker = nl_langinfo(hour < 12 ? AM_STR : PM_STR);
            out += (marker && *marker) ? marker : (hour < 12 ? "AM" : "PM");
            break;
        }
        default: {
            const char single[3] = {'%', spec, '\0'};
            // Any other specifier goes to strftime with the fixed date January 1, 2000, so only
            // the hour and minute come from the caller.
            out += Strftime(single, MakeTm(2000, 1, 1, hour, minute, 0));
        }
        }
    }
    return std::string(TrimWhiteSpace(out));
}

std::string FormatDateText(const char* format, int year, int month, int day, int hour, int minute,
                           int second)
{
    return Strftime(format, MakeTm(year, month, day, hour, minute, second));
}

std::string LongDateFormText(int year, int month, int day)
{
    return FormatDateText("%A, %B %d, %Y", year, month, day);
}

std::string DateText(int year, int month, int day, bool weekday)
{
    if (const auto form = g_dateForm.load()) {
        std::string text = form(year, month, day, weekday);
        if (!text.empty())
            return text;
    }
    std::string text = weekday ? FormatDateText("%A, ", year, month, day) : std::string();
    // The day comes from to_string, so December 5 reads "December 5, 2026", where %d would give
    // "05".
    return text + FormatDateText("%B ", year, month, day) + std::to_string(day) + ", " +
           std::to_string(year);
}

void SetLocaleForms(const LocaleForms& forms)
{
    g_timeForm.store(forms.time);
    g_dateForm.store(forms.date);
}

} // namespace daybrook
