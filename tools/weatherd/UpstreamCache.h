// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace daybrook::weatherd {

// Upstream answers kept on disk, one file per key, each stamped with the time it was fetched,
// so that a source on the internet is asked at most once per key within the age the caller
// allows, across restarts too. Only one fetch per key runs at a time: callers that arrive while
// it runs wait for it and share its result instead of asking again.
class UpstreamCache {
public:
    struct Entry {
        bool ok = false;
        std::string body;
        std::string error; // the reason, when not ok
    };
    using Fetch = std::function<Entry()>;

    // folder is created when the first answer is stored; an empty folder keeps nothing.
    explicit UpstreamCache(std::string folder);

    // The body stored under key when it was fetched no more than maxAgeSeconds before now;
    // otherwise the result of fetch, stored when it is ok. A failed fetch is never stored and
    // never replaces a stored answer.
    Entry Get(const std::string& key, std::int64_t maxAgeSeconds, std::int64_t now,
              const Fetch& fetch);

    // The stored body under key whatever its age; false when there is none.
    bool Stored(const std::string& key, std::string& body) const;
    // Stores body under key as fetched at now.
    bool Store(const std::string& key, std::int64_t now, const std::string& body);

    const std::string& Folder() const { return m_folder; }

private:
    struct Flight {
        std::mutex mutex;
        std::condition_variable done;
        bool busy = false;
        std::uint64_t generation = 0;
        Entry last;
        // The last good answer, so that an unwritable cache folder still spares the upstream.
        std::string body;
        std::int64_t fetched = 0;
        bool held = false;
    };

    std::shared_ptr<Flight> FlightFor(const std::string& key);
    bool Read(const std::string& key, std::int64_t& fetched, std::string& body) const;
    std::string PathOf(const std::string& key) const;

    const std::string m_folder;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Flight>> m_flights;
};

} // namespace daybrook::weatherd
