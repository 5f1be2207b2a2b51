// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/WeatherBrowser.h"

#include <QImage>
#include <QTextDocument>

namespace daybrook {

QVariant WeatherBrowser::loadResource(int type, const QUrl& name)
{
    // The pages place the 32-pixel icons in 32-point boxes; on a screen of more pixels per
    // point the 64-pixel picture of the same icon fills the box instead of a blown-up one.
    if (type == QTextDocument::ImageResource && devicePixelRatioF() > 1.0) {
        const QString path = name.isLocalFile() ? name.toLocalFile() : name.toString();
        const QString large =
            QString(path).replace(QStringLiteral("/Icons32/"), QStringLiteral("/Icons64/"));
        QImage picture;
        if (large != path && picture.load(large)) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource || resource.isValid())
        return resource;
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    return empty;
}

} // namespace daybrook
