// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct Fts5Tokenizer;
struct fts5_tokenizer;

namespace daybrook {

// Splits texts into words exactly as the search index does (SQLite's unicode61 tokenizer,
// lower case, Latin accents removed), so that what the index found can be checked and
// highlighted on the item's own text. Holds a private in-memory SQLite connection.
class FindTokenizer {
public:
    struct Token {
        std::string folded; // the word as the index files it
        int begin = 0;      // its bytes in the text
        int end = 0;
    };

    FindTokenizer();
    ~FindTokenizer();
    FindTokenizer(const FindTokenizer&) = delete;
    FindTokenizer& operator=(const FindTokenizer&) = delete;

    // False when SQLite offers no FTS5: then every text has no words.
    bool Ok() const { return m_tokenizer != nullptr; }
    std::vector<Token> Tokens(std::string_view text) const;

    // True when the word is written in a script without spaces between words (Chinese,
    // Japanese, Korean): the tokenizer keeps such a run as one word, so a word inside it is
    // found as a part of a word.
    static bool IsUnspacedScript(std::string_view word);

private:
    sqlite3* m_db = nullptr;
    fts5_tokenizer* m_api = nullptr;
    Fts5Tokenizer* m_tokenizer = nullptr;
};

} // namespace daybrook
