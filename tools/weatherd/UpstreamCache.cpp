// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "UpstreamCache.h"

#include "platform/FileSystem.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace daybrook::weatherd {

// An empty folder turns off every disk read and write below, leaving only the in-memory copy that
// each flight keeps.
UpstreamCache::UpstreamCache(std::string folder) : m_folder(std::move(folder)) {}

std::string UpstreamCache::PathOf(const std::string& key) const
{
    std::string name;
    // Characters other than letters, digits, '-' and '.' become '_', so the key "forecast?lat=1"
    // names the file "forecast_lat_1.json" in the folder; the cast to unsigned char keeps isalnum
    // defined for bytes above 127.
    for (char c : key)
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' ? c : '_';
    return m_folder + "/" + name + ".json";
}

std::shared_ptr<UpstreamCache::Flight> UpstreamCache::FlightFor(const std::string& key)
{
    std::lock_guard lock(m_mutex);
    // operator[] creates an empty slot on a key's first use, and the map keeps it, so later
    // callers of the same key meet the same mutex and condition; the shared pointer lets a caller
    // keep using its flight after m_mutex is released.
    std::shared_ptr<Flight>& flight = m_flights[key];
    if (!flight)
        flight = std::make_shared<Flight>();
    return flight;
}

// A stored file is the fetch time in unix seconds on the first line, then the answer.
bool UpstreamCache::Read(const std::string& key, std::int64_t& fetched, std::string& body) const
{
    if (m_folder.empty())
        return false;
    std::string bytes;
    if (!ReadFile(PathOf(key), bytes))
        return false;
    const auto newline = bytes.find('\n');
    // The stamp line must hold 1 to 20 characters, enough for any signed 64-bit value; a file
    // without a newline, such as one cut short, counts as absent.
    if (newline == std::string::npos || newline == 0 || newline > 20)
        return false;
    char* end = nullptr;
    fetched = std::strtoll(bytes.c_str(), &end, 10);
    // strtoll has to stop exactly at the newline, so a stamp such as "12x" makes the whole file
    // count as absent.
    if (end != bytes.c_str() + newline)
        return false;
    body = bytes.substr(newline + 1);
    return true;
}

bool UpstreamCache::Stored(const std::string& key, std::string& body) const
{
    std::int64_t fetched = 0;
    return Read(key, fetched, body);
}

bool UpstreamCache::Store(const std::string& key, std::int64_t now, const std::string& body)
{
    if (m_folder.empty())
        return false;
    std::error_code error;
    // The error_code overload reports failure instead of throwing, so a folder that cannot be made
    // does not escape as an exception.
    std::filesystem::create_directories(m_folder, error);
    return WriteFileAtomic(PathOf(key), std::to_string(now) + "\n" + body);
}

UpstreamCache::Entry UpstreamCache::Get(const std::string& key, std::int64_t maxAgeSeconds,
                                        std::int64_t now, const Fetch& fetch)
{
    const std::shared_ptr<Flight> flight = FlightFor(key);
    std::unique_lock lock(flight->mutex);
    // A fetch for this key is running: wait until its generation moves on and return what it got,
    // ok or not, instead of asking the upstream again. Waiting on the generation rather than on
    // busy keeps a waiter from missing the result when another fetch starts before it wakes.
    if (flight->busy) {
        const std::uint64_t generation = flight->generation;
        flight->done.wait(lock, [&] { return flight->generation != generation; });
        return flight->last;
    }
    // A stamp in the future (a clock set back) does not count as fresh.
    const auto fresh = [&](std::int64_t fetched) {
        // With now 1000 and maxAgeSeconds 600, a stamp of 500 is fresh, 300 is stale and 1200 is
        // stale.
        return fetched <= now && now - fetched <= maxAgeSeconds;
    };
    // The memory copy is checked before the disk, so an answer that could not be written still
    // serves later calls.
    if (flight->held && fresh(flight->fetched))
        return Entry{true, flight->body, {}};
    std::int64_t fetched = 0;
    Entry stored;
    if (Read(key, fetched, stored.body) && fresh(fetched)) {
        stored.ok = true;
        return stored;
    }
    // busy is set before the lock is released, so callers that arrive during the fetch wait
    // instead of starting their own.
    flight->busy = true;
    lock.unlock();
    Entry entry;
    try {
        entry = fetch();
    } catch (...) {
        // Waiters must never hang on a fetch that went wrong in an unexpected way.
        entry = Entry{false, {}, "the answer could not be handled"};
    }
    // The write happens while busy is still set, so no second fetch for this key can run alongside
    // it.
    if (entry.ok)
        Store(key, now, entry.body);
    lock.lock();
    // A failed entry reaches waiters only through last and leaves body, fetched and held
    // unchanged.
    if (entry.ok) {
        flight->body = entry.body;
        flight->fetched = now;
        flight->held = true;
    }
    flight->last = entry;
    // The new generation is what releases the waiters' predicate.
    ++flight->generation;
    flight->busy = false;
    flight->done.notify_all();
    return entry;
}

} // namespace daybrook::weatherd
