// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

// Tells when the system's wall clock jumped: set by hand or by the network time service, or
// moved on by a resume from suspend. A real-time timer is armed far in the future with
// TFD_TIMER_CANCEL_ON_SET; the kernel cancels it, and makes its descriptor readable, whenever
// the clock is set and when the machine resumes. While nothing happens it costs no wake-up.
class ClockSetWatch {
public:
    ClockSetWatch() = default;
    ~ClockSetWatch();
    ClockSetWatch(const ClockSetWatch&) = delete;
    ClockSetWatch& operator=(const ClockSetWatch&) = delete;

    // False when the kernel has no such timer (the descriptor stays -1).
    [[nodiscard]] bool Open();
    // The descriptor to watch for reading; -1 before Open.
    int Fd() const { return m_fd; }
    // After the descriptor became readable: true when the clock jumped. The watch is armed
    // again either way.
    bool TakeJump();

private:
    bool Arm();

    int m_fd = -1;
};

} // namespace daybrook
