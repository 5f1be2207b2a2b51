// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <optional>
#include <string>

namespace daybrook {

// The computer's connection as the options page shows it.
struct ConnectionState {
    bool connected = false;
    bool modem = false; // a point-to-point (ppp) link is up
    bool lan = false;   // an ethernet or wireless interface is up
    bool offline = false;
};

// Looks at the network interfaces: connected when one other than loopback is up and running.
ConnectionState QueryConnectionState();

// Whether a request to address can be made: the computer is connected, or the address's host is
// a loopback address, so the local weather service works without any network. An empty address
// asks about the connection alone.
bool IsOnline(const std::string& address = {});

// True for 127.x.x.x, ::1 and "localhost".
bool IsLoopbackHost(const std::string& host);

// Tests fix the answer of IsOnline (nothing: ask the system again).
void SetForcedOnline(std::optional<bool> online);

} // namespace daybrook
