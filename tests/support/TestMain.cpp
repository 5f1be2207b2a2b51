// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/AppLog.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

// The core suites run in the C locale and in UTC whatever the shell says: their expected texts
// and times are those of the C locale, and no test reads the machine's time zone.
int main(int argc, char** argv)
{
    setenv("LC_ALL", "C", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    // One log for the whole run; a test that reads what was logged makes its own.
    const daybrook::AppLog log;
    return RUN_ALL_TESTS();
}
