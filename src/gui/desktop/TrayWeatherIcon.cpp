// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/desktop/TrayWeatherIcon.h"

#include "base/SettingsStore.h"
#include "desktop/TrayTipFormat.h"
#include "gui/theme/ThemeColour.h"
#include "weather/CurrentConditions.h"
#include "weather/WeatherFeeds.h"

#include <QFontMetrics>
#include <QPainter>

namespace daybrook {

QFont TrayWeatherIcon::Font(const std::string& face, int points)
{
    QFont font(QString::fromStdString(face));
    // Converts points to pixels at 96 dpi, rounding to nearest through the +36 (half of 72). For
    // example, 8 points gives (768 + 36) / 72 = 11 pixels. Antialiasing is off, so each pixel of
    // the small icon is either ink or background.
    font.setPixelSize((points * 96 + 36) / 72);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

MeasureText TrayWeatherIcon::FontMeasure()
{
    // TrayIconText uses this measure to choose the face and size that fit, and to build the lines.
    return [](const std::string& text, const std::string& face, int points) {
        const QFontMetrics metrics(Font(face, points));
        const QString line = QString::fromStdString(text);
        return TextExtent{metrics.horizontalAdvance(line),
                          metrics.tightBoundingRect(line).height()};
    };
}

QImage TrayWeatherIcon::Render(const std::string& line1, const std::string& line2,
                               const QColor& color1, const QColor& color2, qreal ratio)
{
    // Both lines empty gives a null image, which callers such as RefreshTray replace with the
    // program's icon.
    if (line1.empty() && line2.empty())
        return {};
    const int size = TrayIconText::kIconSize;
    // The pixel size is scaled by ratio while the device pixel ratio keeps painting in logical
    // units. For example, with a 16-unit icon and a ratio of 2, the image is 32 x 32 pixels drawn
    // in 16 x 16 coordinates.
    QImage image(qRound(size * ratio), qRound(size * ratio), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const TrayIconFont fit = TrayIconText::Fit(line1, line2, FontMeasure());
    const QFont font = Font(fit.face, fit.points);
    const QFontMetrics metrics(font);
    QPainter painter(&image);
    painter.setFont(font);
    // Only the ink is drawn: the background stays transparent around the text.
    const auto draw = [&](const std::string& text, const QColor& color, int boxTop, int boxHeight,
                          bool centred) {
        const QString line = QString::fromStdString(text);
        const QRect ink = metrics.tightBoundingRect(line);
        // Centring example: ink 8 high in a 16-high box gives top 0 + (16 - 8) / 2 = 4.
        const int top = centred ? boxTop + (boxHeight - ink.height()) / 2 : boxTop;
        painter.setPen(color);
        // y = top - ink.top puts the top of the ink at top; with ink.top -9 and top 0, the
        // baseline lands at 9. x moves ink that overhangs left of the origin back to column 0; ink
        // that starts to the right is left where it is.
        painter.drawText(QPoint(-ink.left() < 0 ? 0 : -ink.left(), top - ink.top()), line);
    };
    // A single line is centred in the full height. With two lines, each is top-aligned in its own
    // half.
    if (line1.empty() || line2.empty()) {
        const bool first = !line1.empty();
        draw(first ? line1 : line2, first ? color1 : color2, 0, size, true);
    } else {
        draw(line1, color1, 0, size / 2, false);
        draw(line2, color2, size / 2, size / 2, false);
    }
    return image;
}

QImage TrayWeatherIcon::FromSettings(const SettingsStore& settings, WeatherFeeds& feeds,
                                     qreal ratio)
{
    // One reading of the conditions, so that the two lines never mix two downloads.
    const CurrentConditions::Reading current = feeds.Current().Read();
    // Both lines are expanded against this one reading.
    const auto expand = [&current](const std::string& format) { return current.Expand(format); };
    const auto [line1, line2] =
        TrayIconText::Lines(settings.Get(setting::kTrayInfo1), settings.Get(setting::kTrayInfo2),
                            expand, FontMeasure());
    return Render(line1, line2, ToQColor(settings.Get(setting::kTrayInfo1Colour)),
                  ToQColor(settings.Get(setting::kTrayInfo2Colour)), ratio);
}

QString TrayWeatherIcon::Tooltip(const SettingsStore& settings, WeatherFeeds& feeds)
{
    // The format's line breaks are CR LF; a tooltip breaks at the LF alone.
    return QString::fromStdString(feeds.Current().Expand(TrayTipFormat::StoredFormat(settings)))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace daybrook
