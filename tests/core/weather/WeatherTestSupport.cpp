// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weather/WeatherTestSupport.h"

#include "base/DataFolderFiles.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/OnlineState.h"

#include <fstream>
#include <stdexcept>

namespace daybrook::test {

// Short limits make hung or trickling test servers fail within seconds. The 256 KiB cap keeps
// oversize answers from being read in full.
WeatherTest::WeatherTest()
{
    HttpLimits limits;
    limits.connectTimeoutMs = 2000;
    limits.transferTimeoutMs = 1500;
    limits.maxBytes = 256 * 1024;
    SetHttpLimits(limits);
}

// The HTTP limits and the forced online state are process-wide, so they are reset here; later
// tests then start from the defaults.
WeatherTest::~WeatherTest()
{
    SetHttpLimits({});
    SetForcedOnline(std::nullopt);
}

std::string WeatherTest::CacheDir()
{
    return CacheFolder(m_settings);
}

void WeatherTest::SeedCache(const std::string& feedName, const std::string& xml, int minutesAgo)
{
    const std::string folder = CacheDir();
    // SeedCache throws on failure instead of using a gtest assertion, because it is also called
    // from fixture constructors.
    if (!CreateFolderPath(folder))
        throw std::runtime_error("cannot make " + folder);
    const std::string path = folder + feedName + ".xml";
    {
        // A plain write: the fuzz test seeds thousands of these.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << xml;
    }
    // minutesAgo is turned into seconds as a long. A negative value puts the file's time in the
    // future.
    if (!SetFileWriteTime(path, Clock::UnixNow() - minutesAgo * 60L))
        throw std::runtime_error("cannot set the time of " + path);
}

} // namespace daybrook::test
