// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/ForecastChart.h"

#include "gui/theme/ThemeColour.h"
#include "platform/Paths.h"
#include "themes/Theme.h"
#include "weather/ForecastChartLayout.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace daybrook {

namespace {

// Fixed heights returned by both sizeHint and minimumSizeHint; with the vertical size policy set
// to Fixed, these are the heights the chart always gets.
constexpr int kHoursHeight = 200;
constexpr int kDaysHeight = 230; // the pictures take a row of their own
// Side of the square picture box given to the days layout; PaintDays asks Icon for this many
// device pixels, so on a screen with pixel ratio 2 it wants 64 and gets the larger pictures.
constexpr double kIconSize = 32;

QRectF ToRect(const ChartRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// Rounds to the nearest whole degree and keeps only the unit's first character: 21.6 with a unit
// starting "°" gives "22°". std::lround rounds halves away from zero, so -2.5 gives "-3°".
QString Degrees(double value, const QString& unit)
{
    return QString::number(std::lround(value)) + unit.left(1);
}

} // namespace

ForecastChart::ForecastChart(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(kind == Kind::Hours ? QStringLiteral("hourlyChart")
                                      : QStringLiteral("forecastChart"));
    setAccessibleName(kind == Kind::Hours ? tr("Hourly forecast chart")
                                          : tr("Ten-day forecast chart"));
    setFocusPolicy(Qt::TabFocus); // a screen reader reaches it with the keyboard
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Starting colours in the order background, text, line, bars, grid, now, from the palette or
    // fixed values; SetColours uses the same values as its fallbacks. Describe runs here so the
    // chart is described as "No forecast yet" before any data arrives.
    m_colours = {palette().color(QPalette::Base),
                 palette().color(QPalette::Text),
                 QColor(200, 40, 40),
                 QColor(60, 110, 200),
                 palette().color(QPalette::Mid),
                 QColor(240, 128, 32)};
    Describe();
}

// The accessible description is rebuilt from the new hours before the repaint is queued; now is
// passed on to the layout, which places the now mark and the night bands from it.
void ForecastChart::SetHours(std::vector<ChartHour> hours, const CalDateTime& now,
                             const std::string& unit)
{
    m_hours = std::move(hours);
    m_now = now;
    m_unit = QString::fromStdString(unit);
    Describe();
    update();
}

void ForecastChart::SetDays(std::vector<ChartDay> days, const std::string& unit)
{
    m_days = std::move(days);
    m_unit = QString::fromStdString(unit);
    Describe();
    update();
}

void ForecastChart::SetColours(const ThemeFields& theme)
{
    // The shared styles come first, then those of this chart's kind, and both are searched
    // together for the page colours.
    const std::string styles = theme.styleCommon + "\n" +
                               (m_kind == Kind::Hours ? theme.styleHourly : theme.styleForecast);
    // Reads a property of the .cBody rule, falling back to the given colour when the theme's
    // styles do not set it.
    const auto pageColour = [&](const char* property, const QColor& otherwise) {
        const std::optional<std::uint32_t> value =
            ForecastChartData::StyleColour(styles, ".cBody", property);
        return value ? ToQColor(*value) : otherwise;
    };
    m_colours.background = pageColour("background-color", palette().color(QPalette::Base));
    m_colours.text = pageColour("color", palette().color(QPalette::Text));
    // The remaining four colours come from single theme fields, each with the same fallback the
    // constructor uses.
    m_colours.line = ToQColor(theme.hiliteTodayColor, QColor(200, 40, 40));
    m_colours.bars = ToQColor(theme.forecastColor, QColor(60, 110, 200));
    m_colours.grid = ToQColor(theme.gridColor, palette().color(QPalette::Mid));
    m_colours.now = ToQColor(theme.remindTickColor, QColor(240, 128, 32));
    update();
}

// Only the vector for this chart's kind counts; data set for the other kind is ignored.
bool ForecastChart::HasData() const
{
    return m_kind == Kind::Hours ? !m_hours.empty() : !m_days.empty();
}

QSize ForecastChart::sizeHint() const
{
    return {640, m_kind == Kind::Hours ? kHoursHeight : kDaysHeight};
}

QSize ForecastChart::minimumSizeHint() const
{
    return {200, m_kind == Kind::Hours ? kHoursHeight : kDaysHeight};
}

void ForecastChart::Describe()
{
    if (!HasData()) {
        setAccessibleDescription(tr("No forecast yet"));
        return;
    }
    const std::string unit = m_unit.toStdString();
    setAccessibleDescription(
        QString::fromStdString(m_kind == Kind::Hours ? ForecastChartData::HoursText(m_hours, unit)
                                                     : ForecastChartData::DaysText(m_days, unit)));
}

// Paints the background first, then the data, and the focus frame last so it lies on top. The
// half-pixel inset keeps the 1 px dotted frame inside the widget while antialiasing is on.
void ForecastChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_colours.background);
    painter.setPen(m_colours.text);
    if (!HasData()) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No forecast yet"));
        return;
    }
    if (m_kind == Kind::Hours)
        PaintHours(painter);
    else
        PaintDays(painter);
    if (hasFocus()) {
        painter.setPen(QPen(m_colours.text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// All grid lines are drawn first, then the labels, each right-aligned in the strip left of the
// plot with a 4 px gap and centred on its tick line.
void ForecastChart::PaintAxis(QPainter& painter, const ChartScale& scale, const ChartRect& plot)
{
    const QFontMetricsF metrics(font());
    painter.setPen(QPen(m_colours.grid, 0.8));
    for (const double tick : scale.Ticks()) {
        const double y = scale.Y(tick, plot);
        painter.drawLine(QPointF(plot.left, y), QPointF(plot.Right(), y));
    }
    painter.setPen(m_colours.text);
    for (const double tick : scale.Ticks()) {
        const double y = scale.Y(tick, plot);
        const QRectF box(0, y - metrics.height() / 2, plot.left - 4, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, Degrees(tick, m_unit));
    }
}

void ForecastChart::PaintHours(QPainter& painter)
{
    const QFontMetricsF metrics(font());
    ForecastChartLayout::Room room;
    // The axis strip is sized to fit a sample of the widest expected label, "-00°", plus 8 px; the
    // hour labels are sized from the sample "12 AM".
    room.axisWidth = metrics.horizontalAdvance(QStringLiteral("-00°")) + 8;
    room.labelHeight = metrics.height() + 2;
    room.labelWidth = metrics.horizontalAdvance(QStringLiteral("12 AM"));
    const HourlyChartLayout layout = ForecastChartLayout::LayOutHours(
        m_hours, {0, 0, double(width()), double(height())}, m_now, room);
    const ChartRect& plot = layout.plot;

    // Night spans are shaded in the text colour at 10% opacity and drawn before the axis, so the
    // grid lines show over them.
    QColor night = m_colours.text;
    night.setAlphaF(0.10F);
    for (const auto& [from, to] : layout.nights)
        painter.fillRect(QRectF(from, plot.top, to - from, plot.height), night);
    PaintAxis(painter, layout.scale, plot);

    QColor bar = m_colours.bars;
    bar.setAlphaF(0.6F);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bar);
    for (const HourlyChartLayout::Cell& cell : layout.cells) {
        if (cell.bar)
            painter.drawRect(ToRect(*cell.bar));
    }

    // The line breaks where an hour has no temperature.
    QPainterPath line;
    // Cleared at each hour without a temperature, so the next point starts a new subpath with
    // moveTo: temperatures at cells 0, 1 and 3 give a segment from 0 to 1 and a lone point at 3
    // that draws nothing.
    bool drawing = false;
    for (const HourlyChartLayout::Cell& cell : layout.cells) {
        if (!cell.temperatureY) {
            drawing = false;
            continue;
        }
        const QPointF point(cell.centerX, *cell.temperatureY);
        if (drawing)
            line.lineTo(point);
        else
            line.moveTo(point);
        drawing = true;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_colours.line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);

    if (layout.nowX) {
        // A solid mark, not blended into its neighbours.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(m_colours.now, 2));
        painter.drawLine(QPointF(*layout.nowX, plot.top), QPointF(*layout.nowX, plot.Bottom()));
        // Antialiasing is restored because the hour labels are drawn next.
        painter.setRenderHint(QPainter::Antialiasing, true);
    }

    painter.setPen(m_colours.text);
    // Cell i is matched to m_hours[i], so the layout must return one cell per hour in the same
    // order. The label box is twice labelWidth wide and centred on the cell, so a label wider than
    // the sample is not clipped.
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        if (!layout.cells[i].labelled)
            continue;
        const QRectF box(layout.cells[i].centerX - room.labelWidth, plot.Bottom() + 2,
                         2 * room.labelWidth, room.labelHeight);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(m_hours[i].label));
    }
}

void ForecastChart::PaintDays(QPainter& painter)
{
    const QFontMetricsF metrics(font());
    ForecastChartLayout::Room room;
    room.axisWidth = metrics.horizontalAdvance(QStringLiteral("-00°")) + 8;
    room.labelHeight = metrics.height() + 2;
    room.iconSize = kIconSize;
    const DailyChartLayout layout =
        ForecastChartLayout::LayOutDays(m_days, {0, 0, double(width()), double(height())}, room);
    const ChartRect& plot = layout.plot;
    PaintAxis(painter, layout.scale, plot);

    // The bar width is 35% of the column, kept between 6 and 18 px: a 40 px column gives 14, a 60
    // px column gives 18 and a 10 px column gives 6.
    const double band = std::max(6.0, std::min(18.0, layout.columnWidth * 0.35));
    QColor fill = m_colours.bars;
    fill.setAlphaF(0.75F);
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const DailyChartLayout::Column& column = layout.columns[i];
        const ChartDay& day = m_days[i];
        if (!day.icon.empty()) {
            const QRectF target = ToRect(column.icon);
            const QPixmap& picture =
                Icon(day.icon, static_cast<int>(std::ceil(target.width() * devicePixelRatioF())));
            if (!picture.isNull())
                painter.drawPixmap(target, picture, QRectF(picture.rect()));
        }
        // With only a high or only a low, both ends come from that one value, so the bar shrinks
        // to its 2 px minimum; each degree label is drawn only when the day has that value.
        const std::optional<double> top = column.highY ? column.highY : column.lowY;
        const std::optional<double> bottom = column.lowY ? column.lowY : column.highY;
        if (top && bottom) {
            const QRectF rect(column.centerX - band / 2, *top, band, std::max(2.0, *bottom - *top));
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(rect, band / 2, band / 2);
            painter.setPen(m_colours.text);
            if (day.high)
                painter.drawText(QRectF(column.centerX - 30, *column.highY - metrics.height() - 1,
                                        60, metrics.height()),
                                 Qt::AlignCenter, Degrees(*day.high, m_unit));
            if (day.low)
                painter.drawText(
                    QRectF(column.centerX - 30, *column.lowY + 1, 60, metrics.height()),
                    Qt::AlignCenter, Degrees(*day.low, m_unit));
        }
        // The weekday only: "Friday Oct 5" would not fit ten columns.
        const QString label = QString::fromStdString(day.label).section(QLatin1Char(' '), 0, 0);
        // The first word of the label is cut to three characters and elided if it is still wider
        // than the column, so "Friday Oct 5" becomes "Fri". It sits one label height plus 4 px
        // below the plot.
        painter.setPen(m_colours.text);
        painter.drawText(QRectF(column.centerX - layout.columnWidth / 2,
                                plot.Bottom() + room.labelHeight + 4, layout.columnWidth,
                                room.labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(label.left(3), Qt::ElideRight, layout.columnWidth));
    }
}

// Pictures are cached by folder and name, so each resolution is held separately. A failed load is
// cached too, as a null pixmap, so a missing file is not tried again. Names containing '/' or ".."
// are never loaded and give a null pixmap, which PaintDays skips.
const QPixmap& ForecastChart::Icon(const std::string& number, int size)
{
    // The large pictures where the screen has the pixels for them.
    const QString folder = size > 32 ? QStringLiteral("Icons64") : QStringLiteral("Icons32");
    const QString key = folder + QLatin1Char('/') + QString::fromStdString(number);
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        QPixmap picture;
        if (number.find('/') == std::string::npos && number.find("..") == std::string::npos)
            picture.load(QString::fromStdString(ProgramFolder()) + "/Images/" + key + ".gif");
        found = m_icons.insert(key, picture);
    }
    return *found;
}

} // namespace daybrook
