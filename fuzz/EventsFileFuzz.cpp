// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The special events file as the calendar reads it: every event asked for the days the month
// views show, the editor's list, and a save read back.
#include "FuzzSupport.h"
#include "calendar/CalDate.h"
#include "calendar/SpecialEventList.h"

#include <algorithm>
#include <cstdlib>

using namespace daybrook;

namespace {
// An event whose fields the editor could have made; such an event must read back as saved.
bool Editable(const SpecialEvent& event)
{
    if (event.kind == SpecialEvent::kFixedDate)
        return event.day <= 31 && event.month <= 12 && event.year <= 9999;
    if (event.kind == SpecialEvent::kWeekdayRule)
        return event.occurrence <= 5 && event.weekday <= 6 && event.month <= 12 &&
               event.year <= 9999;
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::Sandbox() + "/events.dat";
    fuzz::WriteScratchFile(path, fuzz::AsText(data, size));

    SpecialEventList list;
    if (!list.Load(path))
        std::abort();
    std::string sink;
    // A year of days as the month views ask for them, and the ends of the calendar.
    CalDate day(2007, 1, 1);
    for (int i = 0; i < 400; ++i, day.NextDay())
        sink += list.EventTextFor(day);
    for (const CalDate edge : {CalDate(1601, 1, 1), CalDate(2000, 2, 29), CalDate(9999, 12, 31)})
        sink += list.EventTextFor(edge);
    for (const std::string& text : list.Descriptions())
        sink += text;
    fuzz::Keep(sink);

    SpecialEventList reread;
    fuzz::WriteScratchFile(path, list.FileText());
    if (!reread.Load(path))
        std::abort();
    for (const SpecialEvent& event : list.Events()) {
        if (!Editable(event))
            continue;
        SpecialEvent saved = event;
        std::replace_if(
            saved.description.begin(), saved.description.end(),
            [](char c) { return c == '\r' || c == '\n'; }, ' ');
        const auto found = std::find(reread.Events().begin(), reread.Events().end(), saved);
        if (found == reread.Events().end())
            std::abort();
    }
    return 0;
}
