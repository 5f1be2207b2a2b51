// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEvent.h"

#include "calendar/DateUtils.h"
#include "platform/Text.h"

#include <algorithm>

namespace daybrook {

namespace {
// Trims leading white space, cuts the token up to the next white space and advances text past it.
// An empty or blank view gives an empty token.
std::string_view NextToken(std::string_view& text)
{
    text = TrimLeft(text);
    std::size_t end = 0;
    while (end < text.size() && !IsWhiteSpace(text[end]))
        ++end;
    const std::string_view token = text.substr(0, end);
    text.remove_prefix(end);
    return token;
}
} // namespace

bool SpecialEvent::FallsOn(int d, int m, int y) const
{
    // A month or year of 0 matches any month or year; the day must match exactly.
    if (kind == kFixedDate)
        return day == d && (month == 0 || month == m) && (year == 0 || year == y);
    if (kind == kWeekdayRule) {
        // A rule only matches within its own month; year 0 lets it match every year.
        if (month != m || (year != 0 && year != y))
            return false;
        // occurrence 0 picks the month's last such week day; any other value asks for the n-th
        // one.
        const int ruleDay = occurrence == 0 ? LastWeekdayOfMonth(weekday, m, y)
                                            : NthWeekdayOfMonth(occurrence, weekday, m, y);
        return ruleDay == d;
    }
    return false;
}

std::string SpecialEvent::LineText() const
{
    // A line break inside the description would split the record into a malformed line.
    std::string text = description;
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // The description is appended, not formatted: "%s" would end it at a stray NUL byte.
    if (kind == kWeekdayRule)
        return Format("%1d%1d%02d%04d %d | ", occurrence, weekday, month, year, kind) + text;
    // month 7, day 4, year 0, kind 0 gives "07040000 0 | " followed by the description.
    return Format("%02d%02d%04d %d | ", month, day, year, kind) + text;
}

std::optional<SpecialEvent> SpecialEvent::FromLine(std::string_view line)
{
    // ReadFrom splits on LF only, so a CR LF file leaves this CR at each line's end.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t bar = line.find('|');
    // Without a bar, substr takes the whole line, and the event gets no description.
    std::string_view fields = line.substr(0, bar);
    const std::string_view date = NextToken(fields);
    const std::string_view kindField = NextToken(fields);
    // The date must be exactly eight characters. A missing kind rejects the line, while a missing
    // date makes the size check fail.
    if (date.size() != 8 || kindField.empty())
        return std::nullopt;

    SpecialEvent event;
    event.kind = AtoI(kindField);
    // Rule dates read OWMMYYYY and fixed dates MMDDYYYY. "25102024 1" gives occurrence 2, week day
    // 5, month 10 and year 2024.
    if (event.kind == kWeekdayRule) {
        event.occurrence = static_cast<std::uint8_t>(AtoI(date.substr(0, 1)));
        event.weekday = static_cast<std::uint8_t>(AtoI(date.substr(1, 1)));
    } else {
        event.day = static_cast<std::uint8_t>(AtoI(date.substr(2, 2)));
    }
    // The month sits at offset 2 in rules and at offset 0 in fixed dates; the year is at offset 4
    // in both.
    event.month =
        static_cast<std::uint8_t>(AtoI(date.substr(event.kind == kWeekdayRule ? 2 : 0, 2)));
    event.year = static_cast<std::uint16_t>(AtoI(date.substr(4, 4)));
    if (bar != std::string_view::npos) {
        std::string_view text = line.substr(bar + 1);
        // Only the single space LineText writes after "|" is dropped, so a description keeps any
        // further leading spaces across a save and load.
        if (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        event.description.assign(text);
    }
    return event;
}

} // namespace daybrook
