// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Translatable.h"
#include "calendar/SpecialEvent.h"

#include <string>
#include <vector>

namespace daybrook {

// The Event Editor's texts, translated by the window in the "EventEditor" context.
namespace event_editor_text {
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("EventEditor", "Event Editor");
inline constexpr const char* kYearly = QT_TRANSLATE_NOOP("EventEditor", "Yearly");
inline constexpr const char* kMonthly = QT_TRANSLATE_NOOP("EventEditor", "Monthly");
inline constexpr const char* kOneTime = QT_TRANSLATE_NOOP("EventEditor", "One-Time");
inline constexpr const char* kReadOnlyNote =
    "This event cannot be edited.  It can only be deleted.";
inline constexpr const char* kNewEvent = QT_TRANSLATE_NOOP("EventEditor", "New Event");
inline constexpr const char* kErrorCaption = QT_TRANSLATE_NOOP("EventEditor", "Error");
inline constexpr const char* kNoDescription =
    QT_TRANSLATE_NOOP("EventEditor", "You must enter a description");
inline constexpr const char* kNoFrequency =
    QT_TRANSLATE_NOOP("EventEditor", "You must choose a frequency");
inline constexpr const char* kNoMonth = QT_TRANSLATE_NOOP("EventEditor", "You must choose a month");
inline constexpr const char* kBadDay = QT_TRANSLATE_NOOP("EventEditor", "Day is not valid (1-31)");
inline constexpr const char* kBadYear =
    QT_TRANSLATE_NOOP("EventEditor", "Year is not valid (1970-5000)");
inline constexpr const char* kSaveEventQuestion =
    "Do you want to save your changes for this event?";
inline constexpr const char* kSaveQuestion =
    QT_TRANSLATE_NOOP("EventEditor", "Do you want to save your changes?");
inline constexpr const char* kSaveCaption = QT_TRANSLATE_NOOP("EventEditor", "Save Changes?");
inline constexpr const char* kDeleteCaption = QT_TRANSLATE_NOOP("EventEditor", "Delete Events?");
} // namespace event_editor_text

// The Frequency drop-down's entries, in list order.
enum class EventFrequency { None = -1, Yearly = 0, Monthly = 1, OneTime = 2 };

// What the Event Editor's fields hold. Day and year are the edits' texts.
struct SpecialEventFields {
    std::string description;
    EventFrequency frequency = EventFrequency::None;
    int monthIndex = -1; // 0 = January .. 11 = December, -1 none
    std::string dayText;
    std::string yearText;
    bool rule = false; // a week-day rule: shown, never edited

    bool operator==(const SpecialEventFields& other) const = default;
};

// Which controls are enabled, and whether the read-only note shows.
struct SpecialEventEnabling {
    bool description = false;
    bool frequency = false;
    bool month = false;
    bool day = false;
    bool year = false;
    bool setButton = false;
    bool deleteButton = false;
    bool readOnlyNote = false;

    bool operator==(const SpecialEventEnabling& other) const = default;
};

// The field a failed check points at (it gets the focus with its text selected).
enum class EventField { None, Description, Frequency, Month, Day, Year };

struct SpecialEventCheck {
    EventField field = EventField::None;
    const char* message = ""; // shown with the caption "Error"
    bool Passed() const { return field == EventField::None; }
};

// The fields showing an event: Monthly for month 0, One-Time for a year, else Yearly; day and
// year empty when 0 (always for a rule).
SpecialEventFields FieldsFromEvent(const SpecialEvent& event);

// haveCurrent: an event (stored or new) is in the fields; anySelected: the list has a selection.
SpecialEventEnabling EnablingFor(const SpecialEventFields& fields, bool haveCurrent,
                                 bool anySelected);

// The checks of "Set", in order: description, frequency, month, day 1..31, year 1970..5000.
// Only enabled fields are checked.
SpecialEventCheck CheckFields(const SpecialEventFields& fields);

// The record the fields describe: always a fixed date (a rule is never rebuilt from fields).
SpecialEvent EventFromFields(const SpecialEventFields& fields);

// The question before deleting: the first 15 descriptions, one per line, then "\n..." when
// more are selected.
std::string DeleteEventsQuestion(const std::vector<std::string>& descriptions);

} // namespace daybrook
