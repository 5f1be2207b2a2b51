// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/WeatherIconCache.h"

#include "platform/Paths.h"

#include <QPainter>

namespace daybrook {

namespace {
// An icon text comes from a weather answer: only a plain name may become part of a path.
bool IsPlainName(const std::string& text)
{
    return !text.empty() && text.find('/') == std::string::npos && text != "." && text != "..";
}
} // namespace

const QPixmap& WeatherIconCache::Picture(const std::string& iconText)
{
    const auto found = m_pictures.find(iconText);
    if (found != m_pictures.end())
        return found->second;
    QPixmap picture;
    if (IsPlainName(iconText))
        picture.load(
            QString::fromStdString(ProgramFolder() + "/Images/Icons32/" + iconText + ".gif"));
    // A failed load is kept too, as a null picture, so the file is not read at every paint.
    return m_pictures.emplace(iconText, std::move(picture)).first->second;
}

bool WeatherIconCache::Draw(const std::string& iconText, QPainter& painter, const QRect& rect)
{
    const QPixmap& picture = Picture(iconText);
    if (picture.isNull())
        return false;
    painter.drawPixmap(rect, picture);
    return true;
}

} // namespace daybrook
