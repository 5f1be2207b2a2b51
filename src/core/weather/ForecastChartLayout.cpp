// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/ForecastChartLayout.h"

#include <algorithm>
#include <cmath>

namespace daybrook {

namespace {

// Bars take at most 40% of the plot height and 60% of a cell's width. kGap is spacing in the
// area's units.
constexpr double kBarShare = 0.4;      // the bars use the lower part of the plot
constexpr double kBarWidthShare = 0.6; // of a cell
constexpr double kGap = 4;

} // namespace

double ChartScale::Y(double value, const ChartRect& plot) const
{
    const double span = high - low;
    // A flat or empty scale puts every value at mid-height instead of dividing by zero.
    if (span <= 0)
        return plot.top + plot.height / 2;
    // low maps to the plot bottom and high to its top. With low 50, high 80, top 0 and height 300,
    // the value 65 lands at 150.
    return plot.Bottom() - (value - low) / span * plot.height;
}

std::vector<double> ChartScale::Ticks() const
{
    std::vector<double> ticks;
    if (step <= 0)
        return ticks;
    // Counted, not summed, so that 0.1 steps do not drift past high.
    const int count = static_cast<int>(std::lround((high - low) / step));
    for (int i = 0; i <= count && i <= 100; ++i)
        ticks.push_back(low + i * step);
    return ticks;
}

ChartScale ForecastChartLayout::NiceScale(double min, double max, int steps)
{
    // Reversed bounds are accepted, steps is at least 1, and a zero span is widened to 1 so log10
    // stays defined.
    if (min > max)
        std::swap(min, max);
    steps = std::max(1, steps);
    double span = max - min;
    if (span < 1e-9)
        span = 1;
    const double rough = span / steps;
    // Whole degrees at least: the axis labels are whole numbers.
    const double power = std::max(1.0, std::pow(10.0, std::floor(std::log10(rough))));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough)
            break;
    }
    ChartScale scale;
    scale.step = step;
    scale.low = std::floor(min / step) * step;
    scale.high = std::ceil(max / step) * step;
    // Low and high are multiples of step, so this happens only when they are equal. For example,
    // 70..70 with step 1 widens to 69..71.
    if (scale.high - scale.low < step / 2) {
        scale.low -= step;
        scale.high += step;
    }
    return scale;
}

int ForecastChartLayout::LabelEvery(double cellWidth, double labelWidth)
{
    // This picks the smallest listed count of cells that fits a label plus a gap. All candidates
    // divide 24, so labels land on the same clock hours every day.
    for (const int every : {1, 2, 3, 4, 6}) {
        if (cellWidth * every >= labelWidth + kGap)
            return every;
    }
    return 12;
}

HourlyChartLayout ForecastChartLayout::LayOutHours(const std::vector<ChartHour>& hours,
                                                   const ChartRect& area, const CalDateTime& now,
                                                   const Room& room)
{
    HourlyChartLayout layout;
    // Half a label above the plot, so that the top axis label is not cut.
    const double top = room.labelHeight / 2 + kGap;
    // The axis takes the left edge, a label row the bottom, and kGap the right edge.
    layout.plot = {area.left + room.axisWidth, area.top + top,
                   std::max(0.0, area.width - room.axisWidth - kGap),
                   std::max(0.0, area.height - room.labelHeight - top - kGap)};
    if (hours.empty())
        return layout;
    const ChartRect& plot = layout.plot;
    double min = 0;
    double max = 0;
    bool any = false;
    // The scale covers only hours that have a temperature. When none do, the default-constructed
    // scale is used.
    for (const ChartHour& hour : hours) {
        if (!hour.temperature)
            continue;
        min = any ? std::min(min, *hour.temperature) : *hour.temperature;
        max = any ? std::max(max, *hour.temperature) : *hour.temperature;
        any = true;
    }
    layout.scale = any ? NiceScale(min, max) : ChartScale{};
    // Each hour gets an equal cell regardless of any hour skipped in the list.
    layout.cellWidth = plot.width / static_cast<double>(hours.size());
    const int every = LabelEvery(layout.cellWidth, room.labelWidth);
    const double barArea = plot.height * kBarShare;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const ChartHour& hour = hours[i];
        HourlyChartLayout::Cell cell;
        const double left = plot.left + static_cast<double>(i) * layout.cellWidth;
        cell.centerX = left + layout.cellWidth / 2;
        if (hour.temperature)
            cell.temperatureY = layout.scale.Y(*hour.temperature, plot);
        if (hour.precipitation && *hour.precipitation > 0) {
            // A 50% chance in a 300-high plot gives a 60-high bar (40% of 300 is 120, and half of
            // that is 60), rising from the plot bottom.
            const double height = barArea * *hour.precipitation / 100.0;
            const double width = layout.cellWidth * kBarWidthShare;
            cell.bar = ChartRect{cell.centerX - width / 2, plot.Bottom() - height, width, height};
        }
        // Labels fall on round clock hours when they are spaced out ("12 AM", "6 AM", ...).
        cell.labelled = every == 1 || hour.time.hour % every == 0;
        layout.cells.push_back(cell);

        if (hour.night) {
            const double right = left + layout.cellWidth;
            // Consecutive night hours extend the last band to this cell's right edge. A day hour
            // between them makes the next night hour start a new band.
            if (i > 0 && hours[i - 1].night && !layout.nights.empty())
                layout.nights.back().second = right;
            else
                layout.nights.emplace_back(left, right);
        }
    }
    // The present moment inside its hour; none when it lies outside the chart.
    const std::int64_t minutes = now.MinuteNumber() - hours.front().time.MinuteNumber();
    const double at = static_cast<double>(minutes) / 60.0;
    if (at >= 0 && at < static_cast<double>(hours.size()))
        layout.nowX = plot.left + at * layout.cellWidth;
    return layout;
}

DailyChartLayout ForecastChartLayout::LayOutDays(const std::vector<ChartDay>& days,
                                                 const ChartRect& area, const Room& room)
{
    DailyChartLayout layout;
    // Icons, then a line for the highs above the band; below it a line for the lows and one
    // for the day names.
    const double above = room.iconSize + room.labelHeight + 2 * kGap;
    // The band is the space left after the icon row and the high line above, and the low line and
    // day names below.
    const double below = 2 * room.labelHeight + 2 * kGap;
    layout.plot = {area.left + room.axisWidth, area.top + above,
                   std::max(0.0, area.width - room.axisWidth - kGap),
                   std::max(0.0, area.height - above - below)};
    if (days.empty())
        return layout;
    const ChartRect& plot = layout.plot;
    double min = 0;
    double max = 0;
    bool any = false;
    for (const ChartDay& day : days) {
        // Highs and lows share one scale, so both lines use the same axis.
        for (const std::optional<double>& value : {day.high, day.low}) {
            if (!value)
                continue;
            min = any ? std::min(min, *value) : *value;
            max = any ? std::max(max, *value) : *value;
            any = true;
        }
    }
    layout.scale = any ? NiceScale(min, max) : ChartScale{};
    layout.columnWidth = plot.width / static_cast<double>(days.size());
    // The icon shrinks to fit the column minus a gap, never beyond iconSize. It sits at the area's
    // top, not the plot's.
    const double icon = std::min(room.iconSize, std::max(0.0, layout.columnWidth - kGap));
    for (std::size_t i = 0; i < days.size(); ++i) {
        DailyChartLayout::Column column;
        column.centerX = plot.left + (static_cast<double>(i) + 0.5) * layout.columnWidth;
        if (days[i].high)
            column.highY = layout.scale.Y(*days[i].high, plot);
        if (days[i].low)
            column.lowY = layout.scale.Y(*days[i].low, plot);
        column.icon = {column.centerX - icon / 2, area.top + kGap, icon, icon};
        layout.columns.push_back(column);
    }
    return layout;
}

} // namespace daybrook
