#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

namespace daybrook {

// A theme colour (red in the low byte) for drawing; fallback when it is "no colour".
QColor ThemeColor(std::uint32_t color, const QColor& fallback = QColor());

// The navigation panel's colours and picture from the current theme.
struct NavigationTheme {
    QString imagePath;
    QColor backColor{0, 0, 0};
    QColor textColor{255, 255, 255};
    QColor severeColor{255, 0, 0};
    QColor hiliteColor{255, 255, 0};
    QColor clockOn{0, 176, 0};
    QColor clockOff{0, 54, 0};

    static NavigationTheme FromCurrentTheme();
};

} // namespace daybrook
