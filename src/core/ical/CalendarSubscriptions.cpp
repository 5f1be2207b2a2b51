// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/CalendarSubscriptions.h"

#include "base/AppLog.h"
#include "ical/IcalImport.h"
#include "ical/IcalMapping.h"
#include "ical/IcalZone.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/LocaleText.h"
#include "platform/Text.h"
#include "reminders/ReminderEntry.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace daybrook {

// A kept copy as the days show it: events on dates, and rules checked day by day.
struct CalendarSubscriptions::Items {
    // Each event's own kind, date and rule decide in Days whether it lands on one date or is
    // checked day by day.
    std::vector<SpecialEvent> events;
    std::vector<std::pair<ReminderEntry, std::string>> reminders; // with the text shown
};

namespace {

// Why an answer is no calendar, in the words the list of subscriptions keeps.
std::string NotACalendar(const IcalReport& report)
{
    // Any other failure kind falls to the default wording.
    switch (report.failure) {
    case IcalFailure::NotICalendar:
        return "it does not begin with BEGIN:VCALENDAR";
    case IcalFailure::Incomplete:
        return "it does not end with END:VCALENDAR";
    case IcalFailure::NotUtf8:
        return "it is not UTF-8 text";
    case IcalFailure::TooDeep:
        return "it nests its parts too deeply";
    case IcalFailure::NoCalendar:
        return "it holds no VCALENDAR";
    default:
        return "libical cannot read it";
    }
}

// Distinct colours that read on light and dark themes; a new subscription takes the first one
// no other has.
constexpr std::uint32_t kColours[] = {0x2E7D32, 0x1565C0, 0xC62828, 0x6A1B9A,
                                      0xEF6C00, 0x00838F, 0xAD1457, 0x5D4037};

// The list file keeps one subscription per line, its fields split by tabs.
std::string Field(std::string text)
{
    // Tabs and line ends in a value become spaces, so a name like "A\tB" is saved as "A B". It can
    // neither split a field nor start a new subscription line.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

// Always yields at least one part, and a trailing separator yields a final empty part. "a\tb\t"
// gives "a", "b", "". An empty line gives one empty part, which Load skips.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t end; (end = line.find(separator, at)) != std::string::npos; at = end + 1)
        parts.push_back(line.substr(at, end - at));
    parts.push_back(line.substr(at));
    return parts;
}

std::string HostOf(const std::string& address)
{
    std::size_t start = address.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    const std::size_t end = address.find_first_of("/:?#", start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The calendar's own name, unfolded from its text.
std::string CalendarName(const std::string& text)
{
    // The key starts with a newline, so only a property at the start of a line counts, and only
    // the first one. The value runs from the next colon to the first CR or LF, so a parameter such
    // as ";LANGUAGE=x" before the colon is skipped.
    const std::string key = "\nX-WR-CALNAME";
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t colon = text.find(':', at + key.size());
    // When there is no colon the search starts at the key, but the result is then empty anyway.
    const std::size_t end = text.find_first_of("\r\n", colon == std::string::npos ? at : colon);
    if (colon == std::string::npos || end == std::string::npos)
        return {};
    return std::string(TrimWhiteSpace(text.substr(colon + 1, end - colon - 1)));
}

} // namespace

CalendarSubscriptions::CalendarSubscriptions(std::string folder) : m_folder(std::move(folder)) {}

std::shared_ptr<CalendarSubscriptions::Items>
CalendarSubscriptions::ReadItems(const std::string& text)
{
    IcalReport report;
    std::string why;
    // The days shown reach a year back; past items are kept for them.
    IcalItems items;
    {
        // libical is called only under the shared lock. Parsing and mapping both happen inside
        // this scope, and the items are moved out so the rest runs unlocked.
        const std::lock_guard lock(IcalMapping::LibicalLock());
        IcalComponentPtr root(icalparser_parse_string(text.c_str()));
        // Text libical cannot parse gives nullptr. Both callers then keep whatever items they
        // already had.
        if (!root)
            return nullptr;
        // keepPastDays 366 matches the year back that Days starts from; older past items are not
        // needed.
        items = IcalMapping::CalendarToItems(root.get(), {.defaultSound = {}, .keepPastDays = 366},
                                             report);
    }
    auto result = std::make_shared<CalendarSubscriptions::Items>();
    for (auto& mapped : items.events)
        result->events.push_back(std::move(mapped.item));
    for (const auto& mapped : items.reminders) {
        ReminderEntry entry;
        // Reminders that do not decode are dropped without a report.
        if (!ReminderEntry::Decode(mapped.item, entry))
            continue;
        // A subscribed repeat shows without its skipped and moved occurrences too.
        if (const auto excepted = items.exceptions.find(mapped.key);
            excepted != items.exceptions.end() && entry.kind != RecurKind::Once)
            entry.exceptions = excepted->second;
        std::string text = mapped.item.text;
        // Only the first line of the text is shown, after the time. Hour 9, minute 5 gives
        // TimeText(9, 5), a space, then that line.
        text = text.substr(0, text.find('\n'));
        result->reminders.emplace_back(entry, TimeText(entry.hour, entry.minute) + " " + text);
    }
    return result;
}

std::string CalendarSubscriptions::ListPath() const
{
    return m_folder + "/subscriptions.txt";
}

std::string CalendarSubscriptions::CopyPath(const std::string& id) const
{
    return m_folder + "/" + id + ".ics";
}

bool CalendarSubscriptions::Load()
{
    // Cleared first, so a failed read leaves no subscriptions rather than a mix of old and new.
    m_list.clear();
    m_items.clear();
    std::string text;
    // No list file yet means no subscriptions, which counts as success.
    if (!FileExists(ListPath()))
        return true;
    if (!ReadFile(ListPath(), text))
        return false;
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> f = Split(line, '\t');
        // Lines with fewer than seven fields or an empty id are skipped. This includes the empty
        // part after the last "\n"; fields past the seventh are ignored.
        if (f.size() < 7 || f[0].empty())
            continue;
        CalendarSubscription s;
        s.id = f[0];
        // strtoul and atoll give 0 for text they cannot read. A damaged lastGood therefore reads
        // as never fetched, and Due picks it at once.
        s.rgb = static_cast<std::uint32_t>(std::strtoul(f[1].c_str(), nullptr, 16));
        s.lastGood = std::atoll(f[2].c_str());
        s.lastTry = std::atoll(f[3].c_str());
        s.address = f[4];
        s.name = f[5];
        s.error = f[6];
        m_list.push_back(s);
        // A missing or unreadable copy leaves the subscription in the list with no items; its days
        // stay empty until a fetch is applied.
        ReadCopy(s);
    }
    return true;
}

void CalendarSubscriptions::ReadCopy(const CalendarSubscription& subscription)
{
    std::string text;
    if (!ReadFile(CopyPath(subscription.id), text))
        return;
    if (std::shared_ptr<Items> items = ReadItems(text))
        m_items[subscription.id] = std::move(items);
}

bool CalendarSubscriptions::SaveList() const
{
    std::string text;
    for (const CalendarSubscription& s : m_list) {
        // Same field order that Load reads: id, colour as six hex digits, the two times, address,
        // name, error.
        text += Field(s.id) + "\t" + Format("%06X", s.rgb) + "\t" + std::to_string(s.lastGood) +
                "\t" + std::to_string(s.lastTry) + "\t" + Field(s.address) + "\t" + Field(s.name) +
                "\t" + Field(s.error) + "\n";
    }
    std::error_code error;
    // Its error is ignored; a folder that cannot be made shows up as WriteFileAtomic failing.
    std::filesystem::create_directories(m_folder, error);
    return WriteFileAtomic(ListPath(), text);
}

const CalendarSubscription* CalendarSubscriptions::Find(const std::string& id) const
{
    const auto found =
        std::find_if(m_list.begin(), m_list.end(), [&](const auto& s) { return s.id == id; });
    return found == m_list.end() ? nullptr : &*found;
}

std::string CalendarSubscriptions::FetchAddress(const std::string& typed, std::string& why)
{
    const std::string address(TrimWhiteSpace(typed));
    const std::string lower = ToLowerAscii(address);
    std::string fetched;
    if (lower.starts_with("webcal://"))
        fetched = "https://" + address.substr(9);
    else if (lower.starts_with("webcals://"))
        fetched = "https://" + address.substr(10);
    else if (lower.starts_with("https://") || lower.starts_with("http://"))
        fetched = address;
    if (fetched.empty() || HostOf(fetched).empty()) {
        why = "\"" + address +
              "\" is not the address of a published calendar: it must begin with webcal://, "
              "https:// or http://.";
        return {};
    }
    if (fetched.find_first_of(" \t\r\n") != std::string::npos) {
        why = "\"" + address + "\" holds blanks; an address has none.";
        return {};
    }
    return fetched;
}

std::string CalendarSubscriptions::Add(const std::string& typed, std::string& why)
{
    const std::string address(TrimWhiteSpace(typed));
    if (FetchAddress(address, why).empty())
        return {};
    for (const CalendarSubscription& s : m_list) {
        if (EqualsIgnoreCase(s.address, address)) {
            why = "You already subscribe to " + address + " (\"" + s.name + "\").";
            return {};
        }
    }
    CalendarSubscription subscription;
    // Takes the lowest free number. After s1 is removed from s1 and s2, the next Add gets s1
    // again, and with it the copy path s1.ics.
    for (int n = 1;; ++n) {
        subscription.id = "s" + std::to_string(n);
        if (!Find(subscription.id))
            break;
    }
    subscription.address = address;
    subscription.name = HostOf(address);
    // When all eight colours are taken, the first one is used again.
    subscription.rgb = kColours[0];
    for (const std::uint32_t colour : kColours) {
        if (std::none_of(m_list.begin(), m_list.end(),
                         [&](const auto& s) { return s.rgb == colour; })) {
            subscription.rgb = colour;
            break;
        }
    }
    m_list.push_back(subscription);
    // The new entry is only kept when the list file was written.
    if (!SaveList()) {
        m_list.pop_back();
        why = "The list of subscriptions could not be written in " + m_folder + ".";
        return {};
    }
    return subscription.id;
}

bool CalendarSubscriptions::Remove(const std::string& id)
{
    const auto found =
        std::find_if(m_list.begin(), m_list.end(), [&](const auto& s) { return s.id == id; });
    if (found == m_list.end())
        return false;
    const CalendarSubscription removed = *found;
    m_list.erase(found);
    if (!SaveList()) {
        // On a failed save the entry is put back at the front of the list.
        m_list.insert(m_list.begin(), removed);
        return false;
    }
    // Items and copy go only after the list is saved. A copy that cannot be deleted is only
    // logged, and Remove still returns true.
    m_items.erase(id);
    if (FileExists(CopyPath(id)) && !RemoveFile(CopyPath(id)))
        Log("CalendarSubscriptions::Remove()", "the copy " + CopyPath(id) + " stays behind");
    return true;
}

CalendarSubscriptions::Fetched CalendarSubscriptions::Fetch(const std::string& id,
                                                            const std::string& address,
                                                            std::stop_token stop)
{
    Fetched fetched;
    fetched.id = id;
    // Stamped before the network wait; Apply records it as lastTry and, on success, as lastGood.
    fetched.when = static_cast<std::int64_t>(Clock::UnixNow());
    std::string why;
    const std::string url = FetchAddress(address, why);
    if (url.empty()) {
        fetched.error = why;
        return fetched;
    }
    const RetrieveResult answer = Retrieve(url, stop);
    if (!answer.online) {
        fetched.error = "the computer is offline.";
        return fetched;
    }
    if (!answer.error.empty()) {
        fetched.error = "the address could not be fetched (" + answer.error + ").";
        return fetched;
    }
    // The same checks as an import: a whole calendar in UTF-8, not nested beyond reason, that
    // libical reads.
    IcalReport report;
    // The parse is a check only: just the report is used. The answer text is kept verbatim and
    // mapped again by ReadItems in Apply.
    IcalImport::Parse(answer.text, "", report);
    if (!report.ok) {
        fetched.error =
            "the answer is no calendar Daybrook can read (" + NotACalendar(report) + ").";
        return fetched;
    }
    fetched.text = answer.text;
    fetched.name = CalendarName(answer.text);
    return fetched;
}

bool CalendarSubscriptions::Apply(const Fetched& fetched)
{
    const auto found = std::find_if(m_list.begin(), m_list.end(),
                                    [&](const auto& s) { return s.id == fetched.id; });
    if (found == m_list.end())
        return true; // unsubscribed while it was fetched
    CalendarSubscription& s = *found;
    // Every applied fetch updates lastTry and replaces the error, so a good one clears an earlier
    // failure.
    s.lastTry = fetched.when;
    s.error = fetched.error;
    bool written = true;
    if (fetched.error.empty()) {
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
        // lastGood, name and items change only after the copy is on disk. If ReadItems then yields
        // nothing, the previous items stay shown.
        if (WriteFileAtomic(CopyPath(s.id), fetched.text)) {
            s.lastGood = fetched.when;
            if (!fetched.name.empty())
                s.name = fetched.name;
            if (std::shared_ptr<Items> items = ReadItems(fetched.text))
                m_items[s.id] = std::move(items);
        } else {
            s.error = "the copy could not be written in " + m_folder + ".";
            written = false;
        }
    }
    if (!s.error.empty())
        Log("CalendarSubscriptions::Apply()", s.address + ": " + s.error);
    // The list is saved even when the copy was not, so the new lastTry and error persist; false
    // when either write failed.
    return SaveList() && written;
}

std::vector<std::string> CalendarSubscriptions::Due(std::int64_t now) const
{
    std::vector<std::string> due;
    for (const CalendarSubscription& s : m_list) {
        // A failing address is tried again after an hour, not at every check.
        const bool triedLately = s.lastTry > 0 && now - s.lastTry < 3600;
        // Example: lastGood is 90000 s ago (over kRefreshSeconds) and lastTry is 1800 s ago, so it
        // is not due yet. Once lastTry is 3600 s ago it is. A never-fetched subscription with no
        // try is due at once.
        if ((s.lastGood == 0 || now - s.lastGood >= kRefreshSeconds) && !triedLately)
            due.push_back(s.id);
    }
    return due;
}

std::shared_ptr<const SubscribedDays> CalendarSubscriptions::Days(const CalDate& today) const
{
    auto days = std::make_shared<SubscribedDays>();
    // 366 days back, the same reach as keepPastDays in ReadItems.
    CalDate first = today;
    for (int i = 0; i < 366; ++i)
        first.PrevDay();
    // 1098 days from first: the year back, today, and about two years ahead.
    constexpr int kDaysShown = 366 * 3;
    for (const CalendarSubscription& s : m_list) {
        const auto found = m_items.find(s.id);
        if (found == m_items.end())
            continue;
        const Items& items = *found->second;
        // Items on one date go straight to their day; only rules are checked day by day.
        std::vector<const SpecialEvent*> ruleEvents;
        std::vector<const std::pair<ReminderEntry, std::string>*> ruleReminders;
        for (const SpecialEvent& event : items.events) {
            // Fixed dates with a year and month go straight to their day, even outside the shown
            // window. Fixed dates without a year are treated as rules.
            if (event.kind == SpecialEvent::kFixedDate && event.year != 0 && event.month != 0)
                days->Add(CalDate(event.year, event.month, event.day),
                          {event.description, s.rgb, s.name});
            else
                ruleEvents.push_back(&event);
        }
        for (const auto& reminder : items.reminders) {
            // One-off reminders go straight to their date; repeats are checked on each shown day.
            if (reminder.first.kind == RecurKind::Once)
                days->Add(CalDate(reminder.first.year, reminder.first.month, reminder.first.day),
                          {reminder.second, s.rgb, s.name});
            else
                ruleReminders.push_back(&reminder);
        }
        if (ruleEvents.empty() && ruleReminders.empty())
            continue;
        CalDate day = first;
        // Each shown day is tested against every rule, so the work is days times rules per
        // subscription.
        for (int i = 0; i < kDaysShown; ++i, day.NextDay()) {
            for (const SpecialEvent* event : ruleEvents) {
                if (event->FallsOn(day.Day(), day.Month(), day.Year()))
                    days->Add(day, {event->description, s.rgb, s.name});
            }
            for (const auto* reminder : ruleReminders) {
                if (reminder->first.FallsOn(day))
                    days->Add(day, {reminder->second, s.rgb, s.name});
            }
        }
    }
    return days;
}

std::string CalendarSubscriptions::StatusText(const CalendarSubscription& s)
{
    std::string text = s.name + " — " + s.address + " — ";
    // lastGood 0 reads as never fetched, whatever lastTry holds.
    if (s.lastGood > 0) {
        const std::time_t when = static_cast<std::time_t>(s.lastGood);
        std::tm tm{};
        // The time is shown in the computer's local zone.
        localtime_r(&when, &tm);
        text += "updated " + FormatDateText("%b %d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
                ", " + TimeText(tm.tm_hour, tm.tm_min);
    } else {
        text += "not fetched yet";
    }
    if (!s.error.empty())
        text += (s.lastGood > 0 ? "; the last refresh failed, the last good copy is shown: "
                                : "; it failed: ") +
                s.error;
    return text;
}

} // namespace daybrook
