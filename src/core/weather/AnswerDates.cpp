// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/AnswerDates.h"

#include "calendar/DateUtils.h"
#include "platform/Text.h"

namespace daybrook {

bool ScanIntegers(std::string_view text, int* values, int count, std::string* word)
{
    std::size_t at = 0;
    // The lambda shares `at` with the loop, so each call resumes where the previous integer or
    // sign ended. It runs before every integer and again before the trailing word.
    const auto skipBlanks = [&] {
        while (at < text.size() && IsWhiteSpace(text[at]))
            ++at;
    };
    for (int i = 0; i < count; ++i) {
        skipBlanks();
        bool negative = false;
        // A '+' is only stepped over; a '-' sets negative. Either way, `digits` is taken after the
        // sign, so a lone "-" with no digit behind it fails below.
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            negative = text[at++] == '-';
        const std::size_t digits = at;
        long long value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at++] - '0');
            // The check runs after every digit, so a long run of digits is refused before it can
            // overflow. "1000000" passes, but "1000001" is refused at its seventh digit.
            if (value > 1'000'000)
                return false;
        }
        // No digit after the optional sign means no integer. Values already stored for earlier
        // integers stay in the array.
        if (at == digits)
            return false;
        // Scanning stops at the first non-digit, so "5th" yields 5 and the rest of the text is
        // left unread.
        values[i] = static_cast<int>(negative ? -value : value);
    }
    if (word) {
        skipBlanks();
        const std::size_t start = at;
        while (at < text.size() && !IsWhiteSpace(text[at]))
            ++at;
        // An empty word, when one was asked for, makes the whole scan fail.
        if (at == start)
            return false;
        *word = std::string(text.substr(start, at - start));
    }
    return true;
}

bool ParseMonthDay(std::string_view text, int& month, int& day)
{
    text = TrimLeft(text);
    // The text is split at its first white space: "Oct 5" gives the name "Oct" and the rest " 5".
    // Text with no blank, such as "Oct5", is refused.
    const std::size_t blank = text.find_first_of(" \t\r\n\v\f");
    if (blank == std::string_view::npos)
        return false;
    int number = 0;
    // The rest still begins with the blank, which ScanIntegers skips.
    if (!ScanIntegers(text.substr(blank), &number, 1))
        return false;
    const int named = MonthFromName(text.substr(0, blank));
    if (named == 0 || number == 0)
        return false;
    month = named;
    day = number;
    return true;
}

bool IsPlausibleDate(int year, int month, int day)
{
    // The bounds are tested left to right, so DaysInMonth is only reached with a month in 1..12
    // and a year in 1..9999.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(month, year);
}

std::string BlankOut(std::string_view text, std::string_view from, int& blanks)
{
    std::string result(text);
    blanks = 0;
    for (char& c : result) {
        if (from.find(c) != std::string_view::npos)
            c = ' ';
        // This counts every blank in the result, including those already in text. For example,
        // "a-b c" with from "-" gives "a b c" and 2 blanks.
        if (c == ' ')
            ++blanks;
    }
    return result;
}

} // namespace daybrook
