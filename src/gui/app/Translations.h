// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

class QCoreApplication;
class QLocale;

namespace daybrook {

// Installs the translation of Daybrook's texts for the locale (built into the program under
// ":/i18n") and Qt's own for the standard dialogs and buttons. In the C and English locales
// nothing is installed and every text stays the built-in English. Answers whether Daybrook's
// own translation was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

// Hands core the translators installed in the application and the locale's date and time
// forms, so that what core composes (a day's spoken name, the pop-up, the tray tip, list times)
// follows the user's language. Once at start, before any thread asks core for a text.
void InstallCoreTexts();

} // namespace daybrook
