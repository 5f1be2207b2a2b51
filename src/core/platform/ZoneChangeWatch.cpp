// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/ZoneChangeWatch.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <sys/inotify.h>
#include <unistd.h>

namespace daybrook {

ZoneChangeWatch::~ZoneChangeWatch()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool ZoneChangeWatch::Open(const std::string& folder)
{
    if (m_fd >= 0)
        return true;
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return false;
    // The zone is changed by replacing the link (a rename), by copying a zone file over it,
    // or by removing it (UTC).
    const std::uint32_t mask = IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_CLOSE_WRITE;
    if (inotify_add_watch(m_fd, folder.c_str(), mask) < 0) {
        close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

bool ZoneChangeWatch::TakeZoneChange()
{
    if (m_fd < 0)
        return false;
    bool zone = false;
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t got = read(m_fd, buffer.data(), buffer.size());
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            if (event.len > 0 &&
                (std::strcmp(name, "localtime") == 0 || std::strcmp(name, "timezone") == 0))
                zone = true;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    if (zone)
        tzset();
    return zone;
}

} // namespace daybrook
