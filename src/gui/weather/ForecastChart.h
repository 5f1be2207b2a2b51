// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDateTime.h"
#include "weather/ForecastChartData.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

namespace daybrook {

struct ThemeFields;

// A weather chart drawn with QPainter: the hours ahead (temperature line, bars for the chance
// of precipitation, night shaded, the present marked) or the days ahead (a band from each
// day's low to its high under its condition picture). Drawn from vectors at the device's pixel
// ratio, so it stays sharp at any scale. Its accessible description says the same numbers;
// without any it shows and says "No forecast yet".
class ForecastChart : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Hours, Days };

    explicit ForecastChart(Kind kind, QWidget* parent = nullptr);

    void SetHours(std::vector<ChartHour> hours, const CalDateTime& now, const std::string& unit);
    void SetDays(std::vector<ChartDay> days, const std::string& unit);
    // The theme's colours: the page's background and text (from its style sheets) and its
    // accents.
    void SetColours(const ThemeFields& theme);

    Kind ChartKind() const { return m_kind; }
    bool HasData() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Colours {
        QColor background;
        QColor text;
        QColor line;
        QColor bars;
        QColor grid;
        QColor now;
    };

    void Describe();
    void PaintHours(class QPainter& painter);
    void PaintDays(class QPainter& painter);
    void PaintAxis(class QPainter& painter, const struct ChartScale& scale,
                   const struct ChartRect& plot);
    const QPixmap& Icon(const std::string& number, int size);

    Kind m_kind;
    std::vector<ChartHour> m_hours;
    std::vector<ChartDay> m_days;
    CalDateTime m_now;
    QString m_unit;
    Colours m_colours;
    QHash<QString, QPixmap> m_icons;
};

} // namespace daybrook
