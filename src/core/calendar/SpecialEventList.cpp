// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEventList.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <algorithm>

namespace daybrook {

namespace {
constexpr const char* kEventsFileName = "events.dat";

// The events file as earlier releases shipped it. A user's file still holding these lines
// keeps them for older copies; the calendar takes those days from the holiday set instead.
constexpr const char* kFormerlyShipped[] = {
    "01010000 0 | New Year's Day",   "02020000 0 | Groundhog Day",
    "02140000 0 | Valentine's Day",  "03170000 0 | St. Patrick's Day",
    "04010000 0 | April Fools' Day", "04220000 0 | Earth Day",
    "05050000 0 | Cinco de Mayo",    "06140000 0 | Flag Day",
    "06190000 0 | Juneteenth",       "07040000 0 | Independence Day",
    "10310000 0 | Halloween",        "11110000 0 | Veterans Day",
    "12240000 0 | Christmas Eve",    "12250000 0 | Christmas Day",
    "12310000 0 | New Year's Eve",   "31010000 1 | Martin Luther King Jr. Day",
    "31020000 1 | Presidents' Day",  "20030000 1 | Daylight Saving Time Begins",
    "20050000 1 | Mother's Day",     "01050000 1 | Memorial Day",
    "30060000 1 | Father's Day",     "11090000 1 | Labor Day",
    "21100000 1 | Columbus Day",     "10110000 1 | Daylight Saving Time Ends",
    "44110000 1 | Thanksgiving Day",
};
} // namespace

std::string EventsFilePath(bool portable, const std::string& programFolder,
                           const std::string& dataFolder)
{
    // The portable path gets its own "/". The data folder is expected to end with one already, so
    // it is joined directly.
    if (portable)
        return programFolder + "/" + kEventsFileName;
    return dataFolder + kEventsFileName;
}

std::string EventsReadPath(bool portable, const std::string& programFolder,
                           const std::string& dataFolder)
{
    const std::string own = EventsFilePath(portable, programFolder, dataFolder);
    // The user's own copy is read once it exists; otherwise the program folder's copy is read.
    if (FileExists(own))
        return own;
    return programFolder + "/" + kEventsFileName;
}

std::string EventsFilePath()
{
    // The same path, worked out from the running program's layout and folders.
    return EventsFilePath(IsPortableLayout(), ProgramFolder(), DataFolder());
}

std::string EventsReadPath()
{
    return EventsReadPath(IsPortableLayout(), ProgramFolder(), DataFolder());
}

bool SpecialEventList::Load(const std::string& path)
{
    // Announces even when the read fails, so listeners see the emptied list.
    const bool read = ReadFrom(path);
    m_changes.Announce(SpecialEventsChange{});
    return read;
}

bool SpecialEventList::ReadFrom(const std::string& path)
{
    // Clearing first means a failed or missing file leaves an empty, unmodified list with no
    // skipped lines.
    m_events.clear();
    m_modified = false;
    m_skipped = 0;
    // A missing file is not an error; the list simply stays empty.
    if (!PathExists(path))
        return true;
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        Log("SpecialEventList::Load()", "cannot read " + path);
        return false;
    }
    const std::string text = DecodeFileText(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        // Splits on LF; FromLine drops a CR before it. A last line with no LF is taken whole,
        // through npos.
        const std::size_t lf = rest.find('\n');
        const std::string_view line = rest.substr(0, lf);
        rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
        // Blank or all-white-space lines are neither kept nor counted as skipped.
        if (auto event = SpecialEvent::FromLine(line))
            m_events.push_back(std::move(*event));
        else if (!TrimWhiteSpace(line).empty())
            ++m_skipped;
    }
    if (m_skipped > 0)
        Log("SpecialEventList::Load()",
            Format("%d malformed line(s) skipped in %s", m_skipped, path.c_str()));
    return true;
}

bool SpecialEventList::Reload()
{
    return Load(EventsReadPath());
}

bool SpecialEventList::IsFormerlyShipped(const SpecialEvent& event)
{
    // Matches on the full rebuilt line. An event whose description or date was changed no longer
    // matches and is shown again.
    const std::string line = event.LineText();
    return std::find(std::begin(kFormerlyShipped), std::end(kFormerlyShipped), line) !=
           std::end(kFormerlyShipped);
}

std::string SpecialEventList::EventTextFor(const CalDate& date) const
{
    std::vector<std::string> texts = EventTextsFor(date);
    // The first text is moved out of the local vector rather than copied.
    return texts.empty() ? std::string() : std::move(texts.front());
}

std::vector<std::string> SpecialEventList::EventTextsFor(const CalDate& date) const
{
    std::vector<std::string> texts;
    for (const SpecialEvent& event : m_events) {
        // The list's own events come first, so a holiday whose name equals one of their
        // descriptions is not repeated.
        if (event.FallsOn(date.Day(), date.Month(), date.Year()) && !IsFormerlyShipped(event))
            texts.push_back(event.description);
    }
    if (m_holidays) {
        for (std::string& name : m_holidays->NamesOn(date)) {
            if (std::find(texts.begin(), texts.end(), name) == texts.end())
                texts.push_back(std::move(name));
        }
    }
    if (m_clockChanges) {
        // At most one clock-change text is added per day, after the holidays.
        if (const auto change = m_clockChanges->On(date); change != ClockChanges::Change::None)
            texts.push_back(ClockChanges::Text(change));
    }
    return texts;
}

void SpecialEventList::SetHolidays(std::shared_ptr<const HolidaySet> holidays,
                                   std::shared_ptr<const ClockChanges> clockChanges)
{
    m_holidays = std::move(holidays);
    m_clockChanges = std::move(clockChanges);
    // Announced so the views redraw with the new holidays and clock changes.
    m_changes.Announce(SpecialEventsChange{});
}

std::string SpecialEventList::FileText() const
{
    std::string text;
    // Every line, the last included, ends with CR LF, which ReadFrom's LF split and FromLine's CR
    // trim undo.
    for (const SpecialEvent& event : m_events)
        text.append(event.LineText()).append("\r\n");
    return text;
}

bool SpecialEventList::Save(const std::string& path)
{
    // An unmodified list returns true without touching the file.
    if (!m_modified)
        return true;
    // slash > 0 skips making a folder for a path directly under the root. A folder that cannot be
    // made is only logged, and the write then decides the result.
    const std::size_t slash = path.rfind('/');
    // The user's data folder on first save; a folder that cannot be made fails the write below.
    if (slash != std::string::npos && slash > 0 && !CreateFolderPath(path.substr(0, slash)))
        Log("SpecialEventList::Save()", "cannot make the folder of " + path);
    if (!WriteFileAtomic(path, FileText())) {
        Log("SpecialEventList::Save()", "cannot write " + path);
        return false;
    }
    // The flag is cleared only after a successful write, so a failed save can be retried.
    m_modified = false;
    return true;
}

const SpecialEvent* SpecialEventList::At(int index) const
{
    // A negative or too-large index gives nullptr rather than reading outside the vector.
    if (index < 0 || index >= Count())
        return nullptr;
    return &m_events[static_cast<std::size_t>(index)];
}

int SpecialEventList::Store(int index, const SpecialEvent& event)
{
    m_modified = true;
    // An index outside the list, such as -1 or Count(), appends. With 3 events, Store(-1, e)
    // returns 3.
    if (index >= 0 && index < Count()) {
        m_events[static_cast<std::size_t>(index)] = event;
        return index;
    }
    m_events.push_back(event);
    return Count() - 1;
}

bool SpecialEventList::AddMany(const std::vector<SpecialEvent>& events, const std::string& path)
{
    if (events.empty())
        return true;
    // ReadFrom clears the list, the flag and the skipped count, so all three are kept here to
    // restore on failure.
    std::vector<SpecialEvent> before = m_events;
    const int skipped = m_skipped;
    const bool modified = m_modified;
    // Appended to the file as it is now, not to a list read before another program wrote it.
    if (!ReadFrom(EventsReadPath())) {
        m_events = std::move(before);
        m_skipped = skipped;
        m_modified = modified;
        return false;
    }
    m_events.insert(m_events.end(), events.begin(), events.end());
    // Set explicitly because ReadFrom cleared the flag, and Save writes nothing while the flag is
    // clear.
    m_modified = true;
    if (!Save(path)) {
        m_events = std::move(before);
        m_skipped = skipped;
        m_modified = modified;
        return false;
    }
    // Announced only on success; both failure paths restore the old state silently.
    m_changes.Announce(SpecialEventsChange{});
    return true;
}

void SpecialEventList::Delete(std::vector<int> indexes)
{
    // Erasing from the highest index down keeps the lower indexes still to erase valid. For
    // example, {1, 3, 3} becomes {3, 3, 1}.
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    // unique only removes adjacent duplicates, which the sort has made adjacent: {3, 3, 1} becomes
    // {3, 1}.
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int index : indexes) {
        if (index >= 0 && index < Count()) {
            m_events.erase(m_events.begin() + index);
            // The flag is set only when something was actually erased, so a call with only stray
            // indexes leaves it as it was.
            m_modified = true;
        }
    }
}

std::vector<std::string> SpecialEventList::Descriptions() const
{
    std::vector<std::string> descriptions;
    descriptions.reserve(m_events.size());
    for (const SpecialEvent& event : m_events)
        descriptions.push_back(event.description);
    return descriptions;
}

void SpecialEventList::SetSubscribed(std::shared_ptr<const SubscribedDays> days)
{
    m_subscribed = std::move(days);
    m_changes.Announce(SpecialEventsChange{});
}

void SpecialEventList::SetAccountEvents(std::shared_ptr<const SubscribedDays> days)
{
    m_accountEvents = std::move(days);
    m_changes.Announce(SpecialEventsChange{});
}

const SubscribedEvent* SpecialEventList::SubscribedEventFor(const CalDate& date) const
{
    // Account events are checked before the subscribed calendars, and the first source with any
    // event on the day wins.
    for (const SubscribedDays* days : {m_accountEvents.get(), m_subscribed.get()}) {
        if (!days)
            continue;
        const std::vector<SubscribedEvent>& events = days->On(date);
        if (!events.empty())
            return &events.front();
    }
    return nullptr;
}

} // namespace daybrook
