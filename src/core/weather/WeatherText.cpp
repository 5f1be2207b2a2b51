// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherText.h"

#include "platform/Text.h"

#include <array>
#include <cstdint>

namespace daybrook {

namespace {
// Longest reference worth reading: "&#x10FFFF;" and "&quot;" are well within it.
constexpr std::size_t kMaxReference = 12;

// The code point of "#233" or "#xE9"; 0 when the digits are missing, wrong or too large.
std::uint32_t NumericReference(std::string_view body)
{
    if (body.size() < 2 || body[0] != '#')
        return 0;
    body.remove_prefix(1);
    int base = 10;
    if (body[0] == 'x' || body[0] == 'X') {
        base = 16;
        body.remove_prefix(1);
    }
    if (body.empty())
        return 0;
    std::uint32_t code = 0;
    for (char c : body) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return 0;
        code = code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
        if (code > 0x10FFFF)
            return 0;
    }
    // Surrogate halves are no characters of their own.
    if (code >= 0xD800 && code <= 0xDFFF)
        return 0;
    return code;
}

// Tab and line feed stay; every other C0 control, DEL and the C1 controls go.
bool IsDroppedControl(std::uint32_t code)
{
    return (code < 0x20 && code != '\t' && code != '\n') || (code >= 0x7F && code <= 0x9F);
}

// Drops the control characters of a UTF-8 text; the C1 controls are two-byte sequences.
std::string WithoutControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte == 0xC2 && index + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[index + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++index;
                continue;
            }
        }
        if (byte < 0x80 && IsDroppedControl(byte))
            continue;
        out += text[index];
    }
    return out;
}
} // namespace

std::string WeatherPlainText(std::string_view answerText)
{
    static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {{
        {"amp", '&'},
        {"lt", '<'},
        {"gt", '>'},
        {"quot", '"'},
        {"apos", '\''},
    }};
    std::string out;
    out.reserve(answerText.size());
    std::size_t position = 0;
    while (position < answerText.size()) {
        const std::size_t amp = answerText.find('&', position);
        if (amp == std::string_view::npos) {
            out.append(answerText.substr(position));
            break;
        }
        out.append(answerText.substr(position, amp - position));
        position = amp + 1;
        const std::size_t semicolon = answerText.find(';', amp + 1);
        if (semicolon == std::string_view::npos || semicolon - amp - 1 > kMaxReference) {
            out += '&';
            continue;
        }
        const std::string_view body = answerText.substr(amp + 1, semicolon - amp - 1);
        bool decoded = false;
        for (const auto& [name, character] : kEntities) {
            if (body == name) {
                out += character;
                decoded = true;
                break;
            }
        }
        if (!decoded) {
            if (const std::uint32_t code = NumericReference(body); code != 0) {
                AppendUtf8(out, code);
                decoded = true;
            }
        }
        if (decoded)
            position = semicolon + 1;
        else
            out += '&'; // an unknown entity stays as the service wrote it
    }
    return WithoutControls(out);
}

std::string WeatherHtmlText(std::string_view answerText)
{
    const std::string plain = WeatherPlainText(answerText);
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string WeatherWebAddress(std::string_view answerText)
{
    const std::string plain = WeatherPlainText(answerText);
    const std::string_view trimmed = TrimWhiteSpace(plain);
    if (!StartsWithIgnoreCase(trimmed, "http://") && !StartsWithIgnoreCase(trimmed, "https://"))
        return {};
    // A line break or blank inside would let one link smuggle in a second.
    if (trimmed.find_first_of(" \t\n") != std::string_view::npos)
        return {};
    return std::string(trimmed);
}

} // namespace daybrook
