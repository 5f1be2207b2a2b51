#include "gui/weather/WeatherBrowser.h"

#include <QImage>
#include <QTextDocument>

namespace daybrook {

QVariant WeatherBrowser::loadResource(int type, const QUrl& name)
{
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource || resource.isValid())
        return resource;
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    return empty;
}

} // namespace daybrook
