// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook::weatherd {

// One answer of a weather source on the internet.
struct UpstreamReply {
    bool reached = false; // an HTTP answer came back, whatever its status
    long status = 0;
    std::string body;
    std::string error; // why nothing usable came back, for the log
    long milliseconds = 0;
};

// One GET through libcurl, bounded by timeoutMs for connecting and for the whole transfer and
// by a size limit, so that a hung or hostile upstream never holds an answer for long.
UpstreamReply UpstreamGet(const std::string& url, int timeoutMs);

} // namespace daybrook::weatherd
