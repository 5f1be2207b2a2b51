// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The account's calendars besides Daybrook's own, against Debian's Radicale and Xandikos on
// loopback: a run with nothing changed over five calendars, and the first synchronisation of a
// calendar of 5,000 events another client made (its time, and the peak memory of this process).
// Run: build/bench/bench_AccountCalendars (needs /usr/bin/radicale and /usr/bin/xandikos).
#include "core/db/DbTestSupport.h"
#include "core/sync/RadicaleServer.h"
#include "core/sync/XandikosServer.h"
#include "db/Database.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "support/TestSupport.h"
#include "sync/CollectionDiscovery.h"
#include "sync/SyncEngine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace daybrook;

std::string Event(const std::string& uid, int i)
{
    const int day = 1 + i % 28;
    const int month = 1 + (i / 28) % 12;
    char start[32];
    std::snprintf(start, sizeof start, "2027%02d%02dT%02d0000Z", month, day, 8 + i % 10);
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:" + start +
           "\r\nDURATION:PT1H\r\nSUMMARY:Event " + std::to_string(i) +
           "\r\nCATEGORIES:WORK\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The process's peak resident memory so far, in kB (VmHWM).
long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:"))
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// A calendar of count events written into Radicale's store (the server stopped), as an account
// other clients filled over the years.
bool FillRadicaleCalendar(test::RadicaleServer& server, const std::string& folder,
                          const std::string& name, int count)
{
    const std::filesystem::path path = server.CollectionFolder(folder);
    std::filesystem::create_directories(path);
    if (!WriteFileAtomic((path / ".Radicale.props").string(),
                         "{\"tag\": \"VCALENDAR\", \"D:displayname\": \"" + name +
                             "\", \"C:supported-calendar-component-set\": \"VEVENT\"}"))
        return false;
    for (int i = 0; i < count; ++i) {
        const std::string uid = folder + "-" + std::to_string(i);
        if (!WriteFileAtomic((path / (uid + ".ics")).string(), Event(uid, i)))
            return false;
    }
    return true;
}

// The same into Xandikos's store: a calendar is a git tree, its objects committed files.
bool FillXandikosCalendar(const std::string& folder, const std::string& name, int count)
{
    std::filesystem::create_directories(folder);
    if (!WriteFileAtomic(folder + "/.xandikos",
                         "[DEFAULT]\ntype = calendar\ndisplayname = " + name + "\n"))
        return false;
    for (int i = 0; i < count; ++i) {
        const std::string uid = "x-" + std::to_string(i);
        if (!WriteFileAtomic(folder + "/" + uid + ".ics", Event(uid, i)))
            return false;
    }
    const std::string git = "git -C '" + folder + "' ";
    const std::string commands =
        "{ [ -d '" + folder + "/.git' ] || " + git + "init -q; } && " + git + "add -A && " + git +
        "-c user.name=bench -c user.email=bench@localhost commit -q -m fill >/dev/null";
    return std::system(commands.c_str()) == 0;
}

// One machine's database.
class Machine {
public:
    Machine() { m_ok = m_database.Open(test::NewTestDatabase(m_folders, "bench.wcd")); }
    bool Ok() const { return m_ok; }

    SyncReport Run(const DiscoveredCollection& account)
    {
        const DavSession session("alice", "any");
        const CalDavClient client(session, account.address);
        SyncEngine engine(
            m_database, client,
            {m_folders.Program().File("events.dat"), m_folders.Program().File("shipped.dat")});
        engine.calendarHome = account.home;
        return engine.Run();
    }

private:
    test::SandboxFolders m_folders;
    Database m_database;
    bool m_ok = false;
};

// Daybrook's calendar and four others of 200 events each, all synchronised once: a run with
// nothing changed asks each calendar for its changes since its token.
void BM_NothingChangedOverFiveCalendars(benchmark::State& state)
{
    SetHttpLimits({5000, 120000, 32 * 1024 * 1024});
    test::RadicaleServer server;
    const DavSession session("alice", "any");
    DiscoveredCollection account;
    if (!server.Ok() || !CollectionDiscovery::Find(session, server.Address("/"), account).Ok()) {
        state.SkipWithError("radicale could not be set up");
        return;
    }
    server.Stop();
    for (int i = 1; i <= 4; ++i) {
        if (!FillRadicaleCalendar(server, "cal" + std::to_string(i),
                                  "Calendar " + std::to_string(i), 200)) {
            state.SkipWithError("the calendars could not be written");
            return;
        }
    }
    Machine machine;
    if (!server.Start() || !machine.Ok() || !machine.Run(account).ok) {
        state.SkipWithError("the first synchronisation failed");
        return;
    }
    for (auto _ : state) {
        const SyncReport report = machine.Run(account);
        if (!report.ok || report.received + report.sent != 0 || report.calendars.size() != 5)
            state.SkipWithError("the run with nothing changed moved something");
    }
    SetHttpLimits({});
}
BENCHMARK(BM_NothingChangedOverFiveCalendars)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first synchronisation of a calendar of 5,000 events another client made: listing, 50
// multiget batches and storing. The server has read its store once before (its own caches).
void BM_FirstSyncOf5000Events(benchmark::State& state)
{
    constexpr int kEvents = 5000;
    SetHttpLimits({5000, 300000, 64 * 1024 * 1024});
    const bool xandikos = state.range(0) == 1;
    std::unique_ptr<test::RadicaleServer> radicale;
    std::unique_ptr<test::XandikosServer> xandikosServer;
    DiscoveredCollection account;
    const DavSession session("alice", "any");
    std::string work;
    if (xandikos) {
        xandikosServer = std::make_unique<test::XandikosServer>();
        if (!xandikosServer->Ok() ||
            !CollectionDiscovery::Find(session, xandikosServer->Address("/"), account).Ok()) {
            state.SkipWithError("xandikos could not be set up");
            return;
        }
        xandikosServer->Stop();
        if (!FillXandikosCalendar(xandikosServer->StoreFolder() + "/user/calendars/work", "Work",
                                  kEvents) ||
            !xandikosServer->Start()) {
            state.SkipWithError("the calendar could not be written");
            return;
        }
    } else {
        radicale = std::make_unique<test::RadicaleServer>();
        if (!radicale->Ok() ||
            !CollectionDiscovery::Find(session, radicale->Address("/"), account).Ok()) {
            state.SkipWithError("radicale could not be set up");
            return;
        }
        radicale->Stop();
        if (!FillRadicaleCalendar(*radicale, "work", "Work", kEvents) || !radicale->Start()) {
            state.SkipWithError("the calendar could not be written");
            return;
        }
    }
    // The server reads its new store once, outside the measurement.
    std::vector<DavEntry> entries;
    std::vector<std::string> unreadable;
    const CalDavClient warm(session, account.home + "work/");
    if (!warm.ListAll(entries, unreadable).Ok() || entries.size() != kEvents) {
        state.SkipWithError("the server does not list the calendar's events");
        return;
    }
    Machine machine;
    int received = 0;
    for (auto _ : state) {
        const SyncReport report = machine.Run(account);
        if (!report.ok)
            state.SkipWithError(report.Headline().c_str());
        received += report.received;
    }
    state.counters["received"] = received;
    state.counters["peak MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
    SetHttpLimits({});
}
BENCHMARK(BM_FirstSyncOf5000Events)
    ->ArgName("xandikos")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
