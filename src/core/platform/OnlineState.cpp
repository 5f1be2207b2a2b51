// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/OnlineState.h"

#include "platform/Text.h"

#include <atomic>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>

namespace daybrook {

namespace {
// 0: ask the system, 1: forced offline, 2: forced online.
std::atomic<int> g_forced{0};

// The host part of "scheme://[user@]host[:port]/...", without brackets around an IPv6 address.
std::string HostOf(const std::string& address)
{
    std::size_t start = address.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    std::size_t end = address.find_first_of("/?#", start);
    std::string authority = address.substr(start, end == std::string::npos ? end : end - start);
    // The last "@" ends the user part, so any "@" inside the user name goes with it.
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority.erase(0, at + 1);
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        return authority.substr(1, close == std::string::npos ? close : close - 1);
    }
    return authority.substr(0, authority.find(':'));
}
} // namespace

ConnectionState QueryConnectionState()
{
    ConnectionState state;
    ifaddrs* list = nullptr;
    // When the interfaces cannot be listed, every flag stays false and the state reports no
    // connection.
    if (::getifaddrs(&list) != 0)
        return state;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // Interfaces that are down, up without a carrier (not running), or loopback do not count.
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK))
            continue;
        state.connected = true;
        // Only a point-to-point link whose name begins with "ppp" counts as a modem; any other
        // running interface, a tunnel included, counts as a LAN.
        if ((flags & IFF_POINTOPOINT) && entry->ifa_name &&
            std::strncmp(entry->ifa_name, "ppp", 3) == 0)
            state.modem = true;
        else
            state.lan = true;
    }
    ::freeifaddrs(list);
    return state;
}

bool IsLoopbackHost(const std::string& host)
{
    if (EqualsIgnoreCase(host, "localhost") || host == "::1")
        return true;
    if (!host.starts_with("127."))
        return false;
    // Four decimal parts, the first 127.
    int parts = 2; // "127." and the part after it
    for (std::size_t i = 4; i < host.size(); ++i) {
        if (host[i] == '.')
            ++parts;
        else if (host[i] < '0' || host[i] > '9')
            return false;
    }
    return parts == 4 && host.back() != '.';
}

bool IsOnline(const std::string& address)
{
    // A forced answer wins over everything, even a loopback address.
    const int forced = g_forced.load();
    if (forced != 0)
        return forced == 2;
    if (!address.empty() && IsLoopbackHost(HostOf(address)))
        return true;
    return QueryConnectionState().connected;
}

void SetForcedOnline(std::optional<bool> online)
{
    g_forced.store(!online ? 0 : (*online ? 2 : 1));
}

} // namespace daybrook
