// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QPixmap>
#include <map>
#include <string>

class QPainter;
class QRect;

namespace daybrook {

// The condition pictures of the month view's day cells: each icon is read once from
// Images/Icons32 and kept for the rest of the session. A picture that could not be read is
// remembered as missing and not tried again. The program makes one for the whole session.
class WeatherIconCache {
public:
    WeatherIconCache() = default;
    WeatherIconCache(const WeatherIconCache&) = delete;
    WeatherIconCache& operator=(const WeatherIconCache&) = delete;

    // Draws the icon scaled into rect. False when the icon has no picture.
    bool Draw(const std::string& iconText, QPainter& painter, const QRect& rect);
    // The picture of the icon; a null pixmap when it has none.
    const QPixmap& Picture(const std::string& iconText);

private:
    std::map<std::string, QPixmap> m_pictures;
};

} // namespace daybrook
