// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/ClockSetWatch.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace daybrook {

ClockSetWatch::~ClockSetWatch()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool ClockSetWatch::Open()
{
    if (m_fd >= 0)
        return true;
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return false;
    if (!Arm()) {
        close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

bool ClockSetWatch::Arm()
{
    // The latest moment a 32-bit time_t can name: the timer itself never goes off.
    itimerspec spec{};
    spec.it_value.tv_sec = INT32_MAX;
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
}

bool ClockSetWatch::TakeJump()
{
    if (m_fd < 0)
        return false;
    std::uint64_t expirations = 0;
    const ssize_t got = read(m_fd, &expirations, sizeof expirations);
    const bool jumped = got < 0 && errno == ECANCELED;
    // A cancelled timer stays disarmed until it is set again.
    if (jumped || got > 0)
        Arm();
    return jumped;
}

} // namespace daybrook
