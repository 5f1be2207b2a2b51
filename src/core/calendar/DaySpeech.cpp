// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/DaySpeech.h"

#include "base/TextTranslator.h"
#include "platform/LocaleText.h"

#include <string_view>

namespace daybrook {

namespace {

// Strips only space, tab, CR and LF at both ends.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The first line of the note that says something.
std::string FirstLine(std::string_view note)
{
    // Skips lines that are blank after trimming; a last line without a newline ends the search.
    while (!note.empty()) {
        const auto end = note.find('\n');
        std::string line = Trimmed(note.substr(0, end));
        if (!line.empty())
            return line;
        if (end == std::string_view::npos)
            break;
        note.remove_prefix(end + 1);
    }
    return {};
}

// "9:30 AM - Standup" as it is said: "9:30 AM Standup". Time texts hold no " - ", so the first
// one is the separator the cell draws.
std::string SpokenReminder(const std::string& line)
{
    const auto dash = line.find(" - ");
    if (dash == std::string::npos)
        return line;
    return line.substr(0, dash) + " " + line.substr(dash + 3);
}

// A sentence part ending in a full stop would be read with two.
void AddPart(std::string& text, const std::string& part)
{
    if (part.empty())
        return;
    // A part before that already ends with a full stop gets only a blank: "Dentist." plus "Buy
    // milk" gives "Dentist. Buy milk"; otherwise ". " joins them.
    if (!text.empty())
        text += text.back() == '.' ? " " : ". ";
    text += part;
}

} // namespace

std::string DaySpeech::DateText(const CalDate& day)
{
    return daybrook::DateText(day.Year(), day.Month(), day.Day(), true);
}

std::string DaySpeech::HighLowText(const std::string& highLow)
{
    const auto slash = highLow.find('/');
    // Without a slash there are no temperatures to say.
    if (slash == std::string::npos)
        return {};
    // The high keeps whatever it holds; only the low has the unit cut from the degree sign on, so
    // "30 / 23° F" becomes high "30" and low "23".
    std::string high = Trimmed(std::string_view(highLow).substr(0, slash));
    std::string low = highLow.substr(slash + 1);
    // The unit follows the low value: "23° F".
    const auto degree = low.find("\xC2\xB0");
    low = Trimmed(degree == std::string::npos ? std::string_view(low)
                                              : std::string_view(low).substr(0, degree));
    // An empty value or a lone "-" is left unsaid, so "- / 23° F" gives only the low part.
    const auto said = [](const std::string& value) { return !value.empty() && value != "-"; };
    std::string text;
    if (said(high))
        text = Filled(Translate("DaySpeech", "high %1"), {high});
    if (said(low))
        text += (text.empty() ? "" : ", ") + Filled(Translate("DaySpeech", "low %1"), {low});
    return text;
}

std::string DaySpeech::Text() const
{
    std::string text = DateText(day);
    if (today)
        text += Translate("DaySpeech", ", today");
    AddPart(text, Trimmed(event));
    AddPart(text, FirstLine(note));
    if (!reminders.empty()) {
        const int count = static_cast<int>(reminders.size());
        // The count picks the singular or plural, and the items follow with ", " between them: two
        // reminders read "2 reminders: 9:30 AM Standup, 1:00 PM Lunch".
        std::string list = TranslateCount("DaySpeech", "%n reminders: ", "%n reminder: ", count);
        for (std::size_t i = 0; i < reminders.size(); ++i)
            list += (i == 0 ? "" : ", ") + SpokenReminder(reminders[i]);
        AddPart(text, list);
    }
    // Condition and temperatures form one part, joined by a comma, so the forecast is read as one
    // sentence.
    if (!condition.empty() || !highLow.empty()) {
        std::string forecast = Trimmed(condition);
        const std::string temperatures = HighLowText(highLow);
        if (!temperatures.empty())
            forecast += (forecast.empty() ? "" : ", ") + temperatures;
        AddPart(text, forecast);
    }
    return text;
}

} // namespace daybrook
