// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// One answer of a CalDAV server through the strict XML reader, the multistatus parser and the
// href comparison the synchronisation relies on.
#include "FuzzSupport.h"
#include "sync/DavAddress.h"
#include "sync/DavXml.h"
#include "sync/Multistatus.h"

#include <cstdlib>

using namespace daybrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer = fuzz::AsText(data, size);
    Multistatus result;
    std::string error;
    const bool ok = ParseMultistatus(answer, "http://127.0.0.1:1/cal/", result, error);
    // A refused answer says why and gives nothing; an accepted one names every resource.
    if (ok != error.empty() || (!ok && !result.responses.empty()))
        std::abort();
    std::string sink;
    for (const DavResponse& response : result.responses) {
        if (response.href.empty())
            std::abort();
        const std::string path = DavAddress::CanonicalPath(response.href);
        // Canonical twice is canonical once.
        if (DavAddress::CanonicalPath(path) != path)
            std::abort();
        sink += path + response.properties.etag + response.properties.calendarData;
        for (const std::string& home : response.properties.calendarHomes)
            sink += DavAddress::Resolve("http://127.0.0.1:1/cal/", home);
    }
    fuzz::Keep(sink);
    fuzz::Keep(HasDavCondition(answer, "valid-sync-token"));
    return 0;
}
