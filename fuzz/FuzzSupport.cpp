// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "FuzzSupport.h"

#include "base/AppLog.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace daybrook::fuzz {

namespace {
std::string MakeSandbox()
{
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    // North American rules: both changes of the year happen at 2 AM local time.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();

    std::string pattern =
        (std::filesystem::temp_directory_path() / "daybrook-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    std::filesystem::create_directories(pattern + "/Settings");
    SetProgramFolder(pattern);
    SetDataFolder(pattern + "/Settings/");

    SystemTime now;
    now.year = 2007;
    now.month = 10;
    now.dayOfWeek = 5;
    now.day = 5;
    now.hour = 23;
    now.minute = 50;
    Clock::SetFixed(now);
    return pattern;
}

// Never freed: the folder is removed after every other object of the process is gone, the
// settings stores of the targets (which save on their way out) included.
std::string* g_folder = nullptr;

void RemoveSandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(*g_folder, ignored);
}
} // namespace

const std::string& Sandbox()
{
    if (!g_folder) {
        // Registered before anything else is made, so it runs last.
        std::atexit(RemoveSandbox);
        g_folder = new std::string(MakeSandbox());
        // The process's log, as the program keeps one: what the parsers log stays in memory
        // instead of flooding the fuzzer's output. Never freed either.
        new AppLog();
    }
    return *g_folder;
}

void WriteScratchFile(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text,
                                                        std::string_view separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

} // namespace daybrook::fuzz
