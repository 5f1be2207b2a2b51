// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/HolidaySet.h"

#include "base/SettingsStore.h"
#include "calendar/ClockChanges.h"
#include "calendar/DateUtils.h"
#include "calendar/HolidayChoice.h"
#include "calendar/SpecialEventList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Every holiday of the year as "M/D name", in calendar order.
std::vector<std::string> Year(const HolidaySet& set, int year)
{
    // Each name on a day gets its own entry, so a day with two holidays appears twice.
    std::vector<std::string> days;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(month, year); ++day) {
            for (const std::string& name : set.NamesOn(CalDate(year, month, day)))
                days.push_back(std::to_string(month) + "/" + std::to_string(day) + " " + name);
        }
    }
    return days;
}

using Days = std::vector<std::string>;

TEST(HolidaySet, WholeYearsOfGermanyAndItsStates)
{
    // Easter 2027 falls on 28 March. That places Karfreitag two days before it, Ostermontag a day
    // after, Christi Himmelfahrt 39 days after (6 May) and Pfingstmontag 50 days after (17 May).
    EXPECT_EQ(
        Year(HolidaySet("DE"), 2027),
        (Days{"1/1 Neujahr", "3/26 Karfreitag", "3/29 Ostermontag", "5/1 Tag der Arbeit",
              "5/6 Christi Himmelfahrt", "5/17 Pfingstmontag", "10/3 Tag der Deutschen Einheit",
              "12/25 1. Weihnachtstag", "12/26 2. Weihnachtstag"}));
    // The state code adds its own days to the national ones. Buß- und Bettag is the Wednesday
    // before 23 November: 23 November 2026 is a Monday, so it falls on the 18th.
    EXPECT_EQ(Year(HolidaySet("DE-SN"), 2026),
              (Days{"1/1 Neujahr", "4/3 Karfreitag", "4/6 Ostermontag", "5/1 Tag der Arbeit",
                    "5/14 Christi Himmelfahrt", "5/25 Pfingstmontag",
                    "10/3 Tag der Deutschen Einheit", "10/31 Reformationstag",
                    "11/18 Buß- und Bettag", "12/25 1. Weihnachtstag", "12/26 2. Weihnachtstag"}));
}

// Single days of each country for several years: the moving rules and their edges.
TEST(HolidaySet, DaysOfEachCountry)
{
    struct Case {
        const char* code;
        CalDate date;
        Days names;
    };
    // Moving holidays are checked in several years, along with their first years and one-off
    // years: Reformationstag is national in 2017 but not in 2018, and the Berlin women's day
    // exists in 2019 but not in 2018.
    const Case cases[] = {
        {"DE", {2028, 4, 17}, {"Ostermontag"}},
        {"DE", {2017, 10, 31}, {"Reformationstag"}},
        {"DE", {2018, 10, 31}, {}},
        {"DE-BY", {2027, 5, 27}, {"Fronleichnam"}},
        {"DE-BY", {2027, 8, 15}, {"Mariä Himmelfahrt"}},
        {"DE-BE", {2019, 3, 8}, {"Internationaler Frauentag"}},
        {"DE-BE", {2018, 3, 8}, {}},
        {"DE-BB", {2017, 10, 31}, {"Reformationstag"}}, // once, though country and state have it
        {"DE-HH", {2017, 10, 31}, {"Reformationstag"}},
        {"DE-SN", {2022, 11, 16}, {"Buß- und Bettag"}}, // 23 November itself a Wednesday
        {"DE-SN", {2027, 11, 17}, {"Buß- und Bettag"}},
        {"DE-TH", {2027, 9, 20}, {"Weltkindertag"}},
        {"AT", {2027, 5, 27}, {"Fronleichnam"}},
        {"AT", {2026, 10, 26}, {"Nationalfeiertag"}},
        {"CH", {2027, 5, 6}, {"Auffahrt"}},
        {"CH", {2026, 8, 1}, {"Bundesfeiertag"}},
        {"FR", {2027, 5, 17}, {"Lundi de Pentecôte"}},
        {"FR", {2028, 7, 14}, {"Fête nationale"}},
        {"FR", {2027, 3, 26}, {}},
        {"FR-AM", {2027, 3, 26}, {"Vendredi saint"}},
        {"ES", {2026, 4, 3}, {"Viernes Santo"}},
        {"ES", {2027, 10, 12}, {"Fiesta Nacional de España"}},
        {"IT", {2027, 3, 29}, {"Lunedì dell'Angelo"}},
        {"IT", {2028, 6, 2}, {"Festa della Repubblica"}},
        {"NL", {2025, 4, 26}, {"Koningsdag"}}, // 27 April a Sunday
        {"NL", {2027, 4, 27}, {"Koningsdag"}},
        {"NL", {2027, 5, 16}, {"Eerste Pinksterdag"}},
        {"US", {2027, 11, 25}, {"Thanksgiving Day"}},
        {"US", {2027, 1, 18}, {"Martin Luther King Jr. Day"}},
        {"US", {2027, 3, 14}, {}},               // the clocks change there, but that is no holiday
        {"CA", {2026, 5, 18}, {"Victoria Day"}}, // 25 May a Monday
        {"CA", {2027, 5, 24}, {"Victoria Day"}},
        {"CA", {2027, 10, 11}, {"Thanksgiving"}},
        {"CA", {2020, 9, 30}, {}},
        {"IE", {2026, 2, 2}, {"Saint Brigid's Day"}},
        {"IE", {2030, 2, 1}, {"Saint Brigid's Day"}}, // a Friday
        {"IE", {2022, 2, 7}, {}},
        {"IE", {2027, 10, 25}, {"October Holiday"}},
        {"GB", {2027, 5, 31}, {"Spring bank holiday"}},
        {"GB-ENG", {2027, 8, 30}, {"Summer bank holiday"}},
        {"GB-SCT", {2027, 8, 2}, {"Summer bank holiday"}},
        {"GB-SCT", {2025, 12, 1}, {"St Andrew's Day (substitute day)"}},
        {"GB-NIR", {2026, 7, 13}, {"Battle of the Boyne (Orangemen's Day) (substitute day)"}},
        {"GB-NIR", {2024, 3, 18}, {"St Patrick's Day (substitute day)"}},
        {"none", {2027, 12, 25}, {}},
        {"XX", {2027, 12, 25}, {}},
        {"DE-XX", {2027, 12, 25}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HolidaySet(c.code).NamesOn(c.date), c.names)
            << c.code << " " << c.date.Year() << "-" << c.date.Month() << "-" << c.date.Day();
    }
}

// A holiday on a weekend gives the next weekday off that no other holiday took.
TEST(HolidaySet, SubstituteDaysTakeTheNextFreeWeekday)
{
    const auto christmas = [](const char* code, int year) {
        Days days;
        for (const std::string& day : Year(HolidaySet(code), year)) {
            // The "1/" prefix cannot match "10/" or "11/", since the slash must be the second
            // character; only January and December are kept.
            if (day.starts_with("12/") || day.starts_with("1/"))
                days.push_back(day);
        }
        return days;
    };
    // 25 December on a Saturday, the 26th on a Sunday.
    EXPECT_EQ(christmas("GB-ENG", 2027),
              (Days{"1/1 New Year's Day", "12/25 Christmas Day", "12/26 Boxing Day",
                    "12/27 Christmas Day (substitute day)", "12/28 Boxing Day (substitute day)"}));
    // 25 December on a Sunday: Boxing Day keeps its Monday.
    EXPECT_EQ(
        christmas("GB-ENG", 2022),
        (Days{"1/1 New Year's Day", "1/3 New Year's Day (substitute day)", "12/25 Christmas Day",
              "12/26 Boxing Day", "12/27 Christmas Day (substitute day)"}));
    // In Scotland, 1 and 2 January 2022 fell on Saturday and Sunday, so their substitutes take the
    // next two free weekdays, the 3rd and the 4th.
    EXPECT_EQ(christmas("GB-SCT", 2022),
              (Days{"1/1 New Year's Day", "1/2 2nd January", "1/3 New Year's Day (substitute day)",
                    "1/4 2nd January (substitute day)", "12/25 Christmas Day", "12/26 Boxing Day",
                    "12/27 Christmas Day (substitute day)"}));
}

TEST(HolidaySet, CodesAreNormalisedAndChosenFromTheLocale)
{
    // Codes are upper-cased. A subdivision unknown under a known country becomes "none" and does
    // not fall back to "GB".
    EXPECT_EQ(HolidaySet("de-by").Code(), "DE-BY");
    EXPECT_EQ(HolidaySet("GB-XYZ").Code(), "none");
    EXPECT_TRUE(HolidaySet("").IsEmpty());

    // The territory after the underscore picks the country, so fr_CH gives CH and fr_CA gives CA.
    // Encoding and "@" modifiers are ignored. C, POSIX and an empty locale give US, en_GB gives
    // the subdivision GB-ENG, a bare "nl" gives NL, and a locale with no set gives "none".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "DE"},      {"de_AT.UTF-8", "AT"}, {"fr_CH.UTF-8", "CH"},
        {"en_GB.UTF-8", "GB-ENG"},  {"en_IE.UTF-8", "IE"}, {"fr_CA", "CA"},
        {"es_ES.UTF-8@euro", "ES"}, {"en_US.UTF-8", "US"}, {"C", "US"},
        {"C.UTF-8", "US"},          {"POSIX", "US"},       {"", "US"},
        {"ja_JP.UTF-8", "none"},    {"nl", "NL"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(HolidaySet::CodeForLocale(locale), code) << locale;
}

TEST(HolidaySet, ChoiceIsStoredOnFirstUseAndKeptAfterwards)
{
    test::SandboxFolders folders;
    SettingsStore settings;
    // With nothing stored yet, the code is derived from the locale and written to the settings.
    // The later call with a US locale shows that the stored choice wins from then on.
    EXPECT_EQ(ChosenHolidayCode(settings, "de_DE.UTF-8"), "DE");
    EXPECT_EQ(settings.Get(setting::kHolidays), "DE");
    EXPECT_EQ(ChosenHolidayCode(settings, "en_US.UTF-8"), "DE");
    settings.Set(setting::kHolidays, std::string("none"));
    // An explicit "none" is also kept; it is not treated as unset and replaced from the locale.
    EXPECT_EQ(ChosenHolidayCode(settings, "de_DE.UTF-8"), "none");
}

TEST(ClockChanges, DaysFromTheZoneRules)
{
    struct Case {
        const char* zone;
        int year;
        std::vector<std::pair<std::string, ClockChanges::Change>> changes;
    };
    using enum ClockChanges::Change;
    // The expected dates follow each zone's rules: last Sundays of March and October in Europe,
    // the second Sunday of March and first of November for New York, and clocks going back first
    // in the year for Sydney. A zone without daylight saving, UTC, an unknown name and an empty
    // name give no changes.
    const Case cases[] = {
        {"Europe/Berlin", 2027, {{"3/28", Forward}, {"10/31", Back}}},
        {"Europe/London", 2026, {{"3/29", Forward}, {"10/25", Back}}},
        {"America/New_York", 2027, {{"3/14", Forward}, {"11/7", Back}}},
        {"Australia/Sydney", 2027, {{"4/4", Back}, {"10/3", Forward}}},
        {"Asia/Tokyo", 2027, {}},
        {"UTC", 2027, {}},
        {"No/Such_Zone", 2027, {}},
        {"", 2027, {}},
    };
    for (const Case& c : cases) {
        const ClockChanges clocks(c.zone);
        std::vector<std::pair<std::string, ClockChanges::Change>> found;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(month, c.year); ++day) {
                // Days whose answer is None are skipped, so found lists only change days.
                if (const auto change = clocks.On(CalDate(c.year, month, day)); change != None)
                    found.emplace_back(std::to_string(month) + "/" + std::to_string(day), change);
            }
        }
        EXPECT_EQ(found, c.changes) << c.zone;
    }
    EXPECT_EQ(ClockChanges::Text(Forward), "Clocks go forward");
    EXPECT_EQ(ClockChanges::Text(Back), "Clocks go back");
}

class HolidaysInTheList : public ::testing::Test {
protected:
    test::SandboxFolders m_folders;
};

// The user's own events come first and stay; the lines earlier releases shipped (the US list
// and the fixed daylight-saving rules) give way to the chosen set and the zone's changes.
TEST_F(HolidaysInTheList, OwnEventsFirstThenHolidaysThenClockChanges)
{
    // The file has CRLF line endings. The line with flag 1 is a rule line, and the other three are
    // fixed yearly dates.
    m_folders.Program().Write("events.dat", "03290000 0 | Anna's birthday\r\n"
                                            "20030000 1 | Daylight Saving Time Begins\r\n"
                                            "07040000 0 | Independence Day\r\n"
                                            "12250000 0 | Christmas Day\r\n");
    SpecialEventList list;
    ASSERT_TRUE(list.Load(m_folders.Program().File("events.dat")));
    // All four lines count, including those that are later hidden from the calendar.
    EXPECT_EQ(list.Count(), 4); // nothing of the file is dropped
    int announced = 0;
    // The value returned by Listen is kept for the rest of the test. One SetHolidays call with
    // both sets is expected to announce exactly one change.
    auto listening = list.Changes().Listen([&](const SpecialEventsChange&) { ++announced; });
    list.SetHolidays(std::make_shared<const HolidaySet>("DE"),
                     std::make_shared<const ClockChanges>("Europe/Berlin"));
    EXPECT_EQ(announced, 1);

    // On Easter Monday 2027 the user's own event comes before the holiday.
    EXPECT_EQ(list.EventTextsFor(CalDate(2027, 3, 29)), (Days{"Anna's birthday", "Ostermontag"}));
    EXPECT_EQ(list.EventTextsFor(CalDate(2027, 3, 28)), (Days{"Clocks go forward"}));
    // 14 March 2027 is the US change day, which the old daylight-saving rule line would have
    // matched. Under the DE set and Berlin clocks, nothing is shown.
    EXPECT_EQ(list.EventTextsFor(CalDate(2027, 3, 14)), Days{});
    EXPECT_EQ(list.EventTextsFor(CalDate(2027, 7, 4)), Days{});
    // EventTextFor answers with the holiday set's German name; the old "Christmas Day" line does
    // not appear.
    EXPECT_EQ(list.EventTextFor(CalDate(2027, 12, 25)), "1. Weihnachtstag");

    list.SetHolidays(std::make_shared<const HolidaySet>("US"),
                     std::make_shared<const ClockChanges>("America/New_York"));
    EXPECT_EQ(list.EventTextsFor(CalDate(2027, 3, 14)), (Days{"Clocks go forward"}));
    // Under the US set, 4 July shows Independence Day once, not once from the file line and again
    // from the set.
    EXPECT_EQ(list.EventTextsFor(CalDate(2027, 7, 4)), (Days{"Independence Day"}));
    // Saved as it was read, so an older copy still finds its lines.
    list.SetModified(true);
    // The save is forced, and the file must come back byte for byte, including the hidden lines
    // and the CRLF endings.
    ASSERT_TRUE(list.Save(m_folders.Program().File("events.dat")));
    EXPECT_EQ(m_folders.Program().Read("events.dat"), "03290000 0 | Anna's birthday\r\n"
                                                      "20030000 1 | Daylight Saving Time Begins\r\n"
                                                      "07040000 0 | Independence Day\r\n"
                                                      "12250000 0 | Christmas Day\r\n");
}

} // namespace
} // namespace daybrook
