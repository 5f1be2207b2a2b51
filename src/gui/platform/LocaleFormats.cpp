// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/LocaleFormats.h"

#include "base/SettingsStore.h"
#include "base/Translatable.h"
#include "calendar/CalDate.h"
#include "platform/LocaleText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace daybrook {

// English of every country, such as en_GB, counts as well as the C locale, so those users see the
// built-in texts while their week start still comes from the locale.
bool LocaleKeepsEnglish()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::C || language == QLocale::English;
}

int LocaleFirstWeekday()
{
    // Qt's C locale starts weeks on Monday; the C library's, like Daybrook's own, on Sunday.
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return 0;
    // Qt numbers the days Monday 1 to Sunday 7; the modulo turns Sunday into 0 and leaves the
    // others as they are: en_US gives 7 % 7 = 0, de_DE gives 1.
    return static_cast<int>(locale.firstDayOfWeek()) % 7;
}

int ChosenFirstWeekday(const SettingsStore& settings)
{
    const int chosen = settings.Get(setting::kFirstWeekday);
    // A negative setting means the user made no choice, so the locale decides.
    return chosen < 0 ? LocaleFirstWeekday() : chosen;
}

QString LocalDateFormat(const QString& english)
{
    return LocaleKeepsEnglish() ? english : QLocale().dateFormat(QLocale::ShortFormat);
}

QString LocalTimeFormat(const QString& english)
{
    return LocaleKeepsEnglish() ? english : QLocale().timeFormat(QLocale::ShortFormat);
}

QString LocalMonthName(int month)
{
    if (LocaleKeepsEnglish())
        return QString::fromStdString(CalDate(2000, month, 1).MonthName("%B"));
    return QLocale().standaloneMonthName(month);
}

QString LocalDayName(int dayOfWeek, bool full)
{
    // 2 January 2000 was a Sunday.
    if (LocaleKeepsEnglish())
        return QString::fromStdString(FormatDateText(full ? "%A" : "%a", 2000, 1, 2 + dayOfWeek));
    // Qt counts Sunday as 7, not 0. In the English branch, dayOfWeek 3 gives 5 January 2000, a
    // Wednesday.
    return QLocale().standaloneDayName(dayOfWeek == 0 ? 7 : dayOfWeek,
                                       full ? QLocale::LongFormat : QLocale::ShortFormat);
}

QString LocalLongDate(int year, int month, int day)
{
    if (LocaleKeepsEnglish())
        return QString::fromStdString(LongDateFormText(year, month, day));
    return QLocale().toString(QDate(year, month, day), QLocale::LongFormat);
}

QString Translated(const TranslatableText& text)
{
    // The format and every argument are looked up in the same context. Each arg() fills the lowest
    // remaining %n, so the args fill %1, %2 and so on in order.
    QString filled = QCoreApplication::translate(text.context, text.format);
    for (const std::string& arg : text.args)
        filled = filled.arg(QCoreApplication::translate(text.context, arg.c_str()));
    return filled;
}

} // namespace daybrook
