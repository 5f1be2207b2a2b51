// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/SubscribedDays.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace daybrook {

// One published calendar the user subscribed to.
struct CalendarSubscription {
    std::string id;      // "s1", "s2", ...: names the kept copy
    std::string address; // as typed: webcal://, https:// or http://
    std::string name;    // the calendar's own name (X-WR-CALNAME), else the address's host
    std::uint32_t rgb = 0;
    std::int64_t lastGood = 0; // Unix time of the last copy taken; 0: none yet
    std::int64_t lastTry = 0;  // Unix time of the last fetch, good or not
    std::string error;         // why the last fetch failed; "" when it did not
};

// The calendars the user subscribed to: a list file and the last good copy of each calendar
// in a folder of the data folder ("Subscriptions/"). Fetching waits on the network and runs
// off the user-interface thread (Fetch is static and touches no member); everything else runs
// on one thread. The events are shown, never stored with the user's own items.
class CalendarSubscriptions {
public:
    // A calendar is fetched again when its last copy is this old.
    static constexpr std::int64_t kRefreshSeconds = 24 * 3600;

    // folder: where the list and the copies are kept (made when needed).
    explicit CalendarSubscriptions(std::string folder);

    // Reads the list and the kept copies. False when the list exists but cannot be read.
    bool Load();
    const std::vector<CalendarSubscription>& List() const { return m_list; }
    const CalendarSubscription* Find(const std::string& id) const;

    // The address that is fetched for a typed one (webcal:// becomes https://); "" with why
    // when it is no web address of a calendar.
    static std::string FetchAddress(const std::string& typed, std::string& why);
    // Adds a subscription (not fetched yet) and saves the list: its id, or "" with why.
    std::string Add(const std::string& typed, std::string& why);
    // Removes the subscription and its copy, and with them exactly its events.
    [[nodiscard]] bool Remove(const std::string& id);

    struct Fetched {
        std::string id;
        std::int64_t when = 0;
        std::string text;  // the calendar, when it is one
        std::string name;  // its X-WR-CALNAME
        std::string error; // why it is not taken; "" when it is
    };
    // One GET of the subscription's address with the weather's limits (time-outs, size), and
    // a check that the answer is a calendar Daybrook can read. Any thread.
    static Fetched Fetch(const std::string& id, const std::string& address,
                         std::stop_token stop = {});
    // A good fetch replaces the kept copy; a failed one keeps it and records why. False when
    // the copy or the list cannot be written (the old copy stays).
    [[nodiscard]] bool Apply(const Fetched& fetched);

    // Ids whose last copy is older than a day at now (Unix time), or that have none.
    std::vector<std::string> Due(std::int64_t now) const;

    // Every subscription's events by day, around today: a year back, two years ahead.
    std::shared_ptr<const SubscribedDays> Days(const CalDate& today) const;

    // The report line of one subscription, for the manage dialog.
    static std::string StatusText(const CalendarSubscription& subscription);

private:
    std::string ListPath() const;
    std::string CopyPath(const std::string& id) const;
    [[nodiscard]] bool SaveList() const;
    void ReadCopy(const CalendarSubscription& subscription);

    std::string m_folder;
    std::vector<CalendarSubscription> m_list;
    // The items of each kept copy, read once: what each day shows is found from them.
    struct Items;
    static std::shared_ptr<Items> ReadItems(const std::string& text);
    std::map<std::string, std::shared_ptr<const Items>> m_items;
};

} // namespace daybrook
