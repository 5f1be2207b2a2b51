// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "find/FindMatch.h"
#include "find/FindQuery.h"
#include "find/FindTokenizer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace daybrook {

class Database;
struct SpecialEvent;
class SubscribedDays;

// Finds the notes, reminders and todo items of the database through its search index, and
// the special events it was handed, for what the user types. Works on the database's own
// connection; reads only.
class Finder {
public:
    explicit Finder(Database& database);

    // The special events to search (read again by the caller whenever their list changes);
    // their dates are taken in the year of today. The subscribed calendars' events, when
    // given, are found on each day they fall on; an event of the account's calendars once, on
    // its first day from today on (else its last day before).
    void SetSpecialEvents(const std::vector<SpecialEvent>& events, const CalDate& today,
                          const SubscribedDays* subscribed = nullptr,
                          const SubscribedDays* accountEvents = nullptr);

    // Every item matching the query, newest first; items without a date come last. Empty for
    // an empty query or one of exclusions alone. False in ok (and what was found) when the
    // database could not be read.
    std::vector<FindMatch> Find(std::string_view query, bool* ok = nullptr) const;

    // The byte ranges of text to show as matching (begin, end), for the same query.
    std::vector<std::pair<int, int>> Highlights(std::string_view query,
                                                std::string_view text) const;

    const FindTokenizer& Tokenizer() const { return m_tokenizer; }

private:
    struct EventEntry {
        FindMatch match;
        std::vector<FindTokenizer::Token> tokens;
    };

    void FindInDatabase(const FindQuery& query, std::vector<FindMatch>& found) const;

    Database& m_database;
    FindTokenizer m_tokenizer;
    std::vector<EventEntry> m_events;
};

} // namespace daybrook
