// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace daybrook::weatherd {

// The built daybrook-weatherd running as a child process on a free loopback port, killed when
// the object goes.
class ServiceProcess {
public:
    explicit ServiceProcess(std::vector<std::string> args);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // The port it printed, or -1 when it did not start.
    int Port() const { return m_port; }
    pid_t Pid() const { return m_pid; }
    // Sends SIGTERM and gives the exit status, or -1 when it did not end within five seconds.
    int Terminate();

private:
    pid_t m_pid = -1;
    int m_port = -1;
    bool m_exited = false;
};

} // namespace daybrook::weatherd
