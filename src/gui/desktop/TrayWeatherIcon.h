// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "desktop/TrayIconText.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace daybrook {

class SettingsStore;
class WeatherFeeds;

// The tray icon's weather: the tooltip from [TrayIcon] "TipFormat" and the 16 x 16 picture
// of the lines chosen by "Info1"/"Info2", drawn on a transparent background.
class TrayWeatherIcon {
public:
    // The font of a face at a point size, sized in pixels as a 96 dpi screen would, so that the
    // 16-pixel icon looks the same on every screen.
    static QFont Font(const std::string& face, int points);
    // Measures with the real fonts: the advance width and the height of the ink.
    static MeasureText FontMeasure();

    // The picture of the two lines in their colours; a null image when both are empty. It is
    // 16 points square, made of ratio times as many pixels for a screen of that pixel ratio.
    static QImage Render(const std::string& line1, const std::string& line2, const QColor& color1,
                         const QColor& color2, qreal ratio = 1.0);
    // The picture for the settings and the current conditions; null without weather data.
    static QImage FromSettings(const SettingsStore& settings, WeatherFeeds& feeds,
                               qreal ratio = 1.0);
    // The formatted tooltip (empty before any weather data).
    static QString Tooltip(const SettingsStore& settings, WeatherFeeds& feeds);
};

} // namespace daybrook
