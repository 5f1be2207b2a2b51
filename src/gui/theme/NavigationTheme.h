// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QColor>
#include <QString>

class QWidget;
#include <cstdint>

namespace daybrook {

class Theme;

// The navigation panel's colours and picture from the current theme.
struct NavigationTheme {
    QString imagePath;
    QColor backColor{0, 0, 0};
    QColor textColor{255, 255, 255};
    QColor severeColor{255, 0, 0};
    QColor hiliteColor{255, 255, 0};
    QColor clockOn{0, 176, 0};
    QColor clockOff{0, 54, 0};

    static NavigationTheme FromTheme(const Theme& theme);
};

// A list in the navigation colours: its background and the text's background in backColor,
// the text in textColor. The selection keeps the desktop's highlight.
void ApplyListColours(QWidget& list, const NavigationTheme& theme);

} // namespace daybrook
