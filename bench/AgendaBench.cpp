// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// `daybrook --agenda --days 7` over the ten-year measuring data folder (10 years of daily notes,
// 5,000 reminders of all kinds, 1,000 todo items), with a few snoozes: the agenda's own work in
// this process, and the whole command as a terminal runs it (a copy of build/bin/daybrook whose
// data folder is the measuring one). Run: build/bench/bench_Agenda
#include "PerfDataFolder.h"
#include "app/AgendaCommand.h"
#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/CalDateTime.h"
#include "db/Database.h"
#include "db/DbSnoozes.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace daybrook {
namespace {

// A program folder holding a copy of the executable and the shipped events, with the measuring
// data folder in Settings/ beside it. Made once for all benchmarks.
class AgendaFolder {
public:
    AgendaFolder()
    {
        namespace fs = std::filesystem;
        const std::string program = m_folders.Program().Path();
        PerfDataFolder::Make(DAYBROOK_PROGRAM_DIR, m_folders.DataFolderPath(),
                             DAYBROOK_SOURCE_DIR "/tests/data/weather", PerfDataFolder::Counts{});
        fs::copy_file(DAYBROOK_PROGRAM_DIR "/daybrook", program + "/daybrook");
        fs::copy_file(DAYBROOK_PROGRAM_DIR "/events.dat", program + "/events.dat");
        SetProgramFolder(program);
        SetDataFolder(m_folders.DataFolderPath());
        SettingsStore settings;
        Database database;
        if (!database.Open(DatabaseFullPath(settings)))
            throw std::runtime_error("cannot open the measuring database");
        DbSnoozes snoozes(database);
        const CalDateTime now = CalDateTime::Now();
        if (!snoozes.EnsureTables() || !snoozes.Save(1, now.PlusMinutes(10)) ||
            !snoozes.Save(2, now.PlusMinutes(24 * 60)))
            throw std::runtime_error("cannot store the snoozes");
    }

    std::string Executable() const { return m_folders.Program().Path() + "/daybrook"; }

private:
    test::SandboxFolders m_folders;
};

AgendaFolder& Folder()
{
    static AgendaFolder folder;
    return folder;
}

// The agenda's work: reading the database and the events, building and writing the text.
void BM_AgendaSevenDays(benchmark::State& state)
{
    Folder();
    const AppLog log;
    SettingsStore settings;
    const bool json = state.range(0) != 0;
    std::string output;
    for (auto _ : state) {
        if (RunAgendaCommand(settings, "7", json, output) != 0)
            state.SkipWithError(output.c_str());
        benchmark::DoNotOptimize(output.data());
    }
    state.counters["bytes"] = static_cast<double>(output.size());
}
BENCHMARK(BM_AgendaSevenDays)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole command: the process started, the agenda printed (to /dev/null), the process ended.
void BM_AgendaCommandProcess(benchmark::State& state)
{
    const std::string program = Folder().Executable();
    std::string days = "7";
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--agenda"),
                               const_cast<char*>("--days"), days.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start daybrook");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("daybrook --agenda failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_AgendaCommandProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace daybrook
