// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "support/TestSupport.h"

#include <string>
#include <sys/types.h>

namespace daybrook::test {

// Debian's Xandikos CalDAV server, run by a test on a free loopback port with a store in a
// temporary folder, as a fresh account holds it: the principal /user/ with its calendar
// "calendar" (any user and password are taken). Ends with the test program that started it.
class XandikosServer {
public:
    XandikosServer();
    ~XandikosServer();
    XandikosServer(const XandikosServer&) = delete;
    XandikosServer& operator=(const XandikosServer&) = delete;

    static bool Installed();

    bool Ok() const { return m_pid > 0; }
    const std::string& Why() const { return m_why; }
    // "http://127.0.0.1:PORT" + path.
    std::string Address(const std::string& path = "/") const;
    // The server's store (user/calendars/NAME is a calendar), for a test that fills it.
    std::string StoreFolder() const { return m_folder.File("store"); }

    void Stop();
    bool Start();

private:
    TempFolder m_folder;
    int m_port = 0;
    pid_t m_pid = -1;
    std::string m_why;
};

} // namespace daybrook::test
