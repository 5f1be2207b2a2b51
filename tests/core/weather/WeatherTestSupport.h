// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/SettingsStore.h"
#include "core/weather/LoopbackServer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace daybrook::test {

// A sandboxed program folder with its settings, a clock fixed at Friday 5 October 2007 23:50 (the
// fixtures' day) and helpers to put answers into the weather cache as an earlier session would
// have left them.
class WeatherTest : public ::testing::Test {
protected:
    WeatherTest();
    ~WeatherTest() override;

    // The settings' cache folder, ending with "/" (chosen and stored on first use).
    std::string CacheDir();
    // Writes <feedName>.xml into the cache with a modification time minutesAgo before now.
    void SeedCache(const std::string& feedName, const std::string& xml, int minutesAgo = 0);

    SandboxFolders m_sandbox;
    SettingsStore m_settings;
    FixedClock m_clock{2007, 10, 5, 23, 50};
};

} // namespace daybrook::test
