// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/TextReplace.h"

namespace daybrook {

int ReplaceAll(std::string& target, std::string_view find, std::string_view value)
{
    if (find.empty())
        return 0;
    std::size_t position = target.find(find);
    if (position == std::string::npos)
        return 0;
    // Built in one pass so that a page with many hits is not shifted once per hit.
    std::string result;
    result.reserve(target.size());
    std::size_t from = 0;
    int count = 0;
    while (position != std::string::npos) {
        result.append(target, from, position - from);
        result.append(value);
        from = position + find.size();
        ++count;
        position = target.find(find, from);
    }
    result.append(target, from, std::string::npos);
    target = std::move(result);
    return count;
}

std::string TrimText(std::string_view text)
{
    constexpr std::string_view kBlanks = " \r\n\v\t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace daybrook
