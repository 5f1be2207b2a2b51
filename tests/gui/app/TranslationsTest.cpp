// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The translators InstallTranslations adds (children of the application) come out again.
void RemoveInstalled()
{
    // Only translators whose parent is the application are found, so a translator installed
    // elsewhere stays.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST(TranslationsTest, GermanIsLoadedAndEnglishAndCKeepTheBuiltInTexts)
{
    // None of these locales loads a translation, so InstallTranslations reports false and the
    // built-in English texts come back unchanged.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        EXPECT_FALSE(InstallTranslations(*qApp, locale)) << locale.name().toStdString();
        EXPECT_EQ(QCoreApplication::translate("daybrook::MainWindow", "&File"),
                  QStringLiteral("&File"));
        // Removed after each locale so the next one starts with no translators installed.
        RemoveInstalled();
    }

    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(QCoreApplication::translate("daybrook::MainWindow", "&File"),
              QStringLiteral("&Datei"));
    // A count of 1 picks the singular form and 15 the plural, showing that the plural rules come
    // from the loaded translation.
    EXPECT_EQ(QCoreApplication::translate("daybrook::FindDialog", "%n found", nullptr, 1),
              QStringLiteral("1 gefunden"));
    EXPECT_EQ(QCoreApplication::translate("daybrook::SnoozeChoice", "%n minutes", nullptr, 1),
              QStringLiteral("1 Minute"));
    EXPECT_EQ(QCoreApplication::translate("daybrook::SnoozeChoice", "%n minutes", nullptr, 15),
              QStringLiteral("15 Minuten"));
    // Qt's own texts come in German too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    RemoveInstalled();
}

} // namespace
} // namespace daybrook
