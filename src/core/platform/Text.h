// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace daybrook {

// The six characters the C library calls white space: blank, tab, CR, LF, VT, FF.
bool IsWhiteSpace(char c);
std::string_view TrimWhiteSpace(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

bool IsValidUtf8(std::string_view bytes);
// Appends the UTF-8 bytes of one code point (at most U+10FFFF; the caller checks).
void AppendUtf8(std::string& out, std::uint32_t codePoint);
std::string Windows1252ToUtf8(std::string_view bytes);
// Text read from a file: kept as it is when it is valid UTF-8 (a leading byte-order mark is
// dropped), else decoded as Windows-1252, the encoding files made on Windows use.
std::string DecodeFileText(std::string_view bytes);

// Number of code points of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);
// The first maxChars code points; never cuts inside a code point.
std::string Utf8Left(std::string_view text, std::size_t maxChars);

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The C library's atoi rules: leading white space, an optional sign, then digits; 0 when none.
int AtoI(std::string_view text);

} // namespace daybrook
