// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/XmlDocument.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

namespace daybrook {

// The degree sign the weather texts use.
inline constexpr const char* kDegreeSign = "\xC2\xB0";

// The common part of every weather feed: the last good answer as raw text, its parse, the time
// it was fetched and a cache file "<feed name>.xml" in the cache folder whose modification time
// is that time, so that a restart shows the last data again with its true age. The cache folder
// is the settings' CacheFolder(), handed in by whoever makes the feed.
//
// The worker thread replaces the data while the user-interface thread reads it: every answer is
// parsed aside and swapped in as one immutable snapshot under a lock.
class WeatherFeed {
public:
    struct Data {
        std::string xml; // the answer's bytes exactly as received or read from the cache
        XmlDocument document;
        std::time_t time = 0; // seconds since 1970 (UTC); 0 when there is no data
    };

    // The values of one answer. A reading holds its snapshot, so everything read from it
    // belongs to that answer however often the worker swaps new data in meanwhile: a display
    // reads each feed through one reading per refresh. Each feed's Reading adds its values.
    class Reading {
    public:
        explicit Reading(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

        bool HasData() const { return !m_data->xml.empty(); }
        std::time_t DataTime() const { return m_data->time; }
        // Whole minutes since the data was fetched; -1 when there is none.
        int AgeMinutes() const;
        const XmlDocument& Document() const { return m_data->document; }

    protected:
        std::shared_ptr<const Data> m_data;
    };

    // Loads the cache file cacheFolder + feedName + ".xml" (cacheFolder ends with "/"); answers
    // without topElement ("weather", "search") are refused.
    WeatherFeed(std::string feedName, std::string topElement, const std::string& cacheFolder);
    // Saves when dirty.
    virtual ~WeatherFeed();
    WeatherFeed(const WeatherFeed&) = delete;
    WeatherFeed& operator=(const WeatherFeed&) = delete;

    // One GET of address. On success the answer becomes the feed's data, stamped now. Offline,
    // a failed transfer, an empty body, the service's error answer ("error"/"err", whose text
    // goes to errorText) or an answer without the top element leave the data as it was.
    bool Download(const std::string& address, std::string* errorText = nullptr,
                  std::stop_token stop = {});
    // Empties the data (time 0); the next Save removes the cache file.
    void Clear();
    // Writes the cache file when dirty: atomically, then its time set to the data time. An
    // empty feed removes the file. False when the folder or the file cannot be written.
    [[nodiscard]] bool Save();

    // Whole minutes since the data was fetched; -1 when there is none.
    int AgeMinutes() const;
    std::time_t DataTime() const;
    std::string XmlText() const;
    bool HasData() const;
    bool IsDirty() const;
    std::string RequestAddress() const;
    const std::string& FeedName() const { return m_name; }
    const std::string& CacheFilePath() const { return m_cachePath; }

    // The current data; it never changes under the holder, so several values read from one
    // snapshot always belong to the same answer.
    std::shared_ptr<const Data> Snapshot() const;

private:
    void LoadCache();

    const std::string m_name;
    const std::string m_topElement;
    const std::string m_cachePath;

    mutable std::mutex m_mutex;
    std::shared_ptr<const Data> m_data;
    std::string m_requestAddress;
    std::uint64_t m_generation = 0;      // counts changes of m_data
    std::uint64_t m_savedGeneration = 0; // the generation the cache file holds
    std::mutex m_saveMutex;
};

// True when text is a number as the service writes one: digits and points, with an optional
// leading minus sign. The empty text counts as numeric; callers test emptiness first.
bool IsNumericText(std::string_view text);

} // namespace daybrook
