// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/WeatherTestSupport.h"
#include "weather/DailyForecast.h"
#include "weather/ForecastChartData.h"
#include "weather/ForecastChartLayout.h"
#include "weather/HourlyForecast.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

#define DEG "\xC2\xB0"

using test::Fixture;

TEST(ForecastChartLayoutTest, ScalesHoldTheValuesInRoundSteps)
{
    // Each case gives the data range, then the expected scale; the scale's low and high are
    // multiples of step that enclose the range, e.g. -3.5..4.2 with step 2 gives -4 and 6 because
    // 4 < 4.2.
    const struct {
        double min, max;
        double low, high, step;
    } cases[] = {
        {12, 19, 12, 20, 2}, {-3.5, 4.2, -4, 6, 2}, {5, 5, 4, 6, 1},      {0, 100, 0, 100, 50},
        {59, 73, 55, 75, 5}, {0.2, 0.9, 0, 1, 1},   {-12, -2, -15, 0, 5}, {19, 12, 12, 20, 2},
    };
    for (const auto& c : cases) {
        const ChartScale scale = ForecastChartLayout::NiceScale(c.min, c.max);
        SCOPED_TRACE(std::to_string(c.min) + " .. " + std::to_string(c.max));
        EXPECT_NEAR(scale.low, c.low, 1e-9);
        EXPECT_NEAR(scale.high, c.high, 1e-9);
        EXPECT_NEAR(scale.step, c.step, 1e-9);
        EXPECT_LE(scale.low, std::min(c.min, c.max));
        EXPECT_GE(scale.high, std::max(c.min, c.max));
        // The last tick lands on high, so the top gridline is the scale's edge.
        EXPECT_NEAR(scale.Ticks().back(), scale.high, 1e-9);
    }
}

TEST(ForecastChartLayoutTest, LabelsNeverOverlap)
{
    const struct {
        double slot, label;
        int every;
    } cases[] = {{40, 36, 1}, {39.9, 36, 2}, {19.2, 36, 3}, {10, 36, 4}, {7, 36, 6}, {1, 36, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(ForecastChartLayout::LabelEvery(c.slot, c.label), c.every) << c.slot;
}

// Two days of hours from midnight, night from 6 PM to 6 AM, warmest at 3 PM.
std::vector<ChartHour> TwoDays()
{
    std::vector<ChartHour> hours;
    CalDateTime t(2026, 12, 14, 0, 0);
    for (int i = 0; i < 48; ++i, t.AddHour()) {
        ChartHour hour;
        hour.time = t;
        // The temperature peaks at 10 at hour 15 and falls by 0.5 per hour either side;
        // precipitation cycles 0, 25, 50, 75 with the index.
        hour.temperature = 10.0 - std::abs(t.hour - 15) / 2.0;
        hour.precipitation = (i % 4) * 25;
        hour.night = t.hour < 6 || t.hour >= 18;
        hours.push_back(hour);
    }
    return hours;
}

TEST(ForecastChartLayoutTest, HoursFillThePlotWithLineBarsNightsAndNow)
{
    const ChartRect area{0, 0, 1000, 220};
    ForecastChartLayout::Room room;
    const std::vector<ChartHour> hours = TwoDays();
    const HourlyChartLayout layout =
        ForecastChartLayout::LayOutHours(hours, area, CalDateTime(2026, 12, 14, 10, 30), room);

    const ChartRect& plot = layout.plot;
    // The plot leaves room for the axis on the left and for the labels below it.
    EXPECT_GE(plot.left, room.axisWidth);
    EXPECT_LE(plot.Right(), area.Right());
    EXPECT_LE(plot.Bottom() + room.labelHeight, area.Bottom());
    ASSERT_EQ(layout.cells.size(), 48u);
    // All 48 cells share one width that exactly fills the plot.
    EXPECT_DOUBLE_EQ(layout.cellWidth * 48, plot.width);
    EXPECT_DOUBLE_EQ(layout.cells.front().centerX, plot.left + layout.cellWidth / 2);

    // The line stays inside the plot; the warmest hour is the highest point.
    double top = plot.Bottom();
    std::size_t warmest = 0;
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        ASSERT_TRUE(layout.cells[i].temperatureY);
        const double y = *layout.cells[i].temperatureY;
        EXPECT_GE(y, plot.top);
        EXPECT_LE(y, plot.Bottom());
        // The strict comparison keeps the first peak, so index 15 wins over the equal peak at 39
        // on the second day.
        if (y < top) {
            top = y;
            warmest = i;
        }
    }
    EXPECT_EQ(warmest, 15u);

    // Bars stand on the plot's floor in proportion to the chance; none for 0%.
    EXPECT_FALSE(layout.cells[0].bar);
    ASSERT_TRUE(layout.cells[2].bar && layout.cells[3].bar);
    EXPECT_DOUBLE_EQ(layout.cells[3].bar->Bottom(), plot.Bottom());
    EXPECT_NEAR(layout.cells[3].bar->height, 1.5 * layout.cells[2].bar->height, 1e-9);
    EXPECT_LT(layout.cells[3].bar->width, layout.cellWidth);

    // Three nights: until 6 AM, 6 PM to 6 AM, from 6 PM on.
    ASSERT_EQ(layout.nights.size(), 3u);
    EXPECT_DOUBLE_EQ(layout.nights[0].first, plot.left);
    EXPECT_DOUBLE_EQ(layout.nights[0].second, plot.left + 6 * layout.cellWidth);
    // The second night runs from cell 18 (6 PM) to cell 30, the end of 5 AM on the next day.
    EXPECT_DOUBLE_EQ(layout.nights[1].first, plot.left + 18 * layout.cellWidth);
    EXPECT_DOUBLE_EQ(layout.nights[1].second, plot.left + 30 * layout.cellWidth);
    EXPECT_DOUBLE_EQ(layout.nights[2].second, plot.Right());

    // 10:30 is halfway through the eleventh hour.
    ASSERT_TRUE(layout.nowX);
    EXPECT_DOUBLE_EQ(*layout.nowX, plot.left + 10.5 * layout.cellWidth);
    // Slots of 20 units take a label every two hours, on 12 AM, 2 AM, ...
    EXPECT_TRUE(layout.cells[0].labelled);
    EXPECT_FALSE(layout.cells[1].labelled);
    EXPECT_TRUE(layout.cells[2].labelled);
    EXPECT_FALSE(layout.cells[3].labelled);

    // Before the first hour or after the last there is no mark; without hours nothing at all.
    EXPECT_FALSE(ForecastChartLayout::LayOutHours(hours, area, {2026, 12, 13, 23, 59}, room).nowX);
    // A time at the instant the last hour ends already gets no mark, so the range excludes its
    // end.
    EXPECT_FALSE(ForecastChartLayout::LayOutHours(hours, area, {2026, 12, 16, 0, 0}, room).nowX);
    EXPECT_TRUE(
        ForecastChartLayout::LayOutHours({}, area, {2026, 12, 14, 0, 0}, room).cells.empty());
    // A window too small for a plot still gives no negative sizes.
    const HourlyChartLayout tiny =
        ForecastChartLayout::LayOutHours(hours, {0, 0, 10, 10}, {2026, 12, 14, 0, 0}, room);
    // The 10 x 10 area is smaller than the room reserved for axis and labels, and the sizes stop
    // at zero.
    EXPECT_GE(tiny.plot.width, 0);
    EXPECT_GE(tiny.plot.height, 0);
}

TEST(ForecastChartLayoutTest, DaysGetABandFromLowToHighUnderTheirIcon)
{
    std::vector<ChartDay> days(10);
    for (int i = 0; i < 10; ++i) {
        // Lows use integer division, so they rise by one every two days: 50, 50, 51, 51, and so
        // on.
        days[static_cast<std::size_t>(i)].high = 60.0 + i;
        days[static_cast<std::size_t>(i)].low = 50.0 + i / 2;
    }
    days[0].high.reset(); // the day's high has passed
    const ChartRect area{0, 0, 700, 240};
    const ForecastChartLayout::Room room;
    const DailyChartLayout layout = ForecastChartLayout::LayOutDays(days, area, room);
    ASSERT_EQ(layout.columns.size(), 10u);
    // A missing high leaves out only that end of the band; the low is still placed.
    EXPECT_FALSE(layout.columns[0].highY);
    ASSERT_TRUE(layout.columns[0].lowY);
    for (std::size_t i = 1; i < layout.columns.size(); ++i) {
        const DailyChartLayout::Column& column = layout.columns[i];
        ASSERT_TRUE(column.highY && column.lowY);
        EXPECT_LT(*column.highY, *column.lowY); // higher values higher up
        EXPECT_GE(*column.highY, layout.plot.top);
        EXPECT_LE(*column.lowY, layout.plot.Bottom());
        // Each icon sits above the plot, not over the band.
        EXPECT_LE(column.icon.Bottom(), layout.plot.top);
        EXPECT_GT(column.centerX, layout.columns[i - 1].centerX);
    }
    // Columns are one columnWidth apart, so the last centre lies half a column in from the plot's
    // right edge.
    EXPECT_DOUBLE_EQ(layout.columns[9].centerX, layout.plot.Right() - layout.columnWidth / 2);
}

class ForecastChartDataTest : public test::WeatherTest {};

TEST_F(ForecastChartDataTest, ReadsTheFeedsAndSaysTheSameNumbers)
{
    // Hourly from 6 October 2007, 12 AM, and the ten days from Friday 5 October.
    SeedCache("Hourly", Fixture("hourly.xml"));
    SeedCache("Forecast", Fixture("forecast.xml"));
    const HourlyForecast hourly(CacheDir());
    const DailyForecast daily(CacheDir());
    // The time is just before the hourly data begins, so the chart starts at the feed's first
    // hour.
    const CalDateTime now(2007, 10, 5, 23, 50);

    const std::vector<ChartHour> hours = ForecastChartData::Hours(hourly.Read(), daily.Read(), now);
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(hours[0].time, CalDateTime(2007, 10, 6, 0, 0));
    EXPECT_EQ(hours[0].label, "12 AM");
    EXPECT_EQ(hours[0].temperature, 59.0);
    EXPECT_EQ(hours[0].precipitation, 7);
    // Saturday's sun rises at 7:01 AM and sets at 6:29 PM.
    EXPECT_TRUE(hours[6].night);
    EXPECT_FALSE(hours[7].night);
    EXPECT_FALSE(hours[17].night);
    EXPECT_TRUE(hours[18].night);
    const std::string unit = ForecastChartData::TemperatureUnit(hourly.Read());
    EXPECT_EQ(unit, DEG " F");
    const std::string said = ForecastChartData::HoursText(hours, unit);
    // HoursText separates the hours with ';', so the text up to the first one is the first hour
    // alone.
    EXPECT_EQ(said.substr(0, said.find(';')), "12 AM: 59" DEG " F, 7% precipitation, night");

    const std::vector<ChartDay> days = ForecastChartData::Days(daily.Read());
    ASSERT_EQ(days.size(), 10u);
    EXPECT_FALSE(days[0].high); // "N/A" in the evening
    EXPECT_EQ(days[0].low, 55.0);
    EXPECT_EQ(days[1].high, 71.0);
    EXPECT_EQ(days[1].low, 56.0);
    const std::string daysSaid = ForecastChartData::DaysText(days, unit);
    EXPECT_EQ(daysSaid.substr(0, daysSaid.find(';')),
              days[0].label + ": low 55" DEG " F, " + days[0].condition);
    EXPECT_NE(daysSaid.find(days[1].label + ": high 71" DEG " F, low 56" DEG " F"),
              std::string::npos)
        << daysSaid;

    // Without answers there is nothing to draw.
    const HourlyForecast none(CacheDir() + "none/");
    // Missing hourly data gives no hours, even with the daily answer present.
    EXPECT_TRUE(ForecastChartData::Hours(none.Read(), daily.Read(), now).empty());
}

TEST(ForecastChartDataTextTest, NumbersAndClockTimesFromFeedTexts)
{
    // Only the leading number is read, so trailing units or a percent sign are ignored and leading
    // space is allowed; text without one gives nothing, "nan" included.
    EXPECT_EQ(ForecastChartData::LeadingNumber("12" DEG " C"), 12.0);
    EXPECT_EQ(ForecastChartData::LeadingNumber(" -3.5"), -3.5);
    EXPECT_EQ(ForecastChartData::LeadingNumber("20%"), 20.0);
    EXPECT_FALSE(ForecastChartData::LeadingNumber("N/A"));
    EXPECT_FALSE(ForecastChartData::LeadingNumber(""));
    EXPECT_FALSE(ForecastChartData::LeadingNumber("nan"));
    EXPECT_EQ(ForecastChartData::ClockMinutes("7:01 AM"), 7 * 60 + 1);
    // 12 AM maps to hour 0, and lower-case am is accepted.
    EXPECT_EQ(ForecastChartData::ClockMinutes("12:30 am"), 30);
    EXPECT_EQ(ForecastChartData::ClockMinutes("6:29 PM"), 18 * 60 + 29);
    // Text without AM or PM is refused, and so is an hour above 12 with PM.
    EXPECT_FALSE(ForecastChartData::ClockMinutes("18:29"));
    EXPECT_FALSE(ForecastChartData::ClockMinutes("13:00 PM"));
}

TEST(ForecastChartDataTextTest, ColoursFromThePageStyles)
{
    const std::string css = "td.cBodyCell { color:#000000; }\n"
                            ".cHdr, .cBody { background-color:#F4F9FE; color:#1C3A64; }\n"
                            ".cBody { color: #abc }";
    const auto colour = [&](const char* selector, const char* property) {
        return ForecastChartData::StyleColour(css, selector, property);
    };
    // The colour comes back with its bytes reversed: #F4F9FE gives 0xFEF9F4, red in the low byte.
    EXPECT_EQ(colour(".cBody", "background-color"), 0xFEF9F4u);
    EXPECT_EQ(colour(".cBody", "color"), 0x643A1Cu); // the first rule that names it
    // A selector listed second in a comma group still matches.
    EXPECT_EQ(colour(".cHdr", "color"), 0x643A1Cu);
    EXPECT_EQ(colour(".cBodyCell", "color"), std::nullopt); // "td.cBodyCell" is another class
    EXPECT_EQ(colour(".cTemp", "color"), std::nullopt);
    // Three-digit colours double each digit: #abc becomes AA BB CC, stored reversed as 0xCCBBAA.
    EXPECT_EQ(ForecastChartData::StyleColour(".cBody { color: #abc }", ".cBody", "color"),
              0xCCBBAAu);
    // A named colour gives no value.
    EXPECT_EQ(ForecastChartData::StyleColour(".cBody { color: red }", ".cBody", "color"),
              std::nullopt);
}

} // namespace
} // namespace daybrook
