// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/SpecialEvent.h"
#include "db/ReminderRecord.h"
#include "db/TodoItem.h"
#include "ical/IcalMapping.h"
#include "ical/IcalReport.h"
#include "ical/ItemStores.h"

#include <cstdint>
#include <string>
#include <vector>

namespace daybrook {

class Database;
class SettingsStore;

// Reads an iCalendar file into Daybrook's items through IcalMapping and stores them in one go
// through the stores, each kind as one batch that its store announces once:
// timed events become reminders (a repeat Daybrook cannot hold, one-time reminders for each
// occurrence to come), all-day events special events (one per day), journals the day's note
// (appended), todos items at the end of the list. Each item keeps its UID (with the occurrence
// or the day where one event became several), so a second import adds nothing.
class IcalImport {
public:
    // Files larger than this are refused before they are read.
    static constexpr std::uintmax_t kMaxFileBytes = 20u * 1024 * 1024;

    // Deeper nesting of BEGIN lines is refused before libical reads the text.
    static constexpr int kMaxNesting = 20;

    using Items = IcalItems;

    // Maps the text's components; report.ok false when the text is not a whole iCalendar file.
    // Reminders get defaultSound (the "DefaultSound" setting).
    static Items Parse(const std::string& text, const std::string& defaultSound,
                       IcalReport& report);
    // Parse, then store everything through the stores in one transaction of their database
    // (the events file written before the commit and put back when the commit fails): all of
    // it lands or none of it, and the stores read their data again when it did not.
    static IcalReport ImportText(ItemStores& stores, SettingsStore& settings,
                                 const std::string& text);
    static IcalReport ImportFile(ItemStores& stores, SettingsStore& settings,
                                 const std::string& path);
    // The same for a database no window shows (the command line): through stores of its own.
    static IcalReport ImportText(Database& database, SettingsStore& settings,
                                 const std::string& text);
    static IcalReport ImportFile(Database& database, SettingsStore& settings,
                                 const std::string& path);
};

} // namespace daybrook
