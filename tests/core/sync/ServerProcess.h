// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace daybrook::test {

// A loopback port nobody listens on now; 0 when none could be had.
int FreeLoopbackPort();
// Whether something accepts connections on the loopback port.
bool AcceptsOnLoopback(int port);

// Starts program with its arguments as a child that is killed when the test program ends
// (PR_SET_PDEATHSIG), and waits up to 20 s until it accepts connections on port. The child's
// id, or -1 with why set. Its output goes to the file log, so it never mixes with the test's.
pid_t StartServerProcess(const std::vector<std::string>& arguments, int port,
                         const std::string& log, std::string& why);
// Ends it (SIGTERM, SIGKILL after 10 s) and reaps it.
void StopServerProcess(pid_t pid);

} // namespace daybrook::test
