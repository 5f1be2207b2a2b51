// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/WeatherFeed.h"

#include <string>
#include <vector>

namespace daybrook {

// One place the service found: the name shown in the list (plain text) and its location id.
struct LocationMatch {
    std::string name;
    std::string id;
};

// What the "Find Location" list shows.
struct LocationList {
    std::vector<LocationMatch> entries;
    int selected = -1; // the entry whose id is the current location, or -1
};

// The location search answer, cached like any feed so the last result shows again.
class LocationSearch : public WeatherFeed {
public:
    // Loads "Location.xml" from cacheFolder (which ends with "/").
    explicit LocationSearch(const std::string& cacheFolder);

    static std::string Address(const std::string& host, const std::string& text);
    // Remembers the text and downloads the matches; on failure the cached result stays.
    bool Search(const std::string& text, const std::string& host, std::stop_token stop = {});
    // Every "loc" of the answer in order, the one with currentId selected. True when any.
    bool FillList(LocationList& list, const std::string& currentId) const;

    const std::string& SearchText() const { return m_searchText; }
    // The service's error text of the last failed search; empty when it sent none.
    const std::string& ErrorText() const { return m_errorText; }

private:
    std::string m_searchText;
    std::string m_errorText;
};

} // namespace daybrook
