// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/Translatable.h"

namespace daybrook {

// Copies the format one character at a time. A "%1".."%9" with a matching argument becomes that
// argument, so "high %1" with {"23"} gives "high 23"; a "%2" there has no argument and stays as
// written.
std::string TranslatableText::English() const
{
    std::string text;
    for (const char* at = format; *at; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            const auto index = static_cast<std::size_t>(at[1] - '1');
            if (index < args.size()) {
                text += args[index];
                ++at;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

} // namespace daybrook
