// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/TextTranslator.h"
#include "calendar/DaySpeech.h"
#include "calendar/ReminderPopup.h"
#include "platform/LocaleText.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace daybrook {
namespace {

// A small German dictionary standing in for the window's translators: it answers like
// QCoreApplication::translate, with %n filled in and the source itself for an unknown text.
std::string German(const char* context, const char* text, const char*, int n)
{
    static const std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>>
        known = {
            {{"DaySpeech", ", today"}, {", heute", ""}},
            {{"DaySpeech", "high %1"}, {"Höchstwert %1", ""}},
            {{"DaySpeech", "low %1"}, {"Tiefstwert %1", ""}},
            {{"DaySpeech", "%n reminders: "}, {"%n Erinnerung: ", "%n Erinnerungen: "}},
            {{"ReminderPopup", "Reminders for %1"}, {"Erinnerungen für %1", ""}},
            {{"IcalReport", "Imported: %1."}, {"Importiert: %1.", ""}},
            {{"IcalReport", "%n notes"}, {"%n Notiz", "%n Notizen"}},
        };
    std::string answer = text;
    if (const auto found = known.find({context, text}); found != known.end())
        answer =
            n != 1 && !found->second.second.empty() ? found->second.second : found->second.first;
    if (const auto at = answer.find("%n"); at != std::string::npos)
        answer.replace(at, 2, std::to_string(n));
    return answer;
}

std::string GermanDate(int year, int month, int day, bool weekday)
{
    static const char* const months[] = {"Januar",    "Februar", "März",     "April",
                                         "Mai",       "Juni",    "Juli",     "August",
                                         "September", "Oktober", "November", "Dezember"};
    return (weekday ? std::string("Sonntag, ") : std::string()) + std::to_string(day) + ". " +
           months[month - 1] + " " + std::to_string(year);
}

std::string GermanTime(int hour, int minute)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

// Each test leaves core as the command line has it: no translator, the C library's forms.
class TranslatedTextsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetTranslateFunction(nullptr);
        SetLocaleForms({});
    }
};

TEST_F(TranslatedTextsTest, WithoutATranslatorTheEnglishCountsOneAndMany)
{
    for (const auto& [n, english] : {std::pair{0, "0 notes"}, {1, "1 note"}, {2, "2 notes"}})
        EXPECT_EQ(TranslateCount("IcalReport", "%n notes", "%n note", n), english);
    // Arguments are filled in once: a "%2" a user typed stays as it is.
    EXPECT_EQ(Filled("%1 and %2", {"50%2 off", "more"}), "50%2 off and more");

    // A translator that does not know the text keeps the English, singular included.
    SetTranslateFunction(&German);
    EXPECT_EQ(TranslateCount("Unknown", "%n items", "%n item", 1), "1 item");
    EXPECT_EQ(TranslateCount("Unknown", "%n items", "%n item", 3), "3 items");
    EXPECT_EQ(Translate("Unknown", "Once"), "Once");
}

TEST_F(TranslatedTextsTest, CoreTextsFollowTheInstalledTranslatorAndLocaleForms)
{
    DaySpeech speech;
    speech.day = CalDate(2026, 12, 13);
    speech.today = true;
    speech.reminders = {TimeText(9, 30) + " - Standup"};
    speech.condition = "Sunny";
    speech.highLow = "41/23\xC2\xB0 F";
    const std::string english = speech.Text();
    EXPECT_EQ(english, "Sunday, December 13, 2026, today. 1 reminder: 9:30 AM Standup. Sunny, "
                       "high 41, low 23");

    SetTranslateFunction(&German);
    LocaleForms forms;
    forms.time = &GermanTime;
    forms.date = &GermanDate;
    SetLocaleForms(forms);
    speech.reminders = {TimeText(9, 30) + " - Standup", TimeText(12, 48) + " - Farn gießen"};
    // The weather service's own words ("Sunny") are data and stay.
    EXPECT_EQ(speech.Text(), "Sonntag, 13. Dezember 2026, heute. 2 Erinnerungen: 09:30 Standup, "
                             "12:48 Farn gießen. Sunny, Höchstwert 41, Tiefstwert 23");
    EXPECT_EQ(ReminderPopup::Text(CalDate(2026, 12, 13), {"09:30 - Standup"}),
              "Erinnerungen für 13. Dezember 2026\n09:30 - Standup");

    // A form that answers nothing leaves the built-in one.
    forms.time = [](int, int) { return std::string(); };
    SetLocaleForms(forms);
    EXPECT_EQ(TimeText(21, 5), "9:05 PM");
}

} // namespace
} // namespace daybrook
