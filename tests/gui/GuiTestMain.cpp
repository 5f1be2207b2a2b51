// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/AppLog.h"
#include "gui/app/Translations.h"
#include "gui/platform/ShortcutsPortal.h"

#include <QApplication>
#include <ctime>
#include <gtest/gtest.h>

// The widgets need one application object for the whole run; tests run offscreen, in the C
// locale and in UTC whatever the shell says (the expected texts are those of the C locale).
// One log takes the entries of the whole run; the program's objects, made by a test, bring
// their own while they live. Core's texts go through the application's translators, as in the
// program.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("LC_ALL", "C");
    qputenv("TZ", "UTC");
    tzset();
    QApplication app(argc, argv);
    daybrook::InstallCoreTexts();
    // No test binds hot keys in the desktop of whoever runs them; the portal tests bring a
    // portal on a bus of their own.
    daybrook::ShortcutsPortal::UseBus(QString());
    const daybrook::AppLog log;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
