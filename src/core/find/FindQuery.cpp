// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "find/FindQuery.h"

#include <algorithm>

namespace daybrook {

namespace {

// Only these four ASCII characters separate terms; any other character belongs to a term and is
// left for the tokenizer to split.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// FTS5 string syntax: the word is enclosed in double quotes and an inner quote is doubled, so
// say"hi becomes "say""hi".
std::string Quoted(const std::string& word)
{
    std::string quoted = "\"";
    for (const char c : word) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// One word of a term against one word of the text.
bool WordMatches(const std::string& wanted, bool wordStart, const std::string& word)
{
    // An unspaced-script word may sit anywhere inside a token, since the tokenizer keeps such a
    // run whole. Otherwise the word is a prefix when wordStart is set ("plumb" against "plumber")
    // and must be equal otherwise.
    if (FindTokenizer::IsUnspacedScript(wanted))
        return word.find(wanted) != std::string::npos;
    return wordStart ? word.starts_with(wanted) : word == wanted;
}

} // namespace

FindQuery::FindQuery(const FindTokenizer& tokenizer, std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
            continue;
        }
        Term term;
        // A minus excludes only when something follows it directly; "- x" leaves the minus as a
        // term of its own.
        if (text[at] == '-' && at + 1 < text.size() && !IsSpace(text[at + 1])) {
            term.excluded = true;
            ++at;
        }
        std::string_view part;
        // An unclosed quote runs to the end of the text; at then passes text.size() and the loop
        // ends.
        if (text[at] == '"') {
            term.quoted = true;
            const std::size_t close = text.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            part = text.substr(at + 1, end - at - 1);
            at = end + 1;
        } else {
            std::size_t end = at;
            while (end < text.size() && !IsSpace(text[end]))
                ++end;
            part = text.substr(at, end - at);
            at = end;
        }
        // One typed term may give several words ("o'brien" gives two). A term giving no words,
        // such as lone punctuation, is dropped.
        for (const FindTokenizer::Token& token : tokenizer.Tokens(part))
            term.words.push_back(token.folded);
        if (!term.words.empty())
            m_terms.push_back(std::move(term));
    }
}

bool FindQuery::FindsAnything() const
{
    return std::any_of(m_terms.begin(), m_terms.end(),
                       [](const Term& term) { return !term.excluded; });
}

// For example, plumb -"old pipe" "red van" gives "plumb"* AND "red" AND "van". The excluded phrase
// is skipped and left to Matches. Every word of an unquoted term gets a prefix star, and the words
// of a phrase are only joined with AND. The index therefore returns a superset that TermMatches
// narrows.
std::string FindQuery::IndexExpression() const
{
    std::string wanted;
    std::string unwanted;
    for (const Term& term : m_terms) {
        // A phrase left out cannot be told from its words apart by the index: checked later.
        if (term.excluded && term.words.size() > 1)
            continue;
        for (const std::string& word : term.words) {
            // Unspaced words are inside longer indexed tokens, so the index cannot find them by
            // word; they are left to the check on the item's text.
            if (FindTokenizer::IsUnspacedScript(word))
                continue;
            if (term.excluded) {
                unwanted += " NOT " + Quoted(word);
            } else {
                if (!wanted.empty())
                    wanted += " AND ";
                wanted += Quoted(word) + (term.quoted ? "" : "*");
            }
        }
    }
    // NOT parts alone are never sent. Without any wanted word the expression is "", and the caller
    // then reads every row.
    return wanted.empty() ? std::string() : wanted + unwanted;
}

// Only single, ordinary words are answered exactly by the index. A phrase needs its words next to
// each other, which the AND expression does not ensure, and an excluded phrase is not in the
// expression at all.
bool FindQuery::IndexIsExact() const
{
    return std::all_of(m_terms.begin(), m_terms.end(), [](const Term& term) {
        return term.words.size() == 1 && !FindTokenizer::IsUnspacedScript(term.words[0]);
    });
}

// Slides a window of the term's word count over the tokens and needs all words to match
// consecutive tokens. With fewer tokens than words, it returns false.
bool FindQuery::TermMatches(const Term& term, const std::vector<FindTokenizer::Token>& tokens) const
{
    const std::size_t count = term.words.size();
    for (std::size_t first = 0; first + count <= tokens.size(); ++first) {
        bool all = true;
        for (std::size_t k = 0; k < count && all; ++k) {
            // Inside a word typed with punctuation ("o'brien") only the last part may be cut.
            const bool wordStart = !term.quoted && !term.excluded && k + 1 == count;
            all = WordMatches(term.words[k], wordStart, tokens[first + k].folded);
        }
        if (all)
            return true;
    }
    return false;
}

bool FindQuery::Matches(const std::vector<FindTokenizer::Token>& tokens) const
{
    if (!FindsAnything())
        return false;
    for (const Term& term : m_terms) {
        // A wanted term that is missing, or an excluded term that is present, rejects the item at
        // once.
        if (TermMatches(term, tokens) == term.excluded)
            return false;
    }
    return true;
}

// Each token is marked at most once: by the first word of the first wanted term that matches it.
// The break stops later terms adding the same range again. Words of a phrase are marked wherever
// they occur, even apart. Ranges come in token order and are not merged.
std::vector<std::pair<int, int>>
FindQuery::Highlights(const std::vector<FindTokenizer::Token>& tokens, std::string_view text) const
{
    std::vector<std::pair<int, int>> ranges;
    for (const FindTokenizer::Token& token : tokens) {
        for (const Term& term : m_terms) {
            if (term.excluded)
                continue;
            bool marked = false;
            for (std::size_t k = 0; k < term.words.size() && !marked; ++k) {
                const std::string& wanted = term.words[k];
                // The part is searched in the token's original bytes, and only its first
                // occurrence inside the token is marked. For example, a 2-byte word found 3 bytes
                // into a token starting at 10 gives the range (13, 15).
                if (FindTokenizer::IsUnspacedScript(wanted)) {
                    // Unspaced scripts are not folded: the part is found in the text itself.
                    const std::string_view word =
                        text.substr(static_cast<std::size_t>(token.begin),
                                    static_cast<std::size_t>(token.end - token.begin));
                    const std::size_t inside = word.find(wanted);
                    if (inside != std::string_view::npos) {
                        const int begin = token.begin + static_cast<int>(inside);
                        ranges.emplace_back(begin, begin + static_cast<int>(wanted.size()));
                        marked = true;
                    }
                } else if (WordMatches(wanted, !term.quoted, token.folded)) {
                    ranges.emplace_back(token.begin, token.end);
                    marked = true;
                }
            }
            if (marked)
                break;
        }
    }
    return ranges;
}

} // namespace daybrook
