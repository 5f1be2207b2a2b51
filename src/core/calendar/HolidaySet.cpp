// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/HolidaySet.h"

#include "base/Translatable.h"

#include <algorithm>
#include <cctype>

namespace daybrook {

namespace {

using Kind = HolidayRule::Kind;

// The builders fill HolidayRule's fields in their declared order (kind, month, day, weekday, n,
// name, firstYear, lastYear), so each table below reads one call per holiday and is built at
// compile time. A limit left at 0 leaves that side of the years open.
constexpr HolidayRule Fixed(int month, int day, const char* name, int first = 0, int last = 0)
{
    return {Kind::Fixed, month, day, 0, 0, name, first, last};
}
// n = 0: the last weekday of the month.
constexpr HolidayRule Nth(int n, int weekday, int month, const char* name, int first = 0)
{
    // day stays 0 and is not read for NthWeekday; n = 0 asks for the month's last such weekday.
    return {Kind::NthWeekday, month, 0, weekday, n, name, first, 0};
}
// Only the offset is stored, in n: Easter(50) is 7 * 7 + 1 days on, always a Monday.
constexpr HolidayRule Easter(int days, const char* name)
{
    return {Kind::FromEaster, 0, 0, 0, days, name, 0, 0};
}
// Keeps the calendar day; only NamesOn gives such a rule a second, substitute day.
constexpr HolidayRule Substitute(int month, int day, const char* name, int first = 0)
{
    return {Kind::Substitute, month, day, 0, 0, name, first, 0};
}
// The rule finds the given weekday strictly before month/day.
constexpr HolidayRule Before(int weekday, int month, int day, const char* name)
{
    return {Kind::WeekdayBefore, month, day, weekday, 0, name, 0, 0};
}

// Weekday numbers as HolidayRule::weekday counts them, 0 = Sunday.
constexpr int kSunday = 0, kMonday = 1, kWednesday = 3, kThursday = 4;

// Germany: the whole country's days, then each state's own.
constexpr HolidayRule kGermany[] = {
    Fixed(1, 1, "Neujahr"),
    Easter(-2, "Karfreitag"),
    Easter(1, "Ostermontag"),
    Fixed(5, 1, "Tag der Arbeit"),
    Easter(39, "Christi Himmelfahrt"),
    Easter(50, "Pfingstmontag"),
    Fixed(10, 3, "Tag der Deutschen Einheit", 1990),
    Fixed(10, 31, "Reformationstag", 2017, 2017),
    Fixed(12, 25, "1. Weihnachtstag"),
    Fixed(12, 26, "2. Weihnachtstag"),
};
// Rules shared by several state tables below; each array holds its own copy of the value.
constexpr HolidayRule kEpiphanyDE = Fixed(1, 6, "Heilige Drei Könige");
constexpr HolidayRule kCorpusChristiDE = Easter(60, "Fronleichnam");
constexpr HolidayRule kAllSaintsDE = Fixed(11, 1, "Allerheiligen");
constexpr HolidayRule kAssumptionDE = Fixed(8, 15, "Mariä Himmelfahrt");
// kReformation has no year limits. kReformationNorth starts in 2018, so together with kGermany's
// 2017-only entry the states using it show the day in 2017 and every year after.
constexpr HolidayRule kReformation = Fixed(10, 31, "Reformationstag");
constexpr HolidayRule kReformationNorth = Fixed(10, 31, "Reformationstag", 2018);

constexpr HolidayRule kBadenWuerttemberg[] = {kEpiphanyDE, kCorpusChristiDE, kAllSaintsDE};
constexpr HolidayRule kBavaria[] = {kEpiphanyDE, kCorpusChristiDE, kAssumptionDE, kAllSaintsDE};
// Berlin's own day counts only from 2019 on.
constexpr HolidayRule kBerlin[] = {Fixed(3, 8, "Internationaler Frauentag", 2019)};
constexpr HolidayRule kBrandenburg[] = {Easter(0, "Ostersonntag"), Easter(49, "Pfingstsonntag"),
                                        kReformation};
// One table serves the four northern states listed in kGermanStates.
constexpr HolidayRule kNorthernStates[] = {kReformationNorth};
constexpr HolidayRule kHesse[] = {kCorpusChristiDE};
constexpr HolidayRule kMecklenburg[] = {Fixed(3, 8, "Internationaler Frauentag", 2023),
                                        kReformation};
constexpr HolidayRule kWestern[] = {kCorpusChristiDE, kAllSaintsDE};
constexpr HolidayRule kSaarland[] = {kCorpusChristiDE, kAssumptionDE, kAllSaintsDE};
// The last Wednesday strictly before 23 November, so one of 16 to 22 November.
constexpr HolidayRule kSaxony[] = {kReformation, Before(kWednesday, 11, 23, "Buß- und Bettag")};
constexpr HolidayRule kSaxonyAnhalt[] = {kEpiphanyDE, kReformation};
constexpr HolidayRule kThuringia[] = {Fixed(9, 20, "Weltkindertag", 2019), kReformation};

// The constructor compares region codes with an upper-cased input, so the codes here must stay
// upper case. A set's code joins the two codes, as in "DE-BY".
constexpr HolidayRegion kGermanStates[] = {
    {"BW", "Baden-Württemberg", kBadenWuerttemberg},
    {"BY", "Bayern", kBavaria},
    {"BE", "Berlin", kBerlin},
    {"BB", "Brandenburg", kBrandenburg},
    {"HB", "Bremen", kNorthernStates},
    {"HH", "Hamburg", kNorthernStates},
    {"HE", "Hessen", kHesse},
    {"MV", "Mecklenburg-Vorpommern", kMecklenburg},
    {"NI", "Niedersachsen", kNorthernStates},
    {"NW", "Nordrhein-Westfalen", kWestern},
    {"RP", "Rheinland-Pfalz", kWestern},
    {"SL", "Saarland", kSaarland},
    {"SN", "Sachsen", kSaxony},
    {"ST", "Sachsen-Anhalt", kSaxonyAnhalt},
    {"SH", "Schleswig-Holstein", kNorthernStates},
    {"TH", "Thüringen", kThuringia},
};

constexpr HolidayRule kAustria[] = {
    Fixed(1, 1, "Neujahr"),
    Fixed(1, 6, "Heilige Drei Könige"),
    Easter(1, "Ostermontag"),
    Fixed(5, 1, "Staatsfeiertag"),
    Easter(39, "Christi Himmelfahrt"),
    Easter(50, "Pfingstmontag"),
    Easter(60, "Fronleichnam"),
    Fixed(8, 15, "Mariä Himmelfahrt"),
    Fixed(10, 26, "Nationalfeiertag"),
    Fixed(11, 1, "Allerheiligen"),
    Fixed(12, 8, "Mariä Empfängnis"),
    Fixed(12, 25, "Christtag"),
    Fixed(12, 26, "Stefanitag"),
};

constexpr HolidayRule kSwitzerland[] = {
    Fixed(1, 1, "Neujahr"),       Easter(-2, "Karfreitag"),     Easter(1, "Ostermontag"),
    Easter(39, "Auffahrt"),       Easter(50, "Pfingstmontag"),  Fixed(8, 1, "Bundesfeiertag"),
    Fixed(12, 25, "Weihnachten"), Fixed(12, 26, "Stephanstag"),
};

// The United Kingdom: the days of all its nations, then each nation's own.
constexpr HolidayRule kUnitedKingdom[] = {
    Substitute(1, 1, "New Year's Day"),           Easter(-2, "Good Friday"),
    Nth(1, kMonday, 5, "Early May bank holiday"), Nth(0, kMonday, 5, "Spring bank holiday"),
    Substitute(12, 25, "Christmas Day"),          Substitute(12, 26, "Boxing Day"),
};
// Easter Monday sits in the nation tables rather than the shared one, so Scotland's set goes
// without it.
constexpr HolidayRule kEnglandWales[] = {
    Easter(1, "Easter Monday"),
    Nth(0, kMonday, 8, "Summer bank holiday"),
};
// Scotland's 2 January moves like 1 January. When 1 January is a Saturday, NamesOn gives the 1st
// Monday the 3rd and the 2nd Tuesday the 4th.
constexpr HolidayRule kScotland[] = {
    Substitute(1, 2, "2nd January"),
    Nth(1, kMonday, 8, "Summer bank holiday"),
    Substitute(11, 30, "St Andrew's Day"),
};
constexpr HolidayRule kNorthernIreland[] = {
    Substitute(3, 17, "St Patrick's Day"),
    Easter(1, "Easter Monday"),
    Substitute(7, 12, "Battle of the Boyne (Orangemen's Day)"),
    Nth(0, kMonday, 8, "Summer bank holiday"),
};
// "ENG" is the United Kingdom's default region in kCountries.
constexpr HolidayRegion kUkNations[] = {
    {"ENG", "England and Wales", kEnglandWales},
    {"SCT", "Scotland", kScotland},
    {"NIR", "Northern Ireland", kNorthernIreland},
};

// Written out in braces because no builder exists for FridayOrNextMonday; it counts from 2023.
constexpr HolidayRule kIreland[] = {
    Substitute(1, 1, "New Year's Day"),
    {Kind::FridayOrNextMonday, 2, 1, 0, 0, "Saint Brigid's Day", 2023, 0},
    Substitute(3, 17, "Saint Patrick's Day"),
    Easter(1, "Easter Monday"),
    Nth(1, kMonday, 5, "May Day"),
    Nth(1, kMonday, 6, "June Holiday"),
    Nth(1, kMonday, 8, "August Holiday"),
    Nth(0, kMonday, 10, "October Holiday"),
    Substitute(12, 25, "Christmas Day"),
    Substitute(12, 26, "Saint Stephen's Day"),
};

constexpr HolidayRule kFrance[] = {
    Fixed(1, 1, "Jour de l'an"),     Easter(1, "Lundi de Pâques"), Fixed(5, 1, "Fête du Travail"),
    Fixed(5, 8, "Victoire 1945"),    Easter(39, "Ascension"),      Easter(50, "Lundi de Pentecôte"),
    Fixed(7, 14, "Fête nationale"),  Fixed(8, 15, "Assomption"),   Fixed(11, 1, "Toussaint"),
    Fixed(11, 11, "Armistice 1918"), Fixed(12, 25, "Noël"),
};
constexpr HolidayRule kAlsaceMoselle[] = {
    Easter(-2, "Vendredi saint"),
    Fixed(12, 26, "Saint-Étienne"),
};
constexpr HolidayRegion kFrenchRegions[] = {
    {"AM", "Alsace-Moselle", kAlsaceMoselle},
};

constexpr HolidayRule kSpain[] = {
    Fixed(1, 1, "Año Nuevo"),
    Fixed(1, 6, "Epifanía del Señor"),
    Easter(-2, "Viernes Santo"),
    Fixed(5, 1, "Fiesta del Trabajo"),
    Fixed(8, 15, "Asunción de la Virgen"),
    Fixed(10, 12, "Fiesta Nacional de España"),
    Fixed(11, 1, "Todos los Santos"),
    Fixed(12, 6, "Día de la Constitución Española"),
    Fixed(12, 8, "Inmaculada Concepción"),
    Fixed(12, 25, "Natividad del Señor"),
};

constexpr HolidayRule kItaly[] = {
    Fixed(1, 1, "Capodanno"),
    Fixed(1, 6, "Epifania"),
    Easter(0, "Pasqua"),
    Easter(1, "Lunedì dell'Angelo"),
    Fixed(4, 25, "Festa della Liberazione"),
    Fixed(5, 1, "Festa del Lavoro"),
    Fixed(6, 2, "Festa della Repubblica"),
    Fixed(8, 15, "Ferragosto"),
    Fixed(11, 1, "Ognissanti"),
    Fixed(12, 8, "Immacolata Concezione"),
    Fixed(12, 25, "Natale"),
    Fixed(12, 26, "Santo Stefano"),
};

// SaturdayIfSunday from 2014 on: on a Sunday 27 April the day becomes the Saturday before.
constexpr HolidayRule kNetherlands[] = {
    Fixed(1, 1, "Nieuwjaarsdag"),
    Easter(-2, "Goede Vrijdag"),
    Easter(0, "Eerste Paasdag"),
    Easter(1, "Tweede Paasdag"),
    {Kind::SaturdayIfSunday, 4, 27, 0, 0, "Koningsdag", 2014, 0},
    Fixed(5, 5, "Bevrijdingsdag"),
    Easter(39, "Hemelvaartsdag"),
    Easter(49, "Eerste Pinksterdag"),
    Easter(50, "Tweede Pinksterdag"),
    Fixed(12, 25, "Eerste Kerstdag"),
    Fixed(12, 26, "Tweede Kerstdag"),
};

// The days Daybrook has always shown, as its events file listed them.
constexpr HolidayRule kUnitedStates[] = {
    Fixed(1, 1, "New Year's Day"),
    Fixed(2, 2, "Groundhog Day"),
    Fixed(2, 14, "Valentine's Day"),
    Fixed(3, 17, "St. Patrick's Day"),
    Fixed(4, 1, "April Fools' Day"),
    Fixed(4, 22, "Earth Day"),
    Fixed(5, 5, "Cinco de Mayo"),
    Fixed(6, 14, "Flag Day"),
    Fixed(6, 19, "Juneteenth"),
    Fixed(7, 4, "Independence Day"),
    Fixed(10, 31, "Halloween"),
    Fixed(11, 11, "Veterans Day"),
    Fixed(12, 24, "Christmas Eve"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 31, "New Year's Eve"),
    Nth(3, kMonday, 1, "Martin Luther King Jr. Day"),
    Nth(3, kMonday, 2, "Presidents' Day"),
    Nth(2, kSunday, 5, "Mother's Day"),
    Nth(0, kMonday, 5, "Memorial Day"),
    Nth(3, kSunday, 6, "Father's Day"),
    Nth(1, kMonday, 9, "Labor Day"),
    Nth(2, kMonday, 10, "Columbus Day"),
    Nth(4, kThursday, 11, "Thanksgiving Day"),
};

// Victoria Day is the Monday strictly before 25 May, so between 18 and 24 May.
constexpr HolidayRule kCanada[] = {
    Fixed(1, 1, "New Year's Day"),
    Easter(-2, "Good Friday"),
    Easter(1, "Easter Monday"),
    Before(kMonday, 5, 25, "Victoria Day"),
    Fixed(7, 1, "Canada Day"),
    Nth(1, kMonday, 8, "Civic Holiday"),
    Nth(1, kMonday, 9, "Labour Day"),
    Fixed(9, 30, "National Day for Truth and Reconciliation", 2021),
    Nth(2, kMonday, 10, "Thanksgiving"),
    Fixed(11, 11, "Remembrance Day"),
    Fixed(12, 25, "Christmas Day"),
    Fixed(12, 26, "Boxing Day"),
};

// Country codes must be upper case, since Country compares them with an upper-cased input.
// CodeForLocale matches language only for a locale name without a country part. QT_TRANSLATE_NOOP
// marks the names for translation but leaves the strings as they are. Only the United Kingdom
// names a default region; every other entry keeps "".
constexpr HolidayCountry kCountries[] = {
    {"AT", QT_TRANSLATE_NOOP("HolidaySet", "Austria"), "de", kAustria, {}},
    {"CA", QT_TRANSLATE_NOOP("HolidaySet", "Canada"), "en", kCanada, {}},
    {"FR", QT_TRANSLATE_NOOP("HolidaySet", "France"), "fr", kFrance, kFrenchRegions},
    {"DE", QT_TRANSLATE_NOOP("HolidaySet", "Germany"), "de", kGermany, kGermanStates},
    {"IE", QT_TRANSLATE_NOOP("HolidaySet", "Ireland"), "en", kIreland, {}},
    {"IT", QT_TRANSLATE_NOOP("HolidaySet", "Italy"), "it", kItaly, {}},
    {"NL", QT_TRANSLATE_NOOP("HolidaySet", "Netherlands"), "nl", kNetherlands, {}},
    {"ES", QT_TRANSLATE_NOOP("HolidaySet", "Spain"), "es", kSpain, {}},
    {"CH", QT_TRANSLATE_NOOP("HolidaySet", "Switzerland"), "de", kSwitzerland, {}},
    {"GB", QT_TRANSLATE_NOOP("HolidaySet", "United Kingdom"), "en", kUnitedKingdom, kUkNations,
     "ENG"},
    {"US", QT_TRANSLATE_NOOP("HolidaySet", "United States"), "en", kUnitedStates, {}},
};

// Works byte by byte; the cast to unsigned char keeps bytes above 127 within the range
// std::toupper accepts.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Counts only Saturday and Sunday as the weekend, 6 and 0 by the rules' numbering.
bool IsWeekend(const CalDate& date)
{
    const int dow = date.DayOfWeek();
    return dow == 0 || dow == 6;
}

} // namespace

std::span<const HolidayCountry> HolidaySet::Countries()
{
    // The span views the static table, so it stays valid for the whole run.
    return kCountries;
}

const HolidayCountry* HolidaySet::Country(std::string_view countryCode)
{
    // Upper-casing the input makes the lookup case-insensitive: "de" finds "DE". A code no entry
    // has gives nullptr.
    const std::string code = Upper(countryCode);
    for (const HolidayCountry& country : kCountries) {
        if (code == country.code)
            return &country;
    }
    return nullptr;
}

// m_code starts as kNone and m_rules starts empty, so every early return below leaves the empty
// set.
HolidaySet::HolidaySet(std::string_view code) : m_code(kNone)
{
    const std::string upper = Upper(code);
    // Only the first dash splits the code. With no dash, substr(0, npos) takes the whole string as
    // the country.
    const std::size_t dash = upper.find('-');
    const HolidayCountry* country = Country(upper.substr(0, dash));
    if (!country)
        return;
    const HolidayRegion* region = nullptr;
    if (dash != std::string::npos) {
        const std::string regionCode = upper.substr(dash + 1);
        for (const HolidayRegion& candidate : country->regions) {
            if (regionCode == candidate.code)
                region = &candidate;
        }
        // An unknown region empties the whole set, so "DE-XX" does not fall back to Germany alone.
        if (!region)
            return;
    }
    m_code = country->code;
    // The country's rules come first and the region's follow; NamesOn reports names in this order.
    m_rules.assign(country->rules.begin(), country->rules.end());
    if (region) {
        // The code is rebuilt from the tables, so Code() returns "de-by" as "DE-BY".
        m_code += std::string("-") + region->code;
        m_rules.insert(m_rules.end(), region->rules.begin(), region->rules.end());
    }
}

// Works out the substitute days for the date's whole year again on every call.
std::vector<std::string> HolidaySet::NamesOn(const CalDate& date) const
{
    std::vector<std::string> names;
    // Drops repeated names. In 2017 Saxony matches both kGermany's 2017-only Reformationstag and
    // its own kReformation, yet the name shows once.
    const auto add = [&names](std::string name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    };
    // Days off for holidays on a weekend: the holidays that fall on a weekday keep their day,
    // the others take, in calendar order, the next weekday no other one has taken.
    std::vector<const HolidayRule*> moved;
    // Holds the weekday dates of Substitute rules that stay put, so no moved holiday lands on one
    // of them. Days of other kinds of rules are not added.
    std::vector<CalDate> taken;
    for (const HolidayRule& rule : m_rules) {
        if (rule.kind != HolidayRule::Kind::Substitute)
            continue;
        // A rule outside its years gives no day and goes into neither list.
        if (const auto day = rule.DateIn(date.Year()); day && IsWeekend(*day))
            moved.push_back(&rule);
        else if (day)
            taken.push_back(*day);
    }
    // Calendar order lets earlier holidays claim the earlier free weekdays.
    std::sort(moved.begin(), moved.end(), [](const HolidayRule* a, const HolidayRule* b) {
        return a->month != b->month ? a->month < b->month : a->day < b->day;
    });
    std::vector<std::pair<CalDate, const HolidayRule*>> substitutes;
    for (const HolidayRule* rule : moved) {
        CalDate day(date.Year(), rule->month, rule->day);
        // Skips weekends and days already claimed. With 25 December a Saturday, Christmas Day
        // moves to Monday the 27th and Boxing Day then to Tuesday the 28th.
        while (IsWeekend(day) || std::find(taken.begin(), taken.end(), day) != taken.end())
            day.NextDay();
        taken.push_back(day);
        substitutes.emplace_back(day, rule);
    }

    for (const HolidayRule& rule : m_rules) {
        // Comparing the optional with a date is false when there is no day. A Substitute rule
        // still names its weekend day here as well as its substitute day.
        if (rule.DateIn(date.Year()) == date)
            add(rule.name);
    }
    // The substitute names come after all the set's own names for the day.
    for (const auto& [day, rule] : substitutes) {
        if (day == date)
            add(std::string(rule->name) + " (substitute day)");
    }
    return names;
}

std::string HolidaySet::CodeForLocale(std::string_view localeName)
{
    // Cuts off the codeset and modifier: "de_DE.UTF-8" becomes "de_DE".
    const std::size_t end = localeName.find_first_of(".@");
    const std::string_view name = localeName.substr(0, end);
    if (name.empty() || name == "C" || name == "POSIX")
        return "US";
    const std::size_t underscore = name.find('_');
    const HolidayCountry* country = nullptr;
    // Only the country part is looked at, so "fr_CA" gives "CA" and "en_GB" gives "GB", with
    // "-ENG" added below.
    if (underscore != std::string_view::npos) {
        country = Country(name.substr(underscore + 1));
    } else {
        for (const HolidayCountry& candidate : kCountries) {
            // A bare language counts only where it matches both a country's language and,
            // upper-cased, that country's code. "it" gives "IT", while "en" matches no country.
            if (name == candidate.language && Upper(name) == candidate.code)
                country = &candidate;
        }
    }
    if (!country)
        return kNone;
    std::string code = country->code;
    // An empty defaultRegion starts with its terminating null, so the test fails and no region is
    // added.
    if (*country->defaultRegion)
        code += std::string("-") + country->defaultRegion;
    return code;
}

} // namespace daybrook
