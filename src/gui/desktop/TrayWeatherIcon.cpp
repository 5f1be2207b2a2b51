#include "gui/desktop/TrayWeatherIcon.h"

#include "base/SettingsStore.h"
#include "desktop/TrayTipFormat.h"
#include "weather/CurrentConditions.h"
#include "weather/WeatherFeeds.h"

#include <QFontMetrics>
#include <QPainter>

namespace daybrook {

namespace {

std::string Expand(const std::string& format)
{
    WeatherFeeds* feeds = WeatherFeeds::Held();
    return feeds ? feeds->Current().Expand(format) : std::string();
}

} // namespace

QFont TrayWeatherIcon::Font(const std::string& face, int points)
{
    QFont font(QString::fromStdString(face));
    font.setPixelSize((points * 96 + 36) / 72);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

MeasureText TrayWeatherIcon::FontMeasure()
{
    return [](const std::string& text, const std::string& face, int points) {
        const QFontMetrics metrics(Font(face, points));
        const QString line = QString::fromStdString(text);
        return TextExtent{metrics.horizontalAdvance(line),
                          metrics.tightBoundingRect(line).height()};
    };
}

QImage TrayWeatherIcon::Render(const std::string& line1, const std::string& line2,
                               const QColor& color1, const QColor& color2)
{
    if (line1.empty() && line2.empty())
        return {};
    const int size = TrayIconText::kIconSize;
    QImage image(size, size, QImage::Format_ARGB32);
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
        const int top = centred ? boxTop + (boxHeight - ink.height()) / 2 : boxTop;
        painter.setPen(color);
        painter.drawText(QPoint(-ink.left() < 0 ? 0 : -ink.left(), top - ink.top()), line);
    };
    if (line1.empty() || line2.empty()) {
        const bool first = !line1.empty();
        draw(first ? line1 : line2, first ? color1 : color2, 0, size, true);
    } else {
        draw(line1, color1, 0, size / 2, false);
        draw(line2, color2, size / 2, size / 2, false);
    }
    return image;
}

QImage TrayWeatherIcon::FromSettings()
{
    SettingsStore& settings = SettingsStore::Instance();
    const auto [line1, line2] =
        TrayIconText::Lines(settings.GetInt("TrayIcon", "Info1", 1),
                            settings.GetInt("TrayIcon", "Info2", 0), Expand, FontMeasure());
    const auto color = [&settings](const char* key) {
        return SettingsColor(static_cast<std::uint32_t>(settings.GetInt("TrayIcon", key, 0)));
    };
    return Render(line1, line2, color("rgbInfo1"), color("rgbInfo2"));
}

QString TrayWeatherIcon::Tooltip()
{
    // The format's line breaks are CR LF; a tooltip breaks at the LF alone.
    return QString::fromStdString(Expand(TrayTipFormat::StoredFormat()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QColor TrayWeatherIcon::SettingsColor(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                  static_cast<int>((value >> 16) & 0xff));
}

} // namespace daybrook
