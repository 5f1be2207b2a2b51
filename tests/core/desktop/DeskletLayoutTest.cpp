// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/DeskletLayout.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(DeskletLayoutTest, SectionFlagsAreNormalized)
{
    struct Case {
        DeskletSections asked;
        DeskletSections shown;
    };
    const Case cases[] = {
        {{false, false, false}, {true, true, true}}, // nothing asked: everything
        {{false, false, true}, {true, true, true}},
        {{false, true, true}, {false, true, false}}, // no calendar: no todo list either
        {{true, false, false}, {true, false, false}},
        {{true, true, false}, {true, true, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeskletLayout::Normalized(c.asked), c.shown)
            << c.asked.calendar << c.asked.weather << c.asked.todo;
    }
}

TEST(DeskletLayoutTest, HiddenSectionsCutTheVisibleRectangle)
{
    // The full window is 291 by 250 at scale 1.
    const DeskRect full = DeskletLayout::ClientRect();
    EXPECT_EQ(full, (DeskRect{0, 0, 291, 250}));
    EXPECT_EQ(DeskletLayout::VisibleRect({true, true, true}), full);
    EXPECT_EQ(DeskletLayout::VisibleRect({false, true, false}), (DeskRect{182, 0, 291, 150}));
    // Without weather the width stops at 192.
    EXPECT_EQ(DeskletLayout::VisibleRect({true, false, true}), (DeskRect{0, 0, 192, 250}));
    // Scales of 2 double both sides of the calendar-and-weather rectangle: 291 by 150 becomes 582
    // by 300.
    EXPECT_EQ(DeskletLayout::VisibleRect({true, true, false}, 2.0, 2.0),
              (DeskRect{0, 0, 582, 300}));

    // The cut lines fall between the sections' controls.
    const DeskRect visibleWeather = DeskletLayout::VisibleRect({false, true, false});
    EXPECT_GE(DeskletLayout::ControlRect(DeskletLayout::kTemperature).left, visibleWeather.left);
    EXPECT_LE(DeskletLayout::ControlRect(DeskletLayout::kNote).right, visibleWeather.left);
    EXPECT_GE(DeskletLayout::ControlRect(DeskletLayout::kTodoList).top, visibleWeather.bottom);
    EXPECT_LE(DeskletLayout::ControlRect(DeskletLayout::kReminder).bottom, visibleWeather.bottom);
    // With the calendar hidden, the reminder gets a rectangle within the weather column.
    const DeskRect reminder = DeskletLayout::ReminderRectWithoutCalendar();
    EXPECT_GE(reminder.left, visibleWeather.left);
    EXPECT_LE(reminder.right, visibleWeather.right);
    EXPECT_LE(DeskletLayout::ControlRect(DeskletLayout::kNote).right,
              DeskletLayout::VisibleRect({true, false, true}).right);
}

TEST(DeskletLayoutTest, AutoHideShowsOnlyWhatHasContentUnlessActive)
{
    EXPECT_EQ(DeskletLayout::AutoHidden(false, 0, false), (DeskletSections{false, true, false}));
    EXPECT_EQ(DeskletLayout::AutoHidden(true, 0, false), (DeskletSections{true, true, false}));
    EXPECT_EQ(DeskletLayout::AutoHidden(false, 2, false), (DeskletSections{true, true, true}));
    EXPECT_EQ(DeskletLayout::AutoHidden(false, 0, true), (DeskletSections{true, true, true}));

    EXPECT_FALSE(DeskletLayout::HoldsNote(""));
    // The "(daily notes)" text counts as no note, like an empty one.
    EXPECT_FALSE(DeskletLayout::HoldsNote("(daily notes)"));
    EXPECT_TRUE(DeskletLayout::HoldsNote("Dentist"));

    EXPECT_EQ(DeskletLayout::ToggledTodo({true, true, true}), (DeskletSections{true, true, false}));
    EXPECT_EQ(DeskletLayout::ToggledTodo({false, true, false}),
              (DeskletSections{true, true, true}));
}

TEST(DeskletLayoutTest, TranslucencyIsClampedBeforeTheAlpha)
{
    // Percentages are held to 10 through 100.
    EXPECT_EQ(DeskletLayout::ClampTranslucency(5), 10);
    EXPECT_EQ(DeskletLayout::ClampTranslucency(150), 100);
    // The alphas match the clamped percent times 255 over 100, rounded down: 5 becomes 10, and 10
    // × 255 / 100 = 25.5 gives 25; 90 gives 229.5, so 229.
    EXPECT_EQ(DeskletLayout::Alpha(5), 25);
    EXPECT_EQ(DeskletLayout::Alpha(90), 229);
    EXPECT_EQ(DeskletLayout::Alpha(100), 255);
}

TEST(DeskletLayoutTest, RestoredPositionKeepsTheVisiblePartInTheWorkArea)
{
    const DeskRect work{0, 30, 1280, 900};
    const DeskRect full = DeskletLayout::ClientRect();
    // Empty: the top right corner.
    EXPECT_EQ(DeskletLayout::RestoredPosition("", full, work), (DeskPoint{1280 - 291, 30}));
    EXPECT_EQ(DeskletLayout::RestoredPosition("100 200", full, work), (DeskPoint{100, 200}));
    // Each coordinate is held in range: x −50 becomes 0, and y 5000 becomes 900 − 250 = 650.
    EXPECT_EQ(DeskletLayout::RestoredPosition("-50 5000", full, work), (DeskPoint{0, 650}));
    // Text that does not parse falls back to the top right corner, as an empty one does.
    EXPECT_EQ(DeskletLayout::RestoredPosition("junk", full, work), (DeskPoint{989, 30}));
    // With the calendar cut off the window may start left of the screen, as long as the
    // weather column stays on it.
    const DeskRect weatherOnly = DeskletLayout::VisibleRect({false, true, false});
    // The visible part starts 182 in, so x may go down to −182, which puts the weather column's
    // left edge on the screen's left edge.
    EXPECT_EQ(DeskletLayout::RestoredPosition("-500 100", weatherOnly, work),
              (DeskPoint{-182, 100}));
    // Negative positions are written with their sign.
    EXPECT_EQ(DeskletLayout::PositionText({-182, 100}), "-182 100");
}

TEST(DeskletLayoutTest, DraggedWindowIsHeldInsideTheDesktop)
{
    const DeskRect desktop{0, 0, 1280, 900};
    EXPECT_EQ(DeskletLayout::HeldInside({100, 100, 391, 350}, desktop), (DeskPoint{100, 100}));
    // A window 291 by 250 is pulled back until its right and bottom edges meet the desktop's: 1280
    // − 291 = 989 and 900 − 250 = 650.
    EXPECT_EQ(DeskletLayout::HeldInside({1100, 800, 1391, 1050}, desktop), (DeskPoint{989, 650}));
    // Past the top left corner, it is moved to the origin.
    EXPECT_EQ(DeskletLayout::HeldInside({-20, -5, 271, 245}, desktop), (DeskPoint{0, 0}));
}

} // namespace
} // namespace daybrook
