// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/LocaleUnits.h"

#include "base/SettingsStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(LocaleUnitsTest, TheLocaleNamesTheUnits)
{
    struct Case {
        const char* locale;
        bool metric;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", true}, {"en_GB.UTF-8", true},  {"fr_FR", true},  {"sv_SE.UTF-8@euro", true},
        {"en_AU.utf8", true},  {"C", false},           {"POSIX", false}, {"C.UTF-8", false},
        {"", false},           {"en_US.UTF-8", false}, {"es_US", false}, {"my_MM", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleMeasuresMetric(c.locale), c.metric) << c.locale;
    // The tests run in the C locale.
    EXPECT_FALSE(LocaleMeasuresMetric(MeasurementLocaleName()));
}

TEST(LocaleUnitsTest, OnlyTheFirstStartTakesTheLocalesUnits)
{
    test::SandboxFolders sandbox;
    {
        SettingsStore settings;
        EXPECT_TRUE(TakeLocaleUnitsIfUnset(settings, "de_DE.UTF-8"));
        EXPECT_TRUE(settings.Get(setting::kMetric));
        ASSERT_TRUE(settings.Flush());
    }
    // Stored once, the unit stays, whatever the locale of a later start.
    SettingsStore again;
    EXPECT_FALSE(TakeLocaleUnitsIfUnset(again, "en_US.UTF-8"));
    EXPECT_TRUE(again.Get(setting::kMetric));
    again.Set(setting::kMetric, false); // the user's choice in the options
    EXPECT_FALSE(TakeLocaleUnitsIfUnset(again, "de_DE.UTF-8"));
    EXPECT_FALSE(again.Get(setting::kMetric));

    // A first start in the C or en_US locale keeps the default.
    again.SetString("Weather", "Metric", "");
    EXPECT_TRUE(TakeLocaleUnitsIfUnset(again, "en_US.UTF-8"));
    EXPECT_FALSE(again.Get(setting::kMetric));
}

} // namespace
} // namespace daybrook
