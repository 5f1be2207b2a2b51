// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

// A rectangle in window pixels; right and bottom lie just outside it.
struct CalRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const CalRect& other) const = default;
};

// Where the month view puts everything for a given client rectangle: the header with its two
// small months, the day-of-week row, the grid of 37 day cells and the detail panel that fills
// the rest of the last row.
class MonthLayout {
public:
    static constexpr int kDayCells = 37;
    static constexpr int kHeaderHeight = 83;
    static constexpr int kDayOfWeekHeight = 17;
    static constexpr int kMiniMonthWidth = 131;
    static constexpr int kMiniMonthHeight = 74;
    static constexpr int kWeatherBlockWidth = 160;

    explicit MonthLayout(const CalRect& client);

    const CalRect& Client() const { return m_client; }
    const CalRect& Grid() const { return m_grid; }
    const CalRect& Header() const { return m_header; }
    const CalRect& DayOfWeekRow() const { return m_dayOfWeek; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }

    // Cell 0..41 by index (7 per row); indexes 37.. lie under the detail panel.
    CalRect Cell(int index) const;
    CalRect DetailPanel() const;
    CalRect LeftMiniMonth() const;
    CalRect RightMiniMonth() const;

    // The day cell under a point, or -1 (outside the grid, on the detail panel, in the margin
    // beyond the last column or row).
    int HitTest(int x, int y) const;
    // The day cell whose reminder corner holds the point, or -1.
    int ReminderCornerAt(int x, int y) const;

    // Boxes inside a cell.
    static CalRect NumberBox(const CalRect& cell);
    static CalRect ReminderCorner(const CalRect& cell);
    static CalRect EventBox(const CalRect& cell);
    // The note and reminder text; it stops above the forecast icon when one was drawn.
    static CalRect TextBox(const CalRect& cell, bool forecastDrawn);
    // The forecast icon's top-left corner.
    static int ForecastIconLeft(const CalRect& cell) { return cell.right - 35; }
    static int ForecastIconTop(const CalRect& cell) { return cell.bottom - 35; }
    // Whether a cell is large enough for the forecast icon and the high/low text.
    static bool ForecastFits(const CalRect& cell);

    // The weather block of the detail panel: its left edge and the offsets of its six lines
    // (condition, high/low, precipitation, wind, humidity, sun) from the block's top.
    static int WeatherBlockLeft(const CalRect& panel) { return panel.right - kWeatherBlockWidth; }
    static constexpr int kWeatherLineOffsets[6] = {0, 15, 35, 50, 65, 80};

    // Full day names when "Wednesday" (the widest) plus 10 fits in a cell, else short ones.
    static bool UseFullDayNames(int wednesdayWidth, int cellWidth)
    {
        return wednesdayWidth + 10 < cellWidth;
    }

private:
    CalRect m_client;
    CalRect m_grid;
    CalRect m_header;
    CalRect m_dayOfWeek;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
};

} // namespace daybrook
