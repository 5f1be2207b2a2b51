// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/SqlDialect.h"

#include "platform/Text.h"

#include <cctype>
#include <vector>

namespace daybrook {

namespace {

enum class TokenKind { Word, Space, Quoted, Other };

struct Token {
    TokenKind kind;
    std::string text;
};

bool IsWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits at pos into value; false when there are none or too many.
bool ReadNumber(std::string_view sql, std::size_t& pos, int& value)
{
    const std::size_t start = pos;
    value = 0;
    // At most five digits are taken, so a sixth digit makes the check below fail: "#1-1-123456#"
    // is not read as a date.
    while (pos < sql.size() && IsDigit(sql[pos]) && pos - start < 5) {
        value = value * 10 + (sql[pos] - '0');
        ++pos;
    }
    // Fails when no digit was read, or when a digit still follows the five that were taken.
    return pos > start && (pos >= sql.size() || !IsDigit(sql[pos]));
}

// "#m-d-y#" at pos: on success the ISO literal and pos behind the closing "#".
bool ReadDateLiteral(std::string_view sql, std::size_t& pos, std::string& literal)
{
    // p starts behind the opening "#" and works on a copy, so a failed parse leaves pos on the "#"
    // for the caller's fallback.
    std::size_t p = pos + 1;
    int month = 0;
    int day = 0;
    int year = 0;
    if (!ReadNumber(sql, p, month) || p >= sql.size() || sql[p++] != '-')
        return false;
    if (!ReadNumber(sql, p, day) || p >= sql.size() || sql[p++] != '-')
        return false;
    if (!ReadNumber(sql, p, year) || p >= sql.size() || sql[p++] != '#')
        return false;
    // Each field is checked only against its own fixed range. Trace: "#12-25-2007#" reads month
    // 12, day 25 and year 2007, and yields the literal '2007-12-25' with its quotes.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year > 9999)
        return false;
    literal = "'" + IsoDateText(year, month, day) + "'";
    pos = p;
    return true;
}

// Copies a quoted text or identifier, including its delimiters; a doubled closing delimiter
// inside '...' or "..." stands for the character itself.
std::string ReadQuoted(std::string_view sql, std::size_t& pos)
{
    const char open = sql[pos];
    // A "[" closes with "]"; every other delimiter closes with itself.
    const char close = open == '[' ? ']' : open;
    std::size_t p = pos + 1;
    while (p < sql.size()) {
        if (sql[p] == close) {
            // A doubled "'", '"' or "`" stays inside the token and the scan goes on, while a "]"
            // always ends a bracketed name.
            if (close != ']' && p + 1 < sql.size() && sql[p + 1] == close) {
                p += 2;
                continue;
            }
            ++p;
            break;
        }
        ++p;
    }
    // An unterminated quote runs to the end of the statement and becomes one token.
    std::string text(sql.substr(pos, p - pos));
    pos = p;
    return text;
}

std::vector<Token> Tokenize(std::string_view sql)
{
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (pos < sql.size()) {
        const char c = sql[pos];
        if (IsWhiteSpace(c)) {
            const std::size_t start = pos;
            while (pos < sql.size() && IsWhiteSpace(sql[pos]))
                ++pos;
            tokens.push_back({TokenKind::Space, std::string(sql.substr(start, pos - start))});
        } else if (IsWordStart(c)) {
            const std::size_t start = pos;
            while (pos < sql.size() && IsWordChar(sql[pos]))
                ++pos;
            tokens.push_back({TokenKind::Word, std::string(sql.substr(start, pos - start))});
        } else if (c == '\'' || c == '"' || c == '[' || c == '`') {
            tokens.push_back({TokenKind::Quoted, ReadQuoted(sql, pos)});
        } else if (c == '#') {
            std::string literal;
            // The converted date becomes a Quoted token, so the loop in TranslateAccessSql copies
            // it without looking at it again.
            if (ReadDateLiteral(sql, pos, literal)) {
                tokens.push_back({TokenKind::Quoted, literal});
            } else {
                // Only the "#" is consumed here, so the rest of a malformed literal is then split
                // into ordinary digit and sign tokens.
                tokens.push_back({TokenKind::Other, "#"});
                ++pos;
            }
        } else {
            tokens.push_back({TokenKind::Other, std::string(1, c)});
            ++pos;
        }
    }
    return tokens;
}

// Index of the next token that is not white space, from i on; tokens.size() when none.
std::size_t NextSolid(const std::vector<Token>& tokens, std::size_t i)
{
    while (i < tokens.size() && tokens[i].kind == TokenKind::Space)
        ++i;
    return i;
}

bool IsWord(const std::vector<Token>& tokens, std::size_t i, std::string_view word)
{
    return i < tokens.size() && tokens[i].kind == TokenKind::Word &&
           EqualsIgnoreCase(tokens[i].text, word);
}

} // namespace

std::string IsoDateText(int year, int month, int day)
{
    // Zero-padded, so year 7, month 1, day 5 gives "0007-01-05".
    return Format("%04d-%02d-%02d", year, month, day);
}

std::string TranslateAccessSql(std::string_view sql)
{
    std::vector<Token> tokens = Tokenize(sql);
    const std::size_t first = NextSolid(tokens, 0);
    // Decided once from the first solid word: in a CREATE or ALTER statement every unquoted MEMO
    // and AUTOINCREMENT anywhere in it is rewritten, and in any other statement none is.
    const bool definesColumns = IsWord(tokens, first, "CREATE") || IsWord(tokens, first, "ALTER");

    std::string out;
    out.reserve(sql.size() + 16);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind != TokenKind::Word) {
            out += token.text;
            continue;
        }
        if (EqualsIgnoreCase(token.text, "DELETE")) {
            // DELETE * FROM: drop the star and the blanks behind it.
            const std::size_t star = NextSolid(tokens, i + 1);
            // Only DELETE, then "*", then FROM, with nothing but blanks between them, qualifies;
            // otherwise DELETE is copied as it stands.
            if (star < tokens.size() && tokens[star].text == "*" &&
                IsWord(tokens, NextSolid(tokens, star + 1), "FROM")) {
                out += token.text;
                out += ' ';
                // Minus one because the loop increments i, so the next pass starts on FROM. All
                // blanks around the star are replaced by the single blank: "DELETE  *  FROM t"
                // becomes "DELETE FROM t".
                i = NextSolid(tokens, star + 1) - 1;
                continue;
            }
        } else if (definesColumns && EqualsIgnoreCase(token.text, "AUTOINCREMENT")) {
            // AUTOINCREMENT [CONSTRAINT name] PRIMARY KEY
            std::size_t j = NextSolid(tokens, i + 1);
            // The optional constraint name is stepped over and so never reaches the output.
            if (IsWord(tokens, j, "CONSTRAINT")) {
                const std::size_t name = NextSolid(tokens, j + 1);
                j = NextSolid(tokens, name + 1);
            }
            const std::size_t key = NextSolid(tokens, j + 1);
            // When PRIMARY KEY does not follow, AUTOINCREMENT falls through and is copied
            // unchanged.
            if (IsWord(tokens, j, "PRIMARY") && IsWord(tokens, key, "KEY")) {
                out += "INTEGER PRIMARY KEY AUTOINCREMENT";
                // i moves to KEY, so CONSTRAINT, its name, PRIMARY and KEY are all consumed: "id
                // AUTOINCREMENT CONSTRAINT pk PRIMARY KEY" becomes "id INTEGER PRIMARY KEY
                // AUTOINCREMENT".
                i = key;
                continue;
            }
        } else if (definesColumns && EqualsIgnoreCase(token.text, "MEMO")) {
            out += "TEXT";
            continue;
        }
        out += token.text;
    }
    return out;
}

} // namespace daybrook
