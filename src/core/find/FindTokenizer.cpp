// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "find/FindTokenizer.h"

#include <cstdint>
#include <memory>
#include <sqlite3.h>

namespace daybrook {

namespace {

// The same options as the index table's tokenize=.
const char* kOptions[] = {"remove_diacritics", "2"};

// Called by the FTS5 tokenizer once per token. Colocated tokens are extra forms at the same place
// and are skipped, so each word of the text appears once. begin and end are byte offsets into the
// tokenized text.
int AddToken(void* context, int flags, const char* token, int size, int begin, int end)
{
    if ((flags & FTS5_TOKEN_COLOCATED) == 0) {
        auto* tokens = static_cast<std::vector<FindTokenizer::Token>*>(context);
        tokens->push_back({std::string(token, static_cast<std::size_t>(size)), begin, end});
    }
    return SQLITE_OK;
}

// The documented SQLite way to reach the FTS5 API: the fts5() SQL function writes its fts5_api
// pointer through a pointer bound with type "fts5_api_ptr". If the library has no FTS5, prepare
// fails and the result is nullptr.
fts5_api* FtsApi(sqlite3* db)
{
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    return api;
}

// The code point that starts at text[at], or 0 for a malformed sequence.
char32_t CodePointAt(std::string_view text, std::size_t& at)
{
    // The lead byte says how many continuation bytes follow, and its payload bits are masked to
    // fit. For example, lead 0xE3 gives more 2 and mask 0x3F >> 2 = 0x0F. A stray continuation
    // byte gives 0 and advances one byte. A sequence cut short by the end of text returns the bits
    // read so far.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0)
        return 0;
    char32_t code = lead & (0x3F >> more);
    for (; more > 0 && at < text.size(); --more)
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return code;
}

} // namespace

FindTokenizer::FindTokenizer()
{
    // Any failure in the constructor returns with m_tokenizer null, which makes Ok() false and
    // Tokens() return nothing.
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        return;
    fts5_api* api = FtsApi(m_db);
    void* user = nullptr;
    fts5_tokenizer tokenizer{};
    if (!api || api->xFindTokenizer(api, "unicode61", &user, &tokenizer) != SQLITE_OK)
        return;
    // The tokenizer's function table is copied to the heap so that m_api can own it. It is
    // released into m_api only after xCreate succeeds; otherwise the unique_ptr frees it.
    auto held = std::make_unique<fts5_tokenizer>(tokenizer);
    if (held->xCreate(user, kOptions, 2, &m_tokenizer) != SQLITE_OK) {
        m_tokenizer = nullptr;
        return;
    }
    m_api = held.release();
}

FindTokenizer::~FindTokenizer()
{
    // xDelete is called only for a tokenizer that xCreate made, and before m_api, whose function
    // it calls, is deleted.
    if (m_tokenizer)
        m_api->xDelete(m_tokenizer);
    delete m_api;
    sqlite3_close(m_db);
}

std::vector<FindTokenizer::Token> FindTokenizer::Tokens(std::string_view text) const
{
    std::vector<Token> tokens;
    if (m_tokenizer && !text.empty()) {
        // Tokens are collected in text order through AddToken.
        m_api->xTokenize(m_tokenizer, &tokens, FTS5_TOKENIZE_DOCUMENT, text.data(),
                         static_cast<int>(text.size()), AddToken);
    }
    return tokens;
}

// True if any code point lies in one of the ranges, so a word mixing Latin letters with one
// ideograph counts as unspaced.
bool FindTokenizer::IsUnspacedScript(std::string_view word)
{
    for (std::size_t at = 0; at < word.size();) {
        const char32_t code = CodePointAt(word, at);
        if ((code >= 0x3040 && code <= 0x30FF) ||   // Hiragana, Katakana
            (code >= 0x3400 && code <= 0x4DBF) ||   // CJK extension A
            (code >= 0x4E00 && code <= 0x9FFF) ||   // CJK unified ideographs
            (code >= 0xAC00 && code <= 0xD7AF) ||   // Hangul syllables
            (code >= 0xF900 && code <= 0xFAFF) ||   // CJK compatibility ideographs
            (code >= 0x20000 && code <= 0x3FFFF)) { // CJK extensions B and later
            return true;
        }
    }
    return false;
}

} // namespace daybrook
