// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The entry point every fuzz target defines; libFuzzer calls it, and so does the replay runner
// of the test suite for each kept input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace daybrook::fuzz {

// Prepares the process once and returns the scratch folder (without a trailing "/"): a fresh
// temporary program folder with its data folder "Settings/", the clock fixed at Friday
// 5 October 2007 23:50, the C locale, a time zone with daylight-saving changes and the
// process's log. The folder is removed when the process exits normally.
const std::string& Sandbox();

// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Writes bytes to the file at path (made or truncated), aborting when it cannot: a fuzz run
// that silently stopped feeding its parser would report coverage it never reached.
void WriteScratchFile(const std::string& path, std::string_view bytes);

// Splits text at the first occurrence of separator: the part before, and the rest after it
// (empty when there is none).
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text,
                                                        std::string_view separator);

// Keeps a value alive so the optimiser cannot drop the reads that made it.
template <typename T>
void Keep(const T& value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

} // namespace daybrook::fuzz
