// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>

namespace daybrook {

class SettingsStore;
struct TranslatableText;

// A text core composed, in the user's language.
QString Translated(const TranslatableText& text);

// Display formats of the date and time fields. In the C and English locales they are Daybrook's
// own American forms (given by the caller); in any other language the locale's short forms, so
// a German user reads "13.12.26" and "09:30".
QString LocalDateFormat(const QString& english);
QString LocalTimeFormat(const QString& english);
// Names and dates for the painted and listed parts. The English locales read what core writes
// (the same words); any other language the locale's own. month 1-12; dayOfWeek 0 = Sunday.
QString LocalMonthName(int month);
QString LocalDayName(int dayOfWeek, bool full);
// "Sunday, December 13, 2026" in English, "Sonntag, 13. Dezember 2026" in German.
QString LocalLongDate(int year, int month, int day);
// The day the locale's weeks start on, 0 = Sunday: Monday in de_DE, en_GB and fr_FR; Sunday in
// en_US and the C locale.
int LocaleFirstWeekday();
// The day the month views start their weeks on: the user's choice, else the locale's.
int ChosenFirstWeekday(const SettingsStore& settings);
// Whether the user's locale keeps the built-in English texts and forms.
bool LocaleKeepsEnglish();

} // namespace daybrook
