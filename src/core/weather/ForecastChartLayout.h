// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/ForecastChartData.h"

#include <optional>
#include <vector>

namespace daybrook {

// A rectangle in the chart's own units (device-independent pixels, fractions allowed so that
// the drawing stays sharp at any scale).
struct ChartRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool operator==(const ChartRect&) const = default;
};

// The values of an axis: from low to high in steps of step (1, 2 or 5 times a power of ten, at
// least 1).
struct ChartScale {
    double low = 0;
    double high = 1;
    double step = 1;

    // The y of value inside plot (high at the top).
    double Y(double value, const ChartRect& plot) const;
    std::vector<double> Ticks() const;
};

// Where everything of the hourly chart goes.
struct HourlyChartLayout {
    ChartRect plot;   // the area the line and the bars share
    ChartScale scale; // of the temperatures
    double cellWidth = 0;
    struct Cell {
        double centerX = 0;
        std::optional<double> temperatureY; // the line's point
        std::optional<ChartRect> bar;       // precipitation chance
        bool labelled = false;              // the hour's label is drawn under it
    };
    std::vector<Cell> cells;
    std::vector<std::pair<double, double>> nights; // x from, x to of each night shaded
    std::optional<double> nowX;                    // the current hour's mark
};

// Where everything of the ten-day chart goes: one column a day, a band from low to high.
struct DailyChartLayout {
    ChartRect plot;
    ChartScale scale;
    double columnWidth = 0;
    struct Column {
        double centerX = 0;
        std::optional<double> highY;
        std::optional<double> lowY;
        ChartRect icon; // the condition picture, above the plot
    };
    std::vector<Column> columns;
};

// The arithmetic of the weather charts, without any drawing.
class ForecastChartLayout {
public:
    // Margins: room for the axis labels at the left (axisWidth) and the hour or day labels
    // below (labelHeight); labelWidth is the widest hour label, so that labels never overlap.
    struct Room {
        double axisWidth = 36;
        double labelHeight = 16;
        double labelWidth = 36;
        double iconSize = 32;
    };

    // A scale holding min and max with about four steps of at least 1; a flat series gets one
    // step around it.
    static ChartScale NiceScale(double min, double max, int steps = 4);

    static HourlyChartLayout LayOutHours(const std::vector<ChartHour>& hours, const ChartRect& area,
                                         const CalDateTime& now, const Room& room);
    static DailyChartLayout LayOutDays(const std::vector<ChartDay>& days, const ChartRect& area,
                                       const Room& room);

    // Every how many hours a label fits: 1, 2, 3, 4, 6 or 12.
    static int LabelEvery(double cellWidth, double labelWidth);
};

} // namespace daybrook
