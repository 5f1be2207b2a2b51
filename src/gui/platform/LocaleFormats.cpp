#include "gui/platform/LocaleFormats.h"

#include <QLocale>

namespace daybrook {

bool LocaleKeepsEnglish()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::C || language == QLocale::English;
}

QString LocalDateFormat(const QString& english)
{
    return LocaleKeepsEnglish() ? english : QLocale().dateFormat(QLocale::ShortFormat);
}

QString LocalTimeFormat(const QString& english)
{
    return LocaleKeepsEnglish() ? english : QLocale().timeFormat(QLocale::ShortFormat);
}

} // namespace daybrook
