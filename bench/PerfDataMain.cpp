// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// daybrook-perfdata DATA_FOLDER [SCALE]: fills DATA_FOLDER as ten years of use leave it (SCALE
// times as much), for the program of this build.
#include "PerfDataFolder.h"
#include "base/AppLog.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [SCALE]\n", argv[0]);
        return 2;
    }
    const int scale = argc == 3 ? std::stoi(argv[2]) : 1;
    // Kept quiet unless something fails: then the log tells why.
    const daybrook::AppLog log;
    try {
        const auto counts = daybrook::PerfDataFolder::CountsAt(scale);
        daybrook::PerfDataFolder::Make(DAYBROOK_PROGRAM_DIR, argv[1],
                                       DAYBROOK_SOURCE_DIR "/tests/data/weather", counts);
        std::printf("%s: %d years of notes, %d reminders, %d todo items\n", argv[1],
                    counts.noteYears, counts.reminders, counts.todoItems);
    } catch (const std::exception& error) {
        for (const daybrook::AppLog::Entry& entry : log.Entries())
            std::fprintf(stderr, "%s\n", daybrook::AppLog::FormatEntry(entry).c_str());
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
