// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/LocationSearch.h"

#include "platform/HttpClient.h"
#include "weather/WeatherText.h"

namespace daybrook {

LocationSearch::LocationSearch(const std::string& cacheFolder)
    : WeatherFeed("Location", "search", cacheFolder)
{
}

std::string LocationSearch::Address(const std::string& host, const std::string& text)
{
    // Only the text is percent-encoded, so spaces or "&" in it cannot break the query. host is
    // joined as given.
    return host + "/search/search?where=" + PercentEncode(text);
}

bool LocationSearch::Search(const std::string& text, const std::string& host, std::stop_token stop)
{
    // The text is kept even when the download fails, so SearchText() can then name a search whose
    // matches are not the ones cached.
    m_searchText = text;
    return Download(Address(host, text), &m_errorText, stop);
}

bool LocationSearch::FillList(LocationList& list, const std::string& currentId) const
{
    list.entries.clear();
    list.selected = -1;
    // One snapshot serves the whole loop, so every entry comes from the same answer even if the
    // worker swaps in a new one meanwhile.
    const auto data = Snapshot();
    std::string name;
    std::string id;
    // Far more matches than any search gives; a hostile answer cannot make the list endless.
    constexpr int kMaxMatches = 1000;
    // The loop stops at the first index without a match, or at the first match with an empty name;
    // no entry after either is listed.
    for (int index = 0;
         index < kMaxMatches && data->document.NthMatch({"search", "loc"}, index, "id", name, id) &&
         !name.empty();
         ++index) {
        // Only the first entry with the current id is selected. Its index is the size of the list
        // just before it is added.
        if (list.selected < 0 && !currentId.empty() && id == currentId)
            list.selected = static_cast<int>(list.entries.size());
        list.entries.push_back({WeatherPlainText(name), id});
    }
    return !list.entries.empty();
}

} // namespace daybrook
