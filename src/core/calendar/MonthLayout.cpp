// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/MonthLayout.h"

namespace daybrook {

MonthLayout::MonthLayout(const CalRect& client) : m_client(client)
{
    m_grid = {client.left, client.top + kHeaderHeight + kDayOfWeekHeight, client.right,
              client.bottom};
    m_header = {client.left, 0, client.right, m_grid.top - kDayOfWeekHeight};
    m_dayOfWeek = {m_grid.left, m_grid.top - kDayOfWeekHeight, m_grid.right, m_grid.top};
    // A window smaller than the margins gives empty cells, never negative ones.
    m_cellWidth = m_grid.Width() > 10 ? (m_grid.Width() - 10) / 7 : 0;
    m_cellHeight = m_grid.Height() > 10 ? (m_grid.Height() - 10) / 6 : 0;
}

CalRect MonthLayout::Cell(int index) const
{
    const int column = index % 7;
    // Cells run row by row, 7 to a row, so cell 36 sits in row 5, column 1, and row 5 holds only
    // cells 35 and 36.
    const int row = index / 7;
    const int left = m_grid.left + 5 + column * m_cellWidth;
    const int top = m_grid.top + 5 + row * m_cellHeight;
    return {left, top, left + m_cellWidth, top + m_cellHeight};
}

CalRect MonthLayout::DetailPanel() const
{
    // The panel takes the room the 37 cells leave in the last row, from column 2 to the grid's
    // right and bottom edges.
    return {m_grid.left + 5 + 2 * m_cellWidth, m_grid.top + 5 + 5 * m_cellHeight, m_grid.right,
            m_grid.bottom};
}

CalRect MonthLayout::LeftMiniMonth() const
{
    return {m_header.left + 15, m_header.top + 3, m_header.left + 15 + kMiniMonthWidth,
            m_header.top + 3 + kMiniMonthHeight};
}

CalRect MonthLayout::RightMiniMonth() const
{
    return {m_header.right - 150, m_header.top + 3, m_header.right - 150 + kMiniMonthWidth,
            m_header.top + 3 + kMiniMonthHeight};
}

int MonthLayout::HitTest(int x, int y) const
{
    // The size test also guards the divisions below against a zero cell size.
    if (!m_grid.Contains(x, y) || m_cellWidth <= 0 || m_cellHeight <= 0)
        return -1;
    const int column = (x - m_grid.left) / m_cellWidth;
    const int row = (y - m_grid.top) / m_cellHeight;
    // Beyond the seventh column the index would wrap into the next row's Sunday.
    if (column > 6 || row > 5)
        return -1;
    const int index = 7 * row + column;
    // Row 5 at columns 2..6 gives indexes 37..41; those points lie on the detail panel and yield
    // -1.
    return index < kDayCells ? index : -1;
}

int MonthLayout::ReminderCornerAt(int x, int y) const
{
    const int index = HitTest(x, y);
    // Only a point in the cell's top-left 25 by 20 pixels counts as its reminder corner.
    if (index < 0 || !ReminderCorner(Cell(index)).Contains(x, y))
        return -1;
    return index;
}

CalRect MonthLayout::NumberBox(const CalRect& cell)
{
    return {cell.left + 5, cell.top + 5, cell.left + 25, cell.top + 20};
}

CalRect MonthLayout::ReminderCorner(const CalRect& cell)
{
    return {cell.left, cell.top, cell.left + 25, cell.top + 20};
}

CalRect MonthLayout::EventBox(const CalRect& cell)
{
    return {cell.left + 25, cell.top + 5, cell.right, cell.top + 20};
}

CalRect MonthLayout::TextBox(const CalRect& cell, bool forecastDrawn)
{
    // 30 pixels at the bottom stay free for the forecast when it is drawn.
    return {cell.left + 5, cell.top + 20, cell.right - 5, cell.bottom - (forecastDrawn ? 30 : 5)};
}

bool MonthLayout::ForecastFits(const CalRect& cell)
{
    const int width = cell.Width();
    const int height = cell.Height();
    // The forecast needs a cell at least 42 wide and 37 high, and not under both 57 wide and 52
    // high. A 50 by 45 cell fails, a 50 by 60 cell fits.
    return !((width < 57 && height < 52) || width < 42 || height < 37);
}

} // namespace daybrook
