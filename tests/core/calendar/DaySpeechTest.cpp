// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/DaySpeech.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(DaySpeech, SaysTheWholeDayInTheOrderTheCellShowsIt)
{
    DaySpeech speech;
    speech.day = CalDate(2026, 12, 13);
    // Given only a day, Text gives the weekday, month name, day and year. 13 December 2026 is a
    // Sunday.
    EXPECT_EQ(speech.Text(), "Sunday, December 13, 2026");

    speech.today = true;
    speech.event = "Christmas Eve";
    // Only the first non-blank line of the note is spoken, with its surrounding whitespace
    // trimmed; "Wrap them" is not expected.
    speech.note = "\r\n  Buy gifts.\r\nWrap them\r\n";
    // Only the first " - " between a reminder's time and its text is dropped, so "Water the ferns
    // - both" keeps its own dash.
    speech.reminders = {"9:30 AM - Standup", "12:48 PM - Water the ferns - both"};
    speech.condition = "Sunny";
    speech.highLow = "41/23\xC2\xB0 F";
    EXPECT_EQ(speech.Text(), "Sunday, December 13, 2026, today. Christmas Eve. Buy gifts. "
                             "2 reminders: 9:30 AM Standup, 12:48 PM Water the ferns - both. "
                             "Sunny, high 41, low 23");

    speech.today = false;
    speech.event.clear();
    // A note of only whitespace says nothing, and a single reminder takes the singular "1
    // reminder".
    speech.note = "   \n";
    speech.reminders.resize(1);
    speech.condition.clear();
    speech.highLow.clear();
    EXPECT_EQ(speech.Text(), "Sunday, December 13, 2026. 1 reminder: 9:30 AM Standup");
}

TEST(DaySpeech, TemperaturesLeaveOutWhatTheAnswerLacks)
{
    // A "-" in place of a number leaves that half out. A minus sign before digits, as in -5, is
    // still read as a value.
    for (const auto& [highLow, said] : {std::pair{"41/23\xC2\xB0 F", "high 41, low 23"},
                                        {"-/23\xC2\xB0 C", "low 23"},
                                        {"41/-\xC2\xB0 F", "high 41"},
                                        {"-/-\xC2\xB0 F", ""},
                                        {"", ""},
                                        {"-5/-12\xC2\xB0 C", "high -5, low -12"}})
        EXPECT_EQ(DaySpeech::HighLowText(highLow), said) << highLow;
}

} // namespace
} // namespace daybrook
