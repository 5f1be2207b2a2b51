// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "calendar/CalDate.h"
#include "calendar/ClockChanges.h"
#include "calendar/HolidaySet.h"
#include "calendar/SpecialEvent.h"
#include "calendar/SubscribedDays.h"

#include <memory>
#include <string>
#include <vector>

namespace daybrook {

// The list was read again: any day's event may have changed.
struct SpecialEventsChange {};

// Where the events file is written: beside the program in the portable layout, else the user's
// own copy in the data folder (an installed program folder is not writable).
std::string EventsFilePath();
// Where the events file is read from: the user's copy once it exists, else the shipped one.
std::string EventsReadPath();
// The same for a given layout (dataFolder ends with "/").
std::string EventsFilePath(bool portable, const std::string& programFolder,
                           const std::string& dataFolder);
std::string EventsReadPath(bool portable, const std::string& programFolder,
                           const std::string& dataFolder);

// The special events in file order with a modified flag. The program's list serves the views;
// the Event Editor works on a copy, saves it, and the program's list is read again.
class SpecialEventList {
public:
    // Empty until Reload.
    SpecialEventList() = default;
    SpecialEventList(const SpecialEventList&) = delete;
    SpecialEventList& operator=(const SpecialEventList&) = delete;

    // Empties the list and reads the file; a missing file gives an empty list and true.
    // Malformed lines are skipped. False only when the file exists but cannot be read.
    // Announced either way.
    bool Load(const std::string& path);
    // Load(EventsReadPath()).
    bool Reload();

    // The first of EventTextsFor, else "".
    std::string EventTextFor(const CalDate& date) const;
    // What the calendar shows for the day: the descriptions of the list's events that fall on
    // it, in list order, then the names of the chosen holidays, then the zone's clock change.
    // The holidays and clock rules earlier releases shipped in the events file are left out
    // there: the holiday set and the zone's own rules tell them now.
    std::vector<std::string> EventTextsFor(const CalDate& date) const;
    // Whether an event is one of the lines earlier releases shipped in the events file.
    static bool IsFormerlyShipped(const SpecialEvent& event);

    // Writes the whole list to EventsFilePath() when modified (atomically, making its folder
    // when missing) and clears the flag. False when the file cannot be written; the flag then
    // stays set and the old file is untouched.
    [[nodiscard]] bool Save() { return Save(EventsFilePath()); }
    [[nodiscard]] bool Save(const std::string& path);
    // The file contents: one line per event, each ending with CR LF.
    std::string FileText() const;

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    // Non-blank lines the last Load could not read.
    int SkippedLines() const { return m_skipped; }

    const std::vector<SpecialEvent>& Events() const { return m_events; }
    int Count() const { return static_cast<int>(m_events.size()); }

    // The record at index, or nullptr when there is none.
    const SpecialEvent* At(int index) const;
    // Replaces the record at index, or appends it when index is not a list index (a new
    // event); returns the record's index. Marks the list modified.
    int Store(int index, const SpecialEvent& event);
    // Reads the file again, appends events and writes the list to path: one announcement for
    // them all. False when the file cannot be read or written; the list and the file are then
    // as they were.
    [[nodiscard]] bool AddMany(const std::vector<SpecialEvent>& events, const std::string& path);
    // Deletes the records at the given indexes (any order, duplicates and strays ignored).
    void Delete(std::vector<int> indexes);
    // The descriptions in list order, as the editor's list shows them.
    std::vector<std::string> Descriptions() const;

    // The events of the subscribed calendars, shown beside the list's own: they are never
    // edited, saved or part of Events(). Announced.
    void SetSubscribed(std::shared_ptr<const SubscribedDays> days);
    // The events of the account's shown calendars for the days around today, shown the same
    // way. Announced.
    void SetAccountEvents(std::shared_ptr<const SubscribedDays> days);
    const SubscribedDays* AccountEvents() const { return m_accountEvents.get(); }
    // The first event of the day of the account's calendars, else of the subscribed ones, or
    // nullptr.
    const SubscribedEvent* SubscribedEventFor(const CalDate& date) const;
    const SubscribedDays* Subscribed() const { return m_subscribed.get(); }

    // The shipped holidays of the user's country and the clock changes of the user's zone,
    // shown after the list's own events; never saved. Either may be null. Announced.
    void SetHolidays(std::shared_ptr<const HolidaySet> holidays,
                     std::shared_ptr<const ClockChanges> clockChanges);
    const HolidaySet* Holidays() const { return m_holidays.get(); }

    // Load, Reload, AddMany, SetSubscribed, SetAccountEvents and SetHolidays announce; editing the
    // list in memory does not.
    Announcer<SpecialEventsChange>& Changes() { return m_changes; }

private:
    bool ReadFrom(const std::string& path);

    std::vector<SpecialEvent> m_events;
    bool m_modified = false;
    int m_skipped = 0;
    std::shared_ptr<const SubscribedDays> m_subscribed;
    std::shared_ptr<const SubscribedDays> m_accountEvents;
    std::shared_ptr<const HolidaySet> m_holidays;
    std::shared_ptr<const ClockChanges> m_clockChanges;
    Announcer<SpecialEventsChange> m_changes;
};

} // namespace daybrook
