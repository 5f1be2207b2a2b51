// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "calendar/HolidayRule.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// A part of a country with holidays of its own (a German state, a UK nation).
struct HolidayRegion {
    const char* code; // "BY": with the country's, "DE-BY"
    const char* name; // in the country's language
    std::span<const HolidayRule> rules;
};

// A country's shipped holidays, named in its language.
struct HolidayCountry {
    const char* code;                   // ISO 3166 ("DE")
    const char* name;                   // English, translated where the window shows it
    const char* language;               // the locale language whose users it names ("de")
    std::span<const HolidayRule> rules; // the whole country's
    std::span<const HolidayRegion> regions;
    const char* defaultRegion = ""; // the region a new user of the country gets ("" none)
};

// The public holidays of one country (and one of its regions), chosen by a code such as
// "DE", "DE-BY" or "GB-SCT"; "none" (or any code no set has) is the empty set.
class HolidaySet {
public:
    static constexpr const char* kNone = "none";

    explicit HolidaySet(std::string_view code);

    // The code as chosen when a set has it, else kNone.
    const std::string& Code() const { return m_code; }
    bool IsEmpty() const { return m_rules.empty(); }

    // The names of the holidays on the day, in the set's order; a day off given for a holiday
    // on a weekend is named "<holiday> (substitute day)".
    std::vector<std::string> NamesOn(const CalDate& date) const;

    // Every shipped country, in the order the options list them.
    static std::span<const HolidayCountry> Countries();
    static const HolidayCountry* Country(std::string_view countryCode);

    // The set a new user gets from the locale's name ("de_DE.UTF-8" -> "DE", "en_GB" ->
    // "GB-ENG"): the country's with its default region; "C", "POSIX" and "" keep the United
    // States' days as before; a country without a set gets kNone.
    static std::string CodeForLocale(std::string_view localeName);

private:
    std::string m_code;
    std::vector<HolidayRule> m_rules;
};

} // namespace daybrook
