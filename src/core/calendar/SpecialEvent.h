// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace daybrook {

// One line of events.dat: a fixed date (kind 0) or an n-th/last week day rule (kind 1).
struct SpecialEvent {
    static constexpr std::int32_t kFixedDate = 0;
    static constexpr std::int32_t kWeekdayRule = 1;

    std::int32_t kind = kFixedDate;
    std::uint8_t day = 0;        // 1..31 for fixed dates, 0 in rules
    std::uint8_t month = 0;      // 1..12; 0 in a fixed date means every month
    std::uint16_t year = 0;      // 0 means every year
    std::uint8_t occurrence = 0; // rules: 1..5 the n-th week day, 0 the last one
    std::uint8_t weekday = 0;    // rules: 0 = Sunday .. 6 = Saturday
    std::string description;

    // Whether the event falls on the given day; kinds other than 0 and 1 never do.
    bool FallsOn(int day, int month, int year) const;

    // The file line without its line end: "MMDDYYYY 0 | text" or "OWMMYYYY 1 | text".
    std::string LineText() const;

    // Reads one line (a trailing CR is ignored); nothing when the date field is missing or not
    // eight characters long, or the kind is missing.
    static std::optional<SpecialEvent> FromLine(std::string_view line);

    bool operator==(const SpecialEvent& other) const = default;
};

} // namespace daybrook
