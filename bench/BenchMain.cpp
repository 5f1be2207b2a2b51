// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The main of the benchmarks without widgets: one log for the run, so that what the measured
// code logs stays out of the results, around Google Benchmark's run.
#include "base/AppLog.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const daybrook::AppLog log;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
