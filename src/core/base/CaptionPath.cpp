// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/CaptionPath.h"

namespace daybrook {

std::vector<std::string> CaptionPath::Split(const std::string& caption)
{
    std::vector<std::string> parts;
    std::string part;
    std::size_t i = 0;
    while (i < caption.size()) {
        const char c = caption[i];
        // Escapes are tested before the plain "::". That keeps "a\::b" as the one part "a::b",
        // while "a\\::b" gives "a\" and "b": the pair becomes one backslash and the "::" then
        // splits.
        if (c == '\\' && i + 1 < caption.size() && caption[i + 1] == '\\') {
            part += '\\';
            i += 2;
        } else if (c == '\\' && caption.compare(i + 1, 2, "::") == 0) {
            part += "::";
            i += 3;
        } else if (c == ':' && caption.compare(i, 2, "::") == 0) {
            parts.push_back(part);
            part.clear();
            i += 2;
        } else {
            part += c;
            ++i;
        }
    }
    // The last part is always added, so "" yields one empty part and "a::" yields "a" and "".
    parts.push_back(part);
    return parts;
}

} // namespace daybrook
