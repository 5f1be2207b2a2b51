// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "db/ReminderRecord.h"
#include "reminders/ReminderForm.h"

#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// The languages a reminder can be typed in; any other reads as English.
enum class QuickEntryLanguage { English, German };

// What Daybrook made of a line such as "Dentist fri 3pm remind me 15 min before".
struct QuickEntry {
    enum class Outcome {
        Ready,      // a reminder that can be stored as it is
        NoWhen,     // neither a day, a time nor a repeat in the line
        Past,       // the day and time named have already gone by
        CannotHold, // asks for something the reminders cannot do; form holds what could be read
    };
    Outcome outcome = Outcome::NoWhen;
    QuickEntryLanguage language = QuickEntryLanguage::English;
    // The editor's fields: the alarm's own date, time and repeat, and the description (with
    // the appointment's time added when the alarm rings before it).
    ReminderForm form;
    std::string what;                  // the words left for the text, as typed ("Dentist")
    CalDateTime when;                  // the first appointment
    CalDateTime rings;                 // when its alarm first goes off
    int leadMinutes = 0;               // how long before the appointment the alarm rings
    std::vector<std::string> unplaced; // date or time words that could not be used, as typed
    std::string problem;               // why it cannot be stored as it is; empty when Ready

    bool IsReady() const { return outcome == Outcome::Ready; }
    ReminderRecord Record() const { return form.ToRecord(); }
};

// Reads reminders typed in plain words: days ("fri", "next friday", "in 3 days", "Dec 24",
// "24.12.", "übermorgen"), times ("3pm", "15:00", "noon", "halb drei"), repeats ("every
// weekday", "jeden Montag", "monatlich am 1.") and alarms ahead of the time ("remind me 15 min
// before", "10 Minuten vorher"). Words it does not take as such make the reminder's text.
class QuickEntryParser {
public:
    // "de", "de_DE.UTF-8", "de-AT" read German; everything else English.
    static QuickEntryLanguage LanguageFor(std::string_view localeName);

    // now is the present minute: a day or time without more is the next one ahead of it.
    static QuickEntry Read(std::string_view line, const CalDateTime& now,
                           QuickEntryLanguage language);

    // "Friday, December 18, 3:00 PM — once — rings at 2:45 PM" in the entry's language; the
    // problem instead when there is no day or time.
    static std::string Summary(const QuickEntry& entry);
};

} // namespace daybrook
