// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/Translations.h"

#include "base/TextTranslator.h"
#include "gui/platform/LocaleFormats.h"
#include "platform/LocaleText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <QTranslator>

namespace daybrook {

bool InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return false;
    // Qt's texts first: a translator installed later is asked first, so Daybrook's own wins
    // where both know a text.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("daybrook"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}

namespace {

std::string TranslateWithQt(const char* context, const char* text, const char* disambiguation,
                            int n)
{
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

// The English locales keep core's own forms (""); any other language writes the locale's.
std::string LocaleTime(int hour, int minute)
{
    if (LocaleKeepsEnglish())
        return {};
    return QLocale().toString(QTime(hour, minute), QLocale::ShortFormat).toStdString();
}

std::string LocaleDate(int year, int month, int day, bool weekday)
{
    if (LocaleKeepsEnglish())
        return {};
    const QDate date(year, month, day);
    if (weekday)
        return QLocale().toString(date, QLocale::LongFormat).toStdString();
    // The long form without its weekday: "13. Dezember 2026".
    QString format = QLocale().dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekdayPart(QStringLiteral("^\\s*dddd\\W*|\\W*dddd\\s*$"));
    format.remove(weekdayPart);
    return QLocale().toString(date, format).toStdString();
}

} // namespace

void InstallCoreTexts()
{
    SetTranslateFunction(&TranslateWithQt);
    LocaleForms forms;
    forms.time = &LocaleTime;
    forms.date = &LocaleDate;
    SetLocaleForms(forms);
}

} // namespace daybrook
