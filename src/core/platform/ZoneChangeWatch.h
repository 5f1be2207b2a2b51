// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// Tells when the system's time zone may have changed: the zone files in the configuration
// folder (/etc/localtime, /etc/timezone) were replaced, written or removed. An inotify watch,
// so it costs nothing while the folder does not change.
class ZoneChangeWatch {
public:
    ZoneChangeWatch() = default;
    ~ZoneChangeWatch();
    ZoneChangeWatch(const ZoneChangeWatch&) = delete;
    ZoneChangeWatch& operator=(const ZoneChangeWatch&) = delete;

    // folder: where the zone files are; false when it cannot be watched.
    [[nodiscard]] bool Open(const std::string& folder = "/etc");
    // The descriptor to watch for reading; -1 before Open.
    int Fd() const { return m_fd; }
    // After the descriptor became readable: true when one of the events was about a zone file;
    // the time functions then read the zone again (tzset).
    bool TakeZoneChange();

private:
    int m_fd = -1;
};

} // namespace daybrook
