// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEventFields.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

SpecialEvent Line(const char* line)
{
    // A line that fails to parse gives a default event, so its fields compare against defaults
    // instead of crashing the test.
    return SpecialEvent::FromLine(line).value_or(SpecialEvent{});
}

SpecialEventFields Fields(const char* description, EventFrequency frequency, int monthIndex,
                          const char* day, const char* year)
{
    // The helper leaves rule at its default; the rule cases set it themselves.
    SpecialEventFields fields;
    fields.description = description;
    fields.frequency = frequency;
    fields.monthIndex = monthIndex;
    fields.dayText = day;
    fields.yearText = year;
    return fields;
}

TEST(SpecialEventFieldsTest, ShowsEachKindOfEvent)
{
    using F = EventFrequency;
    const struct {
        const char* line;
        SpecialEventFields fields;
    } cases[] = {
        {"07040000 0 | Yearly", Fields("Yearly", F::Yearly, 6, "4", "")},
        {"00150000 0 | Monthly", Fields("Monthly", F::Monthly, -1, "15", "")},
        {"12252007 0 | Once", Fields("Once", F::OneTime, 11, "25", "2007")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldsFromEvent(Line(c.line)), c.fields) << c.line;

    SpecialEventFields rule = Fields("Mother's Day", F::Yearly, 4, "", "");
    rule.rule = true;
    // A line with flag 1 shows as yearly with month index 4, an empty day and rule set.
    EXPECT_EQ(FieldsFromEvent(Line("20050000 1 | Mother's Day")), rule);
}

TEST(SpecialEventFieldsTest, EnablesOnlyWhatTheFrequencyUses)
{
    using F = EventFrequency;
    const SpecialEventFields yearly = Fields("x", F::Yearly, 0, "1", "");
    const SpecialEventFields monthly = Fields("x", F::Monthly, -1, "1", "");
    const SpecialEventFields once = Fields("x", F::OneTime, 0, "1", "2007");
    const SpecialEventFields rule = FieldsFromEvent(Line("20050000 1 | Mother's Day"));
    //                         desc   freq   month  day    year   set    delete note
    const struct {
        SpecialEventFields fields;
        bool current, selected;
        SpecialEventEnabling expected;
    } cases[] = {
        {yearly, true, true, {true, true, true, true, false, true, true, false}},
        {monthly, true, false, {true, true, false, true, false, true, false, false}},
        {once, true, true, {true, true, true, true, true, true, true, false}},
        {rule, true, true, {false, false, false, false, false, false, true, true}},
        {yearly, false, false, {false, false, false, false, false, false, false, false}},
        {SpecialEventFields{},
         false,
         true,
         {false, false, false, false, false, false, true, false}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(EnablingFor(cases[i].fields, cases[i].current, cases[i].selected),
                  cases[i].expected)
            << "case " << i;
}

TEST(SpecialEventFieldsTest, ChecksTheFieldsInOrderWithTheirTexts)
{
    using F = EventFrequency;
    const struct {
        SpecialEventFields fields;
        EventField field;
        std::string message;
    } cases[] = {
        {Fields("", F::Yearly, 0, "99", "0"), EventField::Description,
         "You must enter a description"},
        {Fields("  ", F::Yearly, 0, "1", ""), EventField::Description,
         "You must enter a description"},
        {Fields("x", F::None, 0, "1", ""), EventField::Frequency, "You must choose a frequency"},
        {Fields("x", F::Yearly, -1, "1", ""), EventField::Month, "You must choose a month"},
        {Fields("x", F::Yearly, 0, "", ""), EventField::Day, "Day is not valid (1-31)"},
        {Fields("x", F::Yearly, 0, "32", ""), EventField::Day, "Day is not valid (1-31)"},
        {Fields("x", F::Monthly, -1, "0", ""), EventField::Day, "Day is not valid (1-31)"},
        {Fields("x", F::OneTime, 0, "31", "1969"), EventField::Year,
         "Year is not valid (1970-5000)"},
        {Fields("x", F::OneTime, 0, "31", "5001"), EventField::Year,
         "Year is not valid (1970-5000)"},
        // Year is not used by these, so its text does not matter; day 31 of a 30-day month
        // passes (it simply never matches).
        {Fields("x", F::Yearly, 10, "31", "abc"), EventField::None, ""},
        {Fields("x", F::Monthly, -1, "31", ""), EventField::None, ""},
        {Fields("x", F::OneTime, 1, "1", "1970"), EventField::None, ""},
        {Fields("x", F::OneTime, 1, "1", "5000"), EventField::None, ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SpecialEventCheck check = CheckFields(cases[i].fields);
        EXPECT_EQ(check.field, cases[i].field) << "case " << i;
        EXPECT_EQ(check.message, cases[i].message) << "case " << i;
    }

    // A rule can only be deleted: storing its fields would make a fixed date of day 0.
    const SpecialEventCheck rule = CheckFields(FieldsFromEvent(Line("20050000 1 | Mother's Day")));
    EXPECT_FALSE(rule.Passed());
    // The text is compared as a C string, so the message is a character pointer.
    EXPECT_STREQ(rule.message, "This event cannot be edited.  It can only be deleted.");
}

TEST(SpecialEventFieldsTest, BuildsTheFixedDateTheFieldsDescribe)
{
    using F = EventFrequency;
    const struct {
        SpecialEventFields fields;
        const char* line;
    } cases[] = {
        {Fields("Party", F::OneTime, 11, "25", "2007"), "12252007 0 | Party"},
        {Fields("Birthday", F::Yearly, 2, "9", "2007"), "03090000 0 | Birthday"},
        {Fields("Rent", F::Monthly, 5, "1", "2007"), "00010000 0 | Rent"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventFromFields(c.fields).LineText(), c.line);

    // What the fields show is what they store again.
    for (const char* line : {"07040000 0 | a", "00150000 0 | b", "12252007 0 | c"})
        EXPECT_EQ(EventFromFields(FieldsFromEvent(Line(line))).LineText(), line);
}

TEST(SpecialEventFieldsTest, DeleteQuestionListsAtMostFifteen)
{
    // The question is followed by a blank line, then one name per line.
    EXPECT_EQ(DeleteEventsQuestion({"A", "B"}),
              "Are you sure you want to delete the following event(s)?\n\nA\nB");

    std::vector<std::string> many;
    for (int i = 1; i <= 16; ++i)
        many.push_back("E" + std::to_string(i));
    const std::string question = DeleteEventsQuestion(many);
    // With 16 names, the first 15 are listed, then "..." on a line of its own, and the 16th is
    // left out. Exactly 15 names show no dots.
    EXPECT_NE(question.find("\nE15\n...", 0), std::string::npos) << question;
    EXPECT_EQ(question.find("E16"), std::string::npos);
    many.pop_back();
    EXPECT_EQ(DeleteEventsQuestion(many).find("..."), std::string::npos);
}

} // namespace
} // namespace daybrook
