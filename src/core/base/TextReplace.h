// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

// Replaces every find in target, left to right; the search resumes behind each inserted value,
// so a value that itself holds find is never expanded again. An empty find replaces nothing.
// Returns the number of replacements.
int ReplaceAll(std::string& target, std::string_view find, std::string_view value);

// The text without blanks, CR, LF, VT and TAB at either end.
std::string TrimText(std::string_view text);

} // namespace daybrook
