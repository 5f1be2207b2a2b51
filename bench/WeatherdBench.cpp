// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Requests per second daybrook-weatherd answers to concurrent loopback clients, each keeping
// its connection alive; run: build/bench/bench_Weatherd
#include "ServiceOptions.h"
#include "WeatherServer.h"
#include "WeatherService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <memory>

namespace {

using namespace daybrook::weatherd;

// One server for all benchmark threads, started by the first.
struct SharedServer {
    SharedServer()
    {
        // A fixed clock makes the answers independent of the time of the run.
        ParseUtcTime("2026-12-12 19:35", options.fixedNow);
        options.fixedClock = true;
        service = std::make_unique<WeatherService>(options);
        server = std::make_unique<WeatherServer>(*service, nullptr);
        // Port 0 lets the system choose a free port; Bind returns the one it took.
        port = server->Bind("127.0.0.1", 0);
        server->Start();
    }
    ServiceOptions options;
    std::unique_ptr<WeatherService> service;
    std::unique_ptr<WeatherServer> server;
    int port = -1;
};

SharedServer& Server()
{
    // A function-local static is built once, on the first call, and threads that call meanwhile
    // wait for it; it lives until the program ends.
    static SharedServer shared;
    return shared;
}

void Requests(benchmark::State& state, const std::string& path)
{
    const int port = Server().port;
    // Each thread has its own client, and keep-alive reuses its connection across iterations;
    // no-delay stops small requests from being held back.
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(10);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const auto result = client.Get(path.c_str());
        // Any failed or non-200 answer ends this thread's loop.
        if (!result || result->status != 200) {
            state.SkipWithError("request failed");
            break;
        }
        bytes += static_cast<std::int64_t>(result->body.size());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
}

// The partner id and key ride on every weather path; the search path carries none.
const std::string kKeys = std::string("&par=") + kPartnerId + "&key=" + kAccessKey;

void BM_CurrentConditions(benchmark::State& state)
{
    Requests(state, "/weather/local/US0003?cc=*" + kKeys);
}
// Runs with one thread and with eight; real time is used because the threads spend it waiting on
// the server.
BENCHMARK(BM_CurrentConditions)->Threads(1)->Threads(8)->UseRealTime();

void BM_TenDayForecast(benchmark::State& state)
{
    Requests(state, "/weather/local/US0003?dayf=10&prod=xoap" + kKeys);
}
BENCHMARK(BM_TenDayForecast)->Threads(8)->UseRealTime();

void BM_HourlyForecast(benchmark::State& state)
{
    Requests(state, "/weather/local/US0003?hbhf=24&prod=xoap" + kKeys);
}
BENCHMARK(BM_HourlyForecast)->Threads(8)->UseRealTime();

void BM_Search(benchmark::State& state)
{
    Requests(state, "/search/search?where=spring");
}
BENCHMARK(BM_Search)->Threads(8)->UseRealTime();

} // namespace
