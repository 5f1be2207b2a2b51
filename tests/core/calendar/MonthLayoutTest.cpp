// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/MonthLayout.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(MonthLayout, PlacesHeaderRowsCellsPanelAndSmallMonths)
{
    const MonthLayout layout({0, 0, 1010, 710});
    // The header takes the top 83 px and the weekday row the next 17; the grid gets the rest.
    EXPECT_EQ(layout.Header(), (CalRect{0, 0, 1010, 83}));
    EXPECT_EQ(layout.DayOfWeekRow(), (CalRect{0, 83, 1010, 100}));
    EXPECT_EQ(layout.Grid(), (CalRect{0, 100, 1010, 710}));
    EXPECT_EQ(layout.CellWidth(), 142);  // (1010 - 10) / 7
    EXPECT_EQ(layout.CellHeight(), 100); // (610 - 10) / 6
    // The grid keeps a 5 px margin, so cell 0 starts at (5, 105). Cell 36 is in row 5, column 1: x
    // = 5 + 142 = 147 and y = 105 + 5 * 100 = 605.
    EXPECT_EQ(layout.Cell(0), (CalRect{5, 105, 147, 205}));
    EXPECT_EQ(layout.Cell(36), (CalRect{147, 605, 289, 705}));
    // The detail panel fills the last row to the right of cell 36 and reaches the window's right
    // and bottom edges.
    EXPECT_EQ(layout.DetailPanel(), (CalRect{289, 605, 1010, 710}));
    EXPECT_EQ(layout.LeftMiniMonth(), (CalRect{15, 3, 146, 77}));
    EXPECT_EQ(layout.RightMiniMonth(), (CalRect{860, 3, 991, 77}));

    const CalRect cell = layout.Cell(8);
    // Cell 8 is in row 1, column 1, at (147, 205). The number box sits 5 px inside it and is 20 by
    // 15; the reminder corner runs from the cell's corner to the number box's far corner.
    EXPECT_EQ(MonthLayout::NumberBox(cell), (CalRect{152, 210, 172, 225}));
    EXPECT_EQ(MonthLayout::ReminderCorner(cell), (CalRect{147, 205, 172, 225}));
    EXPECT_EQ(MonthLayout::EventBox(cell), (CalRect{172, 210, 289, 225}));
    // Passing true takes 25 px off the bottom of the text box.
    EXPECT_EQ(MonthLayout::TextBox(cell, false), (CalRect{152, 225, 284, 300}));
    EXPECT_EQ(MonthLayout::TextBox(cell, true), (CalRect{152, 225, 284, 275}));
    EXPECT_EQ(MonthLayout::WeatherBlockLeft(layout.DetailPanel()), 850);
}

TEST(MonthLayout, HitTestFindsDayCellsOnly)
{
    const MonthLayout layout({0, 0, 1010, 710});
    struct Case {
        int x, y, index;
    };
    // The cells end at x = 5 + 7 * 142 = 999, so x = 1000 is margin. y = 99 is the weekday row,
    // (500, 650) is in the detail panel, and y = 710 is on the excluded bottom edge.
    for (const Case& c :
         {Case{10, 110, 0}, Case{150, 110, 1}, Case{1000, 110, -1}, Case{10, 99, -1},
          Case{10, 650, 35}, Case{200, 650, 36}, Case{500, 650, -1}, Case{1005, 650, -1},
          Case{1009, 300, -1}, Case{10, 710, -1}, Case{-1, 300, -1}}) {
        EXPECT_EQ(layout.HitTest(c.x, c.y), c.index) << c.x << "," << c.y;
    }
    // The pop-up answers only on a cell's corner.
    EXPECT_EQ(layout.ReminderCornerAt(150, 110), 1);
    EXPECT_EQ(layout.ReminderCornerAt(180, 110), -1);
    EXPECT_EQ(layout.ReminderCornerAt(150, 130), -1);
    // A window too small for any cell hits nothing and divides by nothing.
    EXPECT_EQ(MonthLayout({0, 0, 8, 105}).HitTest(2, 102), -1);
}

TEST(MonthLayout, ForecastNeedsARoomyCellAndDayNamesShortenWhenNarrow)
{
    struct Case {
        int width, height;
        bool fits;
    };
    // The cases show a width of 57 needing 37 px of height, a width of 56 or 42 needing 52, and a
    // width of 41 never fitting.
    for (const Case& c : {Case{57, 37, true}, Case{56, 52, true}, Case{56, 51, false},
                          Case{41, 100, false}, Case{100, 36, false}, Case{42, 52, true}}) {
        EXPECT_EQ(MonthLayout::ForecastFits({0, 0, c.width, c.height}), c.fits)
            << c.width << "x" << c.height;
    }
    // With 70 as the first argument, the second must exceed 80 for full day names.
    EXPECT_TRUE(MonthLayout::UseFullDayNames(70, 81));
    EXPECT_FALSE(MonthLayout::UseFullDayNames(70, 80));
}

} // namespace
} // namespace daybrook
