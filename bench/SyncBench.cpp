// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Reading the server's answers for a big collection: the listing of 5,000 calendar objects with
// their ETags (what a synchronisation with nothing changed reads when the server keeps no sync
// token), and a calendar-multiget batch of 100 objects.
#include "sync/Multistatus.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The first response is the collection itself; one response per member follows, with an ETag and
// either calendar data or an empty resourcetype.
std::string Listing(int members, bool withData)
{
    std::string text = "<?xml version='1.0' encoding='utf-8'?>\n<multistatus xmlns=\"DAV:\" "
                       "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><response><href>/alice/"
                       "daybrook/</href><propstat><prop><resourcetype><collection/><C:calendar/>"
                       "</resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat>"
                       "</response>";
    for (int i = 0; i < members; ++i) {
        const std::string uid = "reminder-" + std::to_string(i) + "@daybrook";
        text += "<response><href>/alice/daybrook/" + uid +
                ".ics</href><propstat><prop>"
                "<getetag>\"5f1a9c0e2b7d44a1" +
                std::to_string(i) + "\"</getetag>";
        if (withData) {
            // The ampersand is escaped as &amp; because the data sits inside XML.
            text += "<C:calendar-data>BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:" + uid +
                    "\nDTSTART:20270105T090000\nRRULE:FREQ=WEEKLY\nSUMMARY:Take the bins out &amp; "
                    "water the plants\nBEGIN:VALARM\nTRIGGER:PT0S\nACTION:DISPLAY\nEND:VALARM\n"
                    "END:VEVENT\nEND:VCALENDAR\n</C:calendar-data>";
        } else {
            text += "<resourcetype/>";
        }
        text += "</prop><status>HTTP/1.1 200 OK</status></propstat></response>";
    }
    return text + "</multistatus>";
}

void Parse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        daybrook::Multistatus result;
        std::string error;
        if (!daybrook::ParseMultistatus(text, "http://127.0.0.1/alice/daybrook/", result, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(result);
    }
    // Bytes per run times iterations, so the report gives a parsing rate in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseListingOf5000(benchmark::State& state)
{
    Parse(state, Listing(5000, false));
}
BENCHMARK(BM_ParseListingOf5000)->Unit(benchmark::kMillisecond);

void BM_ParseMultigetOf100(benchmark::State& state)
{
    // 100 members each with calendar data, the shape of a multiget answer.
    Parse(state, Listing(100, true));
}
BENCHMARK(BM_ParseMultigetOf100)->Unit(benchmark::kMillisecond);

} // namespace
