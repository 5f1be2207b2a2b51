// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEventFields.h"

#include "platform/Text.h"

#include <string>

namespace daybrook {

namespace {
// Caps how many descriptions the delete question lists.
constexpr std::size_t kMaxListedDeletions = 15;

std::string NumberOrEmpty(int value)
{
    return value == 0 ? std::string() : std::to_string(value);
}

// Monthly events store month 0, so the month field has nothing to hold for them.
bool MonthUsed(EventFrequency frequency)
{
    return frequency != EventFrequency::Monthly;
}

// The year is used only for One-Time and None; None is rejected by CheckFields before the year is
// looked at.
bool YearUsed(EventFrequency frequency)
{
    return frequency != EventFrequency::Yearly && frequency != EventFrequency::Monthly;
}
} // namespace

SpecialEventFields FieldsFromEvent(const SpecialEvent& event)
{
    SpecialEventFields fields;
    fields.description = event.description;
    // Month 0 decides first. Month 0 with year 2024 shows as Monthly, though yearText is still
    // filled.
    if (event.month == 0)
        fields.frequency = EventFrequency::Monthly;
    else if (event.year != 0)
        fields.frequency = EventFrequency::OneTime;
    else
        fields.frequency = EventFrequency::Yearly;
    // A month outside 1..12, such as 13 from a hand-edited file, leaves no month selected.
    fields.monthIndex = event.month >= 1 && event.month <= 12 ? event.month - 1 : -1;
    // Anything but a fixed date would change its meaning when rebuilt from the fields.
    fields.rule = event.kind != SpecialEvent::kFixedDate;
    // Rules keep day 0 in the record, so both texts stay empty for them.
    if (!fields.rule) {
        fields.dayText = NumberOrEmpty(event.day);
        fields.yearText = NumberOrEmpty(event.year);
    }
    return fields;
}

SpecialEventEnabling EnablingFor(const SpecialEventFields& fields, bool haveCurrent,
                                 bool anySelected)
{
    SpecialEventEnabling enabling;
    enabling.deleteButton = anySelected;
    // With nothing in the fields, only Delete can be enabled, and only when the list has a
    // selection.
    if (!haveCurrent)
        return enabling;
    enabling.readOnlyNote = fields.rule;
    if (fields.rule)
        return enabling; // "Set" would turn the rule into a broken fixed date
    enabling.description = true;
    enabling.frequency = true;
    // Monthly disables both month and year, while Yearly disables only the year.
    enabling.month = MonthUsed(fields.frequency);
    enabling.day = true;
    enabling.year = YearUsed(fields.frequency);
    enabling.setButton = true;
    return enabling;
}

SpecialEventCheck CheckFields(const SpecialEventFields& fields)
{
    namespace text = event_editor_text;
    // A rule fails before any other check, showing the read-only note as its message.
    if (fields.rule)
        return {EventField::Description, text::kReadOnlyNote};
    if (TrimWhiteSpace(fields.description).empty())
        return {EventField::Description, text::kNoDescription};
    if (fields.frequency == EventFrequency::None)
        return {EventField::Frequency, text::kNoFrequency};
    // monthIndex -1 (no month chosen) fails here, but only when the frequency uses a month.
    if (MonthUsed(fields.frequency) && (fields.monthIndex < 0 || fields.monthIndex > 11))
        return {EventField::Month, text::kNoMonth};
    const int day = AtoI(fields.dayText);
    // Only the range is checked, so 31 passes even for a month with fewer days.
    if (day < 1 || day > 31)
        return {EventField::Day, text::kBadDay};
    // The year is checked only when the frequency uses it, so a Yearly event's stale year text is
    // ignored.
    if (YearUsed(fields.frequency)) {
        const int year = AtoI(fields.yearText);
        if (year < 1970 || year > 5000)
            return {EventField::Year, text::kBadYear};
    }
    return {};
}

SpecialEvent EventFromFields(const SpecialEventFields& fields)
{
    SpecialEvent event;
    // Always a fixed date; CheckFields keeps rules from reaching this point through "Set".
    event.kind = SpecialEvent::kFixedDate;
    event.description = fields.description;
    event.day = static_cast<std::uint8_t>(AtoI(fields.dayText));
    switch (fields.frequency) {
    // Clearing both month and year makes FieldsFromEvent read the record back as Monthly.
    case EventFrequency::Monthly:
        event.month = 0;
        event.year = 0;
        break;
    case EventFrequency::OneTime:
        // monthIndex 6 with year text "2024" gives month 7, year 2024.
        event.month = static_cast<std::uint8_t>(fields.monthIndex + 1);
        event.year = static_cast<std::uint16_t>(AtoI(fields.yearText));
        break;
    case EventFrequency::Yearly:
    // None is stored like Yearly, although CheckFields stops None before "Set".
    case EventFrequency::None:
        event.month = static_cast<std::uint8_t>(fields.monthIndex + 1);
        event.year = 0;
        break;
    }
    return event;
}

std::string DeleteEventsQuestion(const std::vector<std::string>& descriptions)
{
    std::string question = "Are you sure you want to delete the following event(s)?\n\n";
    // With 20 descriptions, the first 15 are listed, separated by line breaks, and "\n..." follows
    // them.
    for (std::size_t i = 0; i < descriptions.size() && i < kMaxListedDeletions; ++i) {
        if (i > 0)
            question += '\n';
        question += descriptions[i];
    }
    if (descriptions.size() > kMaxListedDeletions)
        question += "\n...";
    return question;
}

} // namespace daybrook
