// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "find/FindTokenizer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace daybrook {

// What the user typed in the find field: words in any order, each found as the start of a
// word ("plumb" finds "plumber"); "a quoted phrase" for those exact words one after another;
// -word or -"a phrase" to leave out the items holding it. Case and Latin accents do not count.
// Words of Chinese or Japanese are found anywhere inside a run of such characters.
class FindQuery {
public:
    struct Term {
        std::vector<std::string> words; // as the tokenizer files them
        bool quoted = false;            // exact words; else the last one may be a word's start
        bool excluded = false;
    };

    FindQuery(const FindTokenizer& tokenizer, std::string_view text);

    const std::vector<Term>& Terms() const { return m_terms; }
    // True when some term asks for items (exclusions alone find nothing).
    bool FindsAnything() const;

    // The FTS5 expression that finds every item the query can match (perhaps a few more),
    // or "" when the index cannot narrow the search (only words of unspaced scripts).
    std::string IndexExpression() const;
    // True when the index's answer is exactly the query's, so no item needs checking.
    bool IndexIsExact() const;

    // Whether the text's words match the query.
    bool Matches(const std::vector<FindTokenizer::Token>& tokens) const;
    // The byte ranges of the text (begin, end) that match a word the query asks for, in order.
    std::vector<std::pair<int, int>> Highlights(const std::vector<FindTokenizer::Token>& tokens,
                                                std::string_view text) const;

private:
    bool TermMatches(const Term& term, const std::vector<FindTokenizer::Token>& tokens) const;

    std::vector<Term> m_terms;
};

} // namespace daybrook
